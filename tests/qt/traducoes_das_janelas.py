#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text the Qt windows give through Qt's translation has its English.

lupdate reads the windows' sources (ui/qt) into a scratch catalog, as Qt's own tools
name their contexts; each of its messages must be in the program's English catalog,
in the same context, with a finished translation. And the catalog keeps no message of
the windows' contexts that no window gives any more.
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def mensagens(caminho):
    """{(context, source): translation or None when unfinished}, of the windows' contexts."""
    achadas = {}
    for contexto in ET.parse(caminho).getroot().iter("context"):
        nome = contexto.findtext("name", "")
        if nome.startswith("tardomil/"):
            continue  # the core's, the runner's and the page's, read by idioma/gera_catalogo.py
        for mensagem in contexto.iter("message"):
            traducao = mensagem.find("translation")
            terminada = traducao is not None and traducao.get("type") not in ("unfinished", "obsolete", "vanished")
            texto = traducao.text if terminada and traducao.text else None
            achadas[(nome, mensagem.findtext("source", ""))] = texto
    return achadas


def main():
    lupdate, raiz = sys.argv[1], Path(sys.argv[2])
    catalogo = mensagens(raiz / "idiomas" / "tardomil_en.ts")
    with tempfile.TemporaryDirectory() as pasta:
        rascunho = Path(pasta) / "janelas.ts"
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", str(raiz),
                        str(raiz / "ui" / "qt"), "-ts", str(rascunho)], check=True)
        do_codigo = mensagens(rascunho)
    falhas = []
    for (contexto, fonte) in sorted(do_codigo):
        if (contexto, fonte) not in catalogo:
            falhas.append(f"sem tradução no catálogo: {contexto}: {fonte!r}")
        elif catalogo[(contexto, fonte)] is None:
            falhas.append(f"tradução por terminar: {contexto}: {fonte!r}")
    for (contexto, fonte) in sorted(set(catalogo) - set(do_codigo)):
        falhas.append(f"no catálogo, mas nenhuma janela o mostra: {contexto}: {fonte!r}")
    if not do_codigo:
        falhas.append("lupdate não achou nenhum texto em ui/qt")
    for falha in falhas:
        print(falha)
    print(f"{len(do_codigo)} textos das janelas conferidos")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
