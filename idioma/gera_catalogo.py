#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the core's English table from the English catalog.

The catalog is a Qt Linguist file: the Qt windows' contexts are compiled by lrelease,
and the contexts named tardomil/... hold the texts of the core, the runner and the
page, which this table gives to idioma/idioma.cpp. A text left unfinished or given two
different translations stops the build, so that no user meets a half-made language.
"""
import sys
import xml.etree.ElementTree as ET


def traducoes(caminho):
    encontradas = {}
    # A text reads the same in the windows as in the core and the page: a source given
    # two Englishes anywhere in the catalog stops the build too.
    em_todo_o_catalogo = {}
    for contexto in ET.parse(caminho).getroot().iter("context"):
        nome = contexto.findtext("name", "")
        for mensagem in contexto.iter("message"):
            fonte = mensagem.findtext("source", "")
            texto = mensagem.findtext("translation", "")
            if em_todo_o_catalogo.setdefault(fonte, texto) != texto:
                sys.exit(f"{caminho}: {nome}: duas traduções para {fonte!r}")
        if not nome.startswith("tardomil/"):
            continue
        for mensagem in contexto.iter("message"):
            fonte = mensagem.findtext("source", "")
            traducao = mensagem.find("translation")
            texto = (traducao.text or "") if traducao is not None else ""
            if traducao is None or traducao.get("type") in ("unfinished", "obsolete", "vanished") or not texto:
                sys.exit(f"{caminho}: {nome}: texto sem tradução: {fonte!r}")
            if encontradas.get(fonte, texto) != texto:
                sys.exit(f"{caminho}: {nome}: duas traduções para {fonte!r}")
            encontradas[fonte] = texto
    return encontradas


def literal(texto):
    bytes_ = texto.encode("utf-8")
    partes = []
    for b in bytes_:
        if b in (0x22, 0x5C):
            partes.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F:
            partes.append(chr(b))
        else:
            partes.append(f"\\{b:03o}")
    return '"' + "".join(partes) + '"'


def main():
    entrada, saida = sys.argv[1], sys.argv[2]
    tabela = traducoes(entrada)
    linhas = [
        "// Written by idioma/gera_catalogo.py from the English catalog; edit that instead.",
        '#include "idioma/catalogo.h"',
        "",
        "namespace tardomil {",
        "",
        "using namespace std::string_view_literals;",
        "",
        "const TTraducao kCatalogoIngles[] = {",
    ]
    # Sorted by the bytes of the UTF-8 source, the order std::string_view compares in.
    for fonte in sorted(tabela, key=lambda f: f.encode("utf-8")):
        linhas.append(f"    {{{literal(fonte)}sv, {literal(tabela[fonte])}sv}},")
    if not tabela:
        linhas.append('    {""sv, ""sv},')
    linhas += [
        "};",
        f"const std::size_t kTamanhoCatalogoIngles = {len(tabela)};",
        "",
        "}  // namespace tardomil",
        "",
    ]
    with open(saida, "w", encoding="utf-8") as arquivo:
        arquivo.write("\n".join(linhas))


if __name__ == "__main__":
    main()
