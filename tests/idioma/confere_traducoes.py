#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the C++ sources hand to Tr() as a literal has its English.

usage: confere_traducoes.py CATALOG.ts FOLDER...

Reads the C++ files under each FOLDER (a folder named tests or build is left out: the
tests ask for texts nobody translated on purpose) and each literal written straight
into Tr(...), also as the template of Formata(Tr(...), ...), adjacent literals joined
as the compiler joins them. Such a text missing from the catalog's tardomil/...
contexts, or there without a finished translation, is named and the exit status is 1:
Tr would give the Portuguese to an English reader.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CHAMADA = re.compile(r"\bTr\(\s*((?:" + LITERAL + r"\s*)+)\)")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "'": "'"}
PASTAS_DEIXADAS = {"tests", "build", "node_modules", ".git"}


def traduzidas(caminho):
    textos = set()
    for contexto in ET.parse(caminho).getroot().iter("context"):
        if not contexto.findtext("name", "").startswith("tardomil/"):
            continue
        for mensagem in contexto.iter("message"):
            traducao = mensagem.find("translation")
            if traducao is not None and traducao.text and traducao.get("type") not in ("unfinished", "obsolete", "vanished"):
                textos.add(mensagem.findtext("source", ""))
    return textos


def sem_comentarios(codigo):
    # Literals are matched first, so that a "//" inside one is kept.
    return re.sub(LITERAL + r"|//[^\n]*|/\*.*?\*/", lambda m: m.group(0) if m.group(0).startswith('"') else " ",
                  codigo, flags=re.S)


def textos_do_codigo(codigo):
    for chamada in CHAMADA.finditer(sem_comentarios(codigo)):
        partes = re.findall(LITERAL, chamada.group(1))
        yield "".join(re.sub(r"\\(.)", lambda m: ESCAPES.get(m.group(1), m.group(1)), p[1:-1]) for p in partes)


def fontes(pastas):
    for pasta in pastas:
        for raiz, subpastas, arquivos in os.walk(pasta):
            subpastas[:] = sorted(p for p in subpastas if p not in PASTAS_DEIXADAS and not p.startswith("build"))
            for nome in sorted(arquivos):
                if nome.endswith((".cpp", ".h")):
                    yield os.path.join(raiz, nome)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    catalogo = traduzidas(sys.argv[1])
    faltas = 0
    vistos = 0
    for caminho in fontes(sys.argv[2:]):
        with open(caminho, encoding="utf-8") as arquivo:
            for texto in textos_do_codigo(arquivo.read()):
                vistos += 1
                if texto not in catalogo:
                    print(f"{caminho}: falta a tradução de {texto!r}")
                    faltas += 1
    print(f"{vistos} textos em Tr(), {faltas} sem tradução")
    sys.exit(1 if faltas or not vistos else 0)


if __name__ == "__main__":
    main()
