#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of a build configured with -DCMAKE_INSTALL_PREFIX=/usr and
# -DTARDOMIL_FLAGS_DEBIAN=ON, in FOLDER, and prints its path. The package's time is the
# changelog's, so that the same build gives the same bytes.
#   empacota.sh BUILD_DIR FOLDER
set -euo pipefail
obra="$1"
pasta="$2"
fonte="$(dirname "$0")"
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$fonte/changelog" -STimestamp)}"
mkdir -p "$pasta"
rm -f "$pasta"/tardomil_*.deb
(cd "$obra" && cpack -B "$pasta" >/dev/null)
rm -rf "$pasta/_CPack_Packages"
ls "$pasta"/tardomil_*.deb
