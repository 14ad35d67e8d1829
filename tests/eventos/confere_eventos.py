#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays every example under every option set and seed through `tardomil-sim --eventos`
and compares each event log with the digest stored in registros.txt, so that a change
that alters what a match shows cannot pass unnoticed.

usage: confere_eventos.py TARDOMIL_SIM EXAMPLES_FOLDER [--gravar]
--gravar writes registros.txt anew from the given program instead of comparing."""
import hashlib
import pathlib
import subprocess
import sys

AQUI = pathlib.Path(__file__).resolve().parent
SEMENTES = ["0", "42", "4294967295"]


def conjuntos():
    for linha in (AQUI / "conjuntos.txt").read_text(encoding="utf-8").splitlines():
        if linha and not linha.startswith("#"):
            yield [] if linha == "-" else linha.split()


def casos(pasta):
    for exemplo in sorted(pathlib.Path(pasta).glob("*.txt")):
        for opcoes in conjuntos():
            for semente in SEMENTES:
                yield exemplo, opcoes, semente


def resumo(programa, exemplo, opcoes, semente):
    saida = subprocess.run([programa, "--eventos", "--semente", semente, *opcoes, str(exemplo)],
                           capture_output=True, check=False, timeout=600)
    return hashlib.sha256(saida.stdout + b"\0" + str(saida.returncode).encode()).hexdigest()


def chave(exemplo, opcoes, semente):
    return f"{exemplo.name} {semente} {' '.join(opcoes) or '-'}"


def main():
    programa, pasta = sys.argv[1], sys.argv[2]
    registros = AQUI / "registros.txt"
    if "--gravar" in sys.argv:
        linhas = [f"{resumo(programa, *c)} {chave(*c)}" for c in casos(pasta)]
        registros.write_text("\n".join(linhas) + "\n", encoding="utf-8")
        print(f"{len(linhas)} registros gravados")
        return 0
    esperados = dict(reversed(l.split(" ", 1)) for l in registros.read_text(encoding="utf-8").splitlines())
    diferentes = [chave(*c) for c in casos(pasta) if esperados.get(chave(*c)) != resumo(programa, *c)]
    for caso in diferentes:
        print("diferente:", caso)
    print(f"{len(esperados) - len(diferentes)} iguais, {len(diferentes)} diferentes")
    return 1 if diferentes or len(esperados) != sum(1 for _ in casos(pasta)) else 0


if __name__ == "__main__":
    sys.exit(main())
