#!/usr/bin/env bash
# Makes docs/inspetor.png: the "Inspetor da Busca" after the README's example match,
# on the first search made while the ball flies, halfway through its picks.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/dependencias.sh testes
cmake -S . -B build/captura -DCMAKE_BUILD_TYPE=Release -DTARDOMIL_BENCH=OFF >/dev/null
cmake --build build/captura --target tardomil_captura_inspetor -j"$(nproc)"
QT_QPA_PLATFORM=offscreen build/captura/tests/qt/tardomil_captura_inspetor docs/inspetor.png
echo "docs/inspetor.png"
