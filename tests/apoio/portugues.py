# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether a text meant to be English still holds Portuguese, by the shared list of
marker words (palavras_portuguesas.txt, beside this file) and the accented letters
only Portuguese writes here."""
import pathlib
import re

LETRAS = "ãõçáéíóúâêôà"
PALAVRAS = frozenset(
    linha.strip()
    for linha in (pathlib.Path(__file__).parent / "palavras_portuguesas.txt").read_text(encoding="utf-8").splitlines()
    if linha.strip() and not linha.startswith("#"))


def portugues(texto, permitidos=()):
    """The lines of texto that are Portuguese, once each text matching one of the
    regular expressions permitidos (names and data the program keeps as they are) is
    left out."""
    achadas = []
    for linha in texto.splitlines():
        resto = linha
        for permitido in permitidos:
            resto = re.sub(permitido, " ", resto)
        minusculas = resto.lower()
        if any(letra in minusculas for letra in LETRAS) or PALAVRAS & set(re.findall(r"[^\W\d_]+", minusculas)):
            achadas.append(linha)
    return achadas
