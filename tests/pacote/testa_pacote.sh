#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package in FOLDER and checks it as Debian checks its own: lintian,
# pedantic, finds no error and no warning; both manual pages are in it, and
# tardomil-sim's names every option that its --ajuda names. The package is made of
# BUILD_DIR, a build with Debian's flags and prefix (scripts/testar.sh's), or, without
# it, built from scratch as scripts/pacote.sh builds it.
#   testa_pacote.sh SOURCE_DIR FOLDER [BUILD_DIR]
set -euo pipefail
fonte="$1"
pasta="$2"
obra="${3:-}"
conteudo="$(mktemp -d)"
trap 'rm -rf "$conteudo"' EXIT
falhas=0
falha() {
  echo "FALHA: $*" >&2
  falhas=$((falhas + 1))
}

if [ -n "$obra" ]; then
  pacote="$(bash "$fonte/pacote/empacota.sh" "$obra" "$pasta")"
else
  pacote="$(bash "$fonte/scripts/pacote.sh" "$pasta" | tail -n 1)"
fi

echo "== lintian -I --pedantic $(basename "$pacote")"
lintian -I --pedantic --fail-on error,warning "$pacote" || falha "lintian achou erros ou avisos"

dpkg-deb -x "$pacote" "$conteudo"
manuais="$conteudo/usr/share/man/man1"
for programa in tardomil tardomil-sim; do
  [ -s "$manuais/$programa.1.gz" ] || falha "manual de $programa ausente"
done
# roff writes a hyphen in an option as \-.
manual="$(zcat "$manuais/tardomil-sim.1.gz" | sed 's/\\-/-/g')"
opcoes="$("$conteudo/usr/bin/tardomil-sim" --ajuda | grep -o -- '--[a-z][a-z-]*' | sort -u)"
[ -n "$opcoes" ] || falha "tardomil-sim --ajuda não listou opção alguma"
for opcao in $opcoes; do
  grep -qF -- "$opcao" <<<"$manual" || falha "o manual de tardomil-sim não cita $opcao"
done

exit $((falhas > 0))
