#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The one build under AddressSanitizer and UndefinedBehaviorSanitizer, build/sanitizadores,
# that the core's tests, the soak, the fuzzer and the monkey share: clang (libFuzzer
# needs it), every target compiled for the fuzzer's coverage, the windows included.
# Builds the given targets, or, without any, all that those four use.
#   bash scripts/sanitizadores.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
alvos=("$@")
[ ${#alvos[@]} -gt 0 ] || alvos=(tardomil_testes_core tardomil-sim tardomil_fuzz tardomil_macaco)

bash scripts/dependencias.sh testes
# One build at a time in the folder: the fuzzer and the monkey may be started side by side.
mkdir -p build
exec 9>build/sanitizadores.trava
flock 9
# -O1: the instrumented code runs three to five times as fast as without optimisation
# (the fuzzer's inputs a second, the core's tests), for a third more compiling; line
# tables are all that a sanitizer's report needs to name each frame's line. Debug, so
# that assertions stay on.
CXX=clang++ cmake -S . -B build/sanitizadores -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -gline-tables-only" \
  -DTARDOMIL_FUZZ=ON -DTARDOMIL_WERROR=ON -DTARDOMIL_BENCH=OFF -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build build/sanitizadores --target "${alvos[@]}" -j"$(nproc)"
