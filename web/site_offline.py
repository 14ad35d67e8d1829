# SPDX-License-Identifier: GPL-3.0-or-later
"""What makes the built site work offline and install: the icons the manifest names,
drawn as the favicon is (a green field, the robot in blue, the ball in white), and the
service worker, given the list of the site's files and a version named by their content.
usage: python3 web/site_offline.py SITE"""
import hashlib
import json
import os
import struct
import sys
import zlib

# The favicon's 16 x 16 design: x, y, width, height, colour.
DESENHO = ((0, 0, 16, 16, (0, 128, 0)), (2, 6, 4, 4, (0, 0, 255)), (10, 6, 4, 4, (255, 255, 255)))


def png(lado):
    """The design at lado x lado pixels, as PNG bytes."""
    linhas = []
    for y in range(lado):
        linha = bytearray([0])
        for x in range(lado):
            cor = (0, 0, 0)
            for (dx, dy, largura, altura, tinta) in DESENHO:
                if dx * lado <= x * 16 < (dx + largura) * lado and dy * lado <= y * 16 < (dy + altura) * lado:
                    cor = tinta
            linha += bytes(cor)
        linhas.append(bytes(linha))

    def bloco(tipo, dados):
        return struct.pack(">I", len(dados)) + tipo + dados + struct.pack(">I", zlib.crc32(tipo + dados))

    return (b"\x89PNG\r\n\x1a\n" + bloco(b"IHDR", struct.pack(">IIBBBBB", lado, lado, 8, 2, 0, 0, 0))
            + bloco(b"IDAT", zlib.compress(b"".join(linhas), 9)) + bloco(b"IEND", b""))


def main():
    site = sys.argv[1]
    for lado in (192, 512):
        with open(os.path.join(site, f"icone-{lado}.png"), "wb") as arquivo:
            arquivo.write(png(lado))
    arquivos = []
    resumo = hashlib.sha256()
    for pasta, _, nomes in sorted(os.walk(site)):
        for nome in sorted(nomes):
            caminho = os.path.join(pasta, nome)
            relativo = os.path.relpath(caminho, site).replace(os.sep, "/")
            # The worker's own code counts for the version, as it stands before it is written.
            with open(caminho, "rb") as arquivo:
                resumo.update(relativo.encode() + b"\0" + hashlib.sha256(arquivo.read()).digest())
            if relativo != "sw.js":
                arquivos.append(relativo)
    caminho = os.path.join(site, "sw.js")
    with open(caminho, encoding="utf-8") as arquivo:
        modelo = arquivo.read()
    with open(caminho, "w", encoding="utf-8") as arquivo:
        arquivo.write(modelo.replace("@VERSAO@", resumo.hexdigest()[:16])
                      .replace('["@ARQUIVOS@"]', json.dumps(["./", *arquivos])))


if __name__ == "__main__":
    main()
