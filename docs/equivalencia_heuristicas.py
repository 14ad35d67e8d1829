#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays every example under every opponent behaviour, with and without replanning
after the kick, and three seeds, once with a named heuristic and once with the same
heuristic written as an expression, and compares the two event logs of each case:
'max(adx, ady)' against chebyshev and 'adx + ady' against manhattan.

usage: python3 docs/equivalencia_heuristicas.py TARDOMIL_SIM [EXAMPLES_FOLDER]

Prints, for each pair, how many cases gave the same log and, for each case that did
not, its first differing line. Exits with 1 when a pair that should always agree does
not: chebyshev's expression always; manhattan's only without replanning, for while the
ball flies the program's H still measures to the old kick positions and the expression
to the ball's next cell."""
import pathlib
import subprocess
import sys

PARES = [("chebyshev", "max(adx, ady)"), ("manhattan", "adx + ady")]
COMPORTAMENTOS = [[], ["--aleatorio"], ["--protetor"], ["--ataque"]]
REPLANEJAMENTOS = [[], ["--sem-replanejamento"]]
SEMENTES = ["0", "42", "4294967295"]


def eventos(simulador, argumentos):
    feito = subprocess.run([simulador, "--eventos", *argumentos], capture_output=True, check=False)
    return feito.returncode, feito.stdout.decode("utf-8").splitlines()


def primeira_diferenca(a, b):
    for numero, (linha_a, linha_b) in enumerate(zip(a, b), start=1):
        if linha_a != linha_b:
            return numero, linha_a, linha_b
    return min(len(a), len(b)) + 1, "(fim)" if len(a) < len(b) else "", "(fim)" if len(b) < len(a) else ""


def main():
    simulador = sys.argv[1]
    pasta = pathlib.Path(sys.argv[2] if len(sys.argv) > 2 else pathlib.Path(__file__).resolve().parents[1] / "examples")
    exemplos = sorted(pasta.glob("*.txt"))
    falhou = False
    for nomeada, expressao in PARES:
        for replanejamento in REPLANEJAMENTOS:
            iguais = casos = buscas = 0
            diferentes = []
            for exemplo in exemplos:
                for comportamento in COMPORTAMENTOS:
                    for semente in SEMENTES:
                        opcoes = [*comportamento, *replanejamento, "--semente", semente]
                        a = eventos(simulador, [*opcoes, "--heuristica", nomeada, str(exemplo)])
                        b = eventos(simulador, [*opcoes, "--heuristica", expressao, str(exemplo)])
                        casos += 1
                        buscas += sum(1 for linha in a[1] if linha.startswith("busca "))
                        if a == b:
                            iguais += 1
                        else:
                            diferentes.append((exemplo.name, opcoes, primeira_diferenca(a[1], b[1])))
            como = "sem replanejamento" if replanejamento else "com replanejamento"
            print(f"{nomeada} × '{expressao}', {como}: {iguais} de {casos} registros iguais ({buscas} buscas)")
            for nome, opcoes, (numero, linha_a, linha_b) in diferentes:
                print(f"  {nome} {' '.join(opcoes)}: linha {numero}: {linha_a!r} × {linha_b!r}")
            falhou |= bool(diferentes) and (nomeada == "chebyshev" or bool(replanejamento))
    sys.exit(1 if falhou else 0)


if __name__ == "__main__":
    main()
