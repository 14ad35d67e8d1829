#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/tardomil.png: the main window at the end of the README's example match,
# played in the real window without a screen (robot's and ball's trails on); and
# docs/inspetor.png: the "Inspetor da Busca" on that match's first search in flight.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/dependencias.sh testes
cmake -S . -B build/captura -DCMAKE_BUILD_TYPE=Release -DTARDOMIL_BENCH=OFF >/dev/null
cmake --build build/captura --target tardomil_captura -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/captura/tests/qt/tardomil_captura docs/tardomil.png docs/inspetor.png
echo "docs/tardomil.png docs/inspetor.png"
