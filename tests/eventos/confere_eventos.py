#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays every example under every option set and seed through `tardomil-sim --eventos`
and compares each event log with the one stored under registros/, so that a change
that alters what a match shows cannot pass unnoticed; a difference is told by its case,
its first differing line, and what was stored and what came.

usage: confere_eventos.py TARDOMIL_SIM EXAMPLES_FOLDER [--gravar]
--gravar stores every log anew from the given program instead of comparing.

Many cases show the same log, which is stored once: registros.txt tells, for each case,
the exit status and the file of registros/ that holds its log, named after the first
case that shows it."""
import pathlib
import subprocess
import sys

AQUI = pathlib.Path(__file__).resolve().parent
PASTA = AQUI / "registros"
INDICE = AQUI / "registros.txt"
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


def joga(programa, exemplo, opcoes, semente):
    saida = subprocess.run([programa, "--eventos", "--semente", semente, *opcoes, str(exemplo)],
                           capture_output=True, check=False, timeout=600)
    return saida.stdout, saida.returncode


def chave(exemplo, opcoes, semente):
    return f"{exemplo.name} {semente} {' '.join(opcoes) or '-'}"


def nome_do_arquivo(exemplo, opcoes, semente):
    """adversarios_atacantes.txt, --forca 3 --area 20, 42 -> adversarios_atacantes__forca_3+area_20__42.log"""
    partes, atual = [], []
    for opcao in opcoes:
        if opcao.startswith("--") and atual:
            partes.append("_".join(atual))
            atual = []
        atual.append(opcao.removeprefix("--"))
    if atual:
        partes.append("_".join(atual))
    return f"{exemplo.stem}__{'+'.join(partes) or 'padrao'}__{semente}.log"


def grava(programa, pasta):
    PASTA.mkdir(exist_ok=True)
    for antigo in PASTA.glob("*.log"):
        antigo.unlink()
    arquivos = {}  # log -> the file that holds it
    indice = []
    for caso in casos(pasta):
        registro, status = joga(programa, *caso)
        if registro not in arquivos:
            arquivos[registro] = nome_do_arquivo(*caso)
            (PASTA / arquivos[registro]).write_bytes(registro)
        indice.append(f"{arquivos[registro]} {status} {chave(*caso)}")
    INDICE.write_text("\n".join(indice) + "\n", encoding="utf-8")
    print(f"{len(indice)} casos gravados em {len(arquivos)} registros distintos")


def le_indice():
    guardados = {}
    for linha in INDICE.read_text(encoding="utf-8").splitlines():
        arquivo, status, caso = linha.split(" ", 2)
        guardados[caso] = (arquivo, int(status))
    return guardados


def primeira_diferenca(esperado, obtido):
    """(line number, stored line, new line) of the first line that differs; a log that
    ends early has '(fim do registro)' there."""
    linhas_esperadas, linhas_obtidas = esperado.split(b"\n"), obtido.split(b"\n")
    fim = "(fim do registro)"
    for numero in range(1, max(len(linhas_esperadas), len(linhas_obtidas)) + 1):
        a = linhas_esperadas[numero - 1].decode(errors="replace") if numero <= len(linhas_esperadas) else fim
        b = linhas_obtidas[numero - 1].decode(errors="replace") if numero <= len(linhas_obtidas) else fim
        if a != b:
            return numero, a, b
    return None


def confere(programa, pasta):
    guardados = le_indice()
    diferentes = 0
    for caso in casos(pasta):
        nome = chave(*caso)
        registro, status = joga(programa, *caso)
        if nome not in guardados:
            print(f"sem registro guardado: {nome}")
            diferentes += 1
            continue
        arquivo, status_esperado = guardados.pop(nome)
        esperado = (PASTA / arquivo).read_bytes()
        if registro != esperado:
            numero, a, b = primeira_diferenca(esperado, registro)
            print(f"diferente: {nome} (registros/{arquivo}), linha {numero}\n  esperada: {a}\n  obtida:   {b}")
            diferentes += 1
        elif status != status_esperado:
            print(f"diferente: {nome}: saída {status}, esperada {status_esperado}")
            diferentes += 1
    for nome in guardados:
        print(f"caso guardado que não existe mais: {nome}")
    iguais = sum(1 for _ in casos(pasta)) - diferentes
    print(f"{iguais} iguais, {diferentes + len(guardados)} diferentes")
    if diferentes or guardados:
        print("Se a mudança é a desejada: python3 tests/eventos/confere_eventos.py TARDOMIL_SIM examples --gravar")
        return 1
    return 0


def main():
    programa, pasta = sys.argv[1], sys.argv[2]
    if "--gravar" in sys.argv:
        grava(programa, pasta)
        return 0
    return confere(programa, pasta)


if __name__ == "__main__":
    sys.exit(main())
