#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the whole suite,
# then the core's tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

bash scripts/dependencias.sh testes

echo "== Compilando e testando"
cmake -S . -B build/testes -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/testes -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/testes --output-on-failure -j"$jobs"

echo "== Núcleo sob AddressSanitizer e UndefinedBehaviorSanitizer"
cmake -S . -B build/sanitizadores -DCMAKE_BUILD_TYPE=Debug -DTARDOMIL_SANITIZE=ON \
  -DTARDOMIL_QT=OFF -DTARDOMIL_BENCH=OFF >/dev/null
cmake --build build/sanitizadores -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitizadores -L core --output-on-failure -j"$jobs"
