#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package FOLDER/tardomil_<version>_<arch>.deb (FOLDER is build/pacote
# unless given): both programs, their manual pages, the examples, the menu entry and the
# icon, depending on the libraries that dpkg-shlibdeps finds the programs use. Further
# arguments go to CMake, e.g. -DTARDOMIL_MANTENEDOR="Name <address>". Install it with
#   apt-get install ./build/pacote/tardomil_*.deb
# The programs get Debian's hardening flags (TARDOMIL_FLAGS_DEBIAN). The same commit
# gives the same bytes in any folder: the package's time is the changelog's, and the
# build's folders are renamed in what the compiler writes.
#   bash scripts/pacote.sh [FOLDER [CMAKE_OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."
pasta="$(realpath -m "${1:-build/pacote}")"
shift $(($# > 0 ? 1 : 0))

bash scripts/dependencias.sh pacote
obra="$pasta/obra"
# The manual pages' date too.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l pacote/changelog -STimestamp)}"
cmake -S . -B "$obra" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTARDOMIL_FLAGS_DEBIAN=ON \
  -DTARDOMIL_TESTS=OFF -DTARDOMIL_BENCH=OFF "$@" >/dev/null
cmake --build "$obra" -j"$(nproc)"
bash pacote/empacota.sh "$obra" "$pasta"
