#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks what a lab's machine gets:
# both programs, every example, the menu entry, the icons and the AppStream
# description, the last two passing their validators.
#   testa_instalacao.sh BUILD_DIR SOURCE_EXAMPLES_DIR
set -euo pipefail
obra="$1"
exemplos="$2"
prefixo="$(mktemp -d)"
trap 'rm -rf "$prefixo"' EXIT
falhas=0
falha() {
  echo "FALHA: $*" >&2
  falhas=$((falhas + 1))
}

cmake --install "$obra" --prefix "$prefixo" >/dev/null

for programa in tardomil tardomil-sim; do
  [ -x "$prefixo/bin/$programa" ] || falha "bin/$programa ausente"
done

diff -r "$exemplos" "$prefixo/share/tardomil/examples" || falha "exemplos instalados diferem de $exemplos"
# The installed runner plays an installed example.
"$prefixo/bin/tardomil-sim" --eventos --semente 1 "$prefixo/share/tardomil/examples/exemplo_dois_adversarios.txt" |
  tail -n 1 | grep -qx 'fim gol' || falha "tardomil-sim não marcou o gol do exemplo instalado"

for lado in 16 24 32 48 64 128 256; do
  icone="$prefixo/share/icons/hicolor/${lado}x${lado}/apps/tardomil.png"
  file "$icone" | grep -q "PNG image data, $lado x $lado" || falha "ícone de $lado pixels ausente ou de outro tamanho"
done

entrada="$prefixo/share/applications/br.tardomil.Tardomil.desktop"
# Hints too: one that says the program would show twice in the menu is a fault.
avisos="$(desktop-file-validate "$entrada")" || falha "desktop-file-validate recusou $entrada"
[ -z "$avisos" ] || falha "desktop-file-validate: $avisos"
grep -qx 'Categories=Education;.*' "$entrada" || falha "categoria Education ausente"
descricao="$prefixo/share/metainfo/br.tardomil.Tardomil.metainfo.xml"
appstreamcli validate --no-net "$descricao" || falha "appstreamcli recusou $descricao"

exit $((falhas > 0))
