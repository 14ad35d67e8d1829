#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Soak test of the headless runner: random scenarios with random options, each run
under a time limit. Fails on any exit status other than 0, a crash, a sanitizer
report or a run that does not end in time.

usage: soak.py [--quantidade N] [--semente S] [--limite-segundos T] TARDOMIL_SIM
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile

EXTREMOS = [-2147483648, -2147483647, -65536, -1000, 1000, 65536, 2147483646, 2147483647]
OPCOES_SIMPLES = ["--sem-goleiro", "--sem-replanejamento", "--aleatorio", "--protetor", "--ataque",
                  "--rastro-robo", "--rastro-adversario", "--rastro-bola", "--rastro-goleiro",
                  "--mostrar-rota", "--passo-a-passo", "--eventos", "--atualizar"]
RELATOS_DE_FALHA = ("runtime error", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer")


def coordenada(sorte: random.Random, limite: int) -> int:
    """Mostly on the field, sometimes just off it, now and then at the 32-bit limits."""
    escolha = sorte.random()
    if escolha < 0.8:
        return sorte.randrange(0, limite)
    if escolha < 0.95:
        return sorte.choice([-2, -1, limite, limite + 1])
    return sorte.choice(EXTREMOS)


def velocidade(sorte: random.Random) -> int:
    return sorte.choice(EXTREMOS) if sorte.random() < 0.05 else sorte.randint(-2, 2)


def cenario(sorte: random.Random) -> str:
    adversarios = sorte.randint(0, 12)
    declarados = adversarios if sorte.random() < 0.85 else sorte.choice([-1, adversarios + 2, 2147483647])
    linhas = [str(declarados),
              f"{coordenada(sorte, 25)} {coordenada(sorte, 15)}",
              f"{coordenada(sorte, 25)} {coordenada(sorte, 15)}",
              "0 0" if sorte.random() < 0.3 else f"{coordenada(sorte, 25)} {coordenada(sorte, 15)}",
              f"{coordenada(sorte, 25)} {coordenada(sorte, 15)} {sorte.choice([0, 1, 3, 5, 8, 15, -2, 2147483647])}"]
    for _ in range(adversarios):
        linhas.append(f"{coordenada(sorte, 25)} {coordenada(sorte, 15)} {velocidade(sorte)} {velocidade(sorte)}")
    quebra = sorte.choice(["\r\n", "\n", "\r"])
    return quebra.join(linhas)


def opcoes(sorte: random.Random) -> list:
    escolhidas = [opcao for opcao in OPCOES_SIMPLES if sorte.random() < 0.25]
    escolhidas += ["--timeout", sorte.choice(["1", "3", "5", "8", "0", "-2", " 4", "$6", "abc", ""])]
    escolhidas += ["--forca", str(sorte.randint(1, 3)), "--area", str(sorte.randint(1, 20))]
    escolhidas += ["--semente", str(sorte.randrange(0, 2**32))]
    escolhidas += ["--limite-busca", str(sorte.choice([1, 50, 500, 2000]))]
    # a ball that can never reach the goal column flies until someone presses "Fim de Jogo"
    escolhidas += ["--parar-apos", str(sorte.randint(1, 400))]
    return escolhidas


def main() -> int:
    argumentos = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumentos.add_argument("--quantidade", type=int, default=1000)
    argumentos.add_argument("--semente", type=int, default=20261215)
    argumentos.add_argument("--limite-segundos", type=float, default=60.0)
    argumentos.add_argument("programa")
    args = argumentos.parse_args()

    sorte = random.Random(args.semente)
    falhas = 0
    with tempfile.TemporaryDirectory() as pasta:
        arquivo = os.path.join(pasta, "cenario.txt")
        for numero in range(1, args.quantidade + 1):
            texto = cenario(sorte)
            with open(arquivo, "w", encoding="latin-1", newline="") as saida:
                saida.write(texto)
            comando = [args.programa, *opcoes(sorte), arquivo]
            problema = None
            try:
                resultado = subprocess.run(comando, capture_output=True, timeout=args.limite_segundos)
                erros = resultado.stderr.decode("utf-8", "replace")
                if resultado.returncode != 0:
                    problema = f"saiu com {resultado.returncode}"
                elif any(relato in erros for relato in RELATOS_DE_FALHA):
                    problema = "relato de sanitizador"
            except subprocess.TimeoutExpired:
                erros = ""
                problema = f"passou de {args.limite_segundos} s"
            if problema:
                falhas += 1
                print(f"FALHA {numero}: {problema}\n  comando: {' '.join(comando)}\n  cenario: {texto!r}\n{erros[-2000:]}")
    print(f"soak: {args.quantidade - falhas} passed, {falhas} failed")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
