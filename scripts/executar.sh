#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/dependencias.sh programa
cmake -S . -B build/programa -DCMAKE_BUILD_TYPE=Release -DTARDOMIL_TESTS=OFF -DTARDOMIL_BENCH=OFF >/dev/null
cmake --build build/programa --target tardomil -j"$(nproc)"
exec build/programa/ui/qt/tardomil "$@"
