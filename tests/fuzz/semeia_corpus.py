#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the fuzzer's seed corpus: each example scenario and loader fixture behind
the 11 option bytes the fuzz target reads first, set to the window's defaults."""
import pathlib
import sys

RAIZ = pathlib.Path(__file__).resolve().parents[2]
CORPUS = RAIZ / "tests" / "fuzz" / "corpus"

# check boxes (CBPoschute and CBGoleiro on), strength 2, area 4, timeout "6",
# search bound 2000, stop after 96 event processings, clock 0, no goalkeeper yet
PADRAO = bytes([0x00, 0x06, 1, 3, 4, 0, 95, 0, 0, 0, 0])
# the same with every behaviour and display option on and a stop soon
TUDO = bytes([0xFF, 0x07, 2, 0, 1, 1, 30, 7, 1, 0, 1])

FIXTURES = {
    "exemplo_dois_adversarios": "2\r\n3 7\r\n10 7\r\n0 0\r\n20 5 5\r\n15 3 0 1\r\n15 11 0 -1",
    "aspas_tabs_hex": "$2\r\n\"3 7\"\r\n10\t7\r\n0x5 0\r\n20 5 5\r\n'15 3' 0 1\r\n+15 11 0 -1",
    "menos_adversarios": "3\r\n3 7\r\n18 7\r\n22 7\r\n24 5 5\r\n15 3 0",
    "limites_32_bits": "1\r\n2147483647 -2147483648\r\n-1 -1\r\n0 1\r\n-2147483648 -2147483648 0\r\n0 0 2147483647 -2147483648",
    "gol_a_esquerda": "0\r\n20 7\r\n18 7\r\n0 0\r\n5 5 5",
    "chutes_bloqueados": "3\r\n2 7\r\n18 7\r\n20 7\r\n20 5 5\r\n17 7 0 0\r\n17 6 0 0\r\n17 8 0 0",
}


def main() -> int:
    CORPUS.mkdir(parents=True, exist_ok=True)
    for nome, texto in FIXTURES.items():
        (CORPUS / nome).write_bytes(PADRAO + texto.encode("latin-1"))
    for exemplo in sorted((RAIZ / "examples").glob("*.txt")):
        conteudo = exemplo.read_bytes()
        (CORPUS / exemplo.stem).write_bytes(PADRAO + conteudo)
        (CORPUS / (exemplo.stem + "_tudo")).write_bytes(TUDO + conteudo)
    return 0


if __name__ == "__main__":
    sys.exit(main())
