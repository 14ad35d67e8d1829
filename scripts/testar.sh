#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the whole suite;
# then, under AddressSanitizer and UndefinedBehaviorSanitizer, a soak of random
# scenarios through the headless runner, a short fuzzing run and the core's tests.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

bash scripts/dependencias.sh testes

echo "== Edição para o navegador"
bash scripts/web.sh --sem-servir

echo "== Compilando e testando"
# Debian's Python, where dependencias.sh puts matplotlib, whichever python3 comes first on the PATH.
cmake -S . -B build/testes -DCMAKE_BUILD_TYPE=Release -DTARDOMIL_WERROR=ON -DTARDOMIL_TESTES_WEB=ON \
  -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build build/testes -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/testes --output-on-failure -j"$jobs"

echo "== Núcleo e simulador sob AddressSanitizer e UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitizadores -DCMAKE_BUILD_TYPE=Debug -DTARDOMIL_SANITIZE=ON -DTARDOMIL_WERROR=ON \
  -DTARDOMIL_QT=OFF -DTARDOMIL_BENCH=OFF >/dev/null
cmake --build build/sanitizadores -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== Cenários aleatórios no simulador"
python3 tests/soak/soak.py --quantidade 150 build/sanitizadores/runner/tardomil-sim

echo "== Fuzzing curto"
bash scripts/fuzz.sh 60

echo "== Testes do núcleo sob os sanitizadores"
# The planner's longest comparisons with the literal planner (20000 picks, crowded
# fields) take a quarter of an hour here and meet no code the shorter ones miss.
ctest --test-dir build/sanitizadores -L core -E 'VinteMil|Lotada' --output-on-failure -j"$jobs"

echo "== Macaco nas janelas sob os sanitizadores"
bash scripts/macaco.sh 60
