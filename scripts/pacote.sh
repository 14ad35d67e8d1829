#!/usr/bin/env bash
# Builds the Debian package build/pacote/tardomil_<version>_<arch>.deb: both programs,
# the examples, the menu entry and the icon, depending on the libraries that
# dpkg-shlibdeps finds the programs use. Install it with
#   apt-get install ./build/pacote/tardomil_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/dependencias.sh pacote
obra=build/pacote/obra
cmake -S . -B "$obra" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTARDOMIL_TESTS=OFF -DTARDOMIL_BENCH=OFF >/dev/null
cmake --build "$obra" -j"$(nproc)"
(cd "$obra" && cpack -B "$PWD/.." >/dev/null)
rm -rf build/pacote/_CPack_Packages
ls build/pacote/tardomil_*.deb
