#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package FOLDER/tardomil_<version>_<arch>.deb (FOLDER is build/pacote
# unless given): both programs, their manual pages, the examples, the menu entry and the
# icon, depending on the libraries that dpkg-shlibdeps finds the programs use. Further
# arguments go to CMake, e.g. -DTARDOMIL_MANTENEDOR="Name <address>". Install it with
#   apt-get install ./build/pacote/tardomil_*.deb
# The programs get Debian's hardening flags. The same commit gives the same bytes in any
# folder: the package's time is the changelog's, and the build's folders are renamed
# in what the compiler writes.
#   bash scripts/pacote.sh [FOLDER [CMAKE_OPTION...]]
set -euo pipefail
cd "$(dirname "$0")/.."
pasta="$(realpath -m "${1:-build/pacote}")"
shift $(($# > 0 ? 1 : 0))

bash scripts/dependencias.sh pacote
obra="$pasta/obra"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l pacote/changelog -STimestamp)}"
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# dpkg-buildflags renames this folder, the source tree; the build folder may lie inside it
# or elsewhere, so it gets a name of its own (the last match counts).
# No debug information (-g0): the package ships stripped programs, and the debug information
# would name the headers by the relative paths moc writes, which change with the build
# folder's place and, through the build ID, change the programs.
flags_cxx="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -g0 -ffile-prefix-map=$obra=obra"
flags_ld="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$obra" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARDOMIL_TESTS=OFF -DTARDOMIL_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$flags_cxx" -DCMAKE_EXE_LINKER_FLAGS="$flags_ld" "$@" >/dev/null
cmake --build "$obra" -j"$(nproc)"
(cd "$obra" && cpack -B "$pasta" >/dev/null)
rm -rf "$pasta/_CPack_Packages"
ls "$pasta"/tardomil_*.deb
