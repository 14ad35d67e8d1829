#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer target (in the sanitizers' build, scripts/sanitizadores.sh) and
# fuzzes the field update and whole matches for the given number of seconds (default
# 60). Stops with an error at the first crash, sanitizer report, leak or input that runs
# too long (the instrumented build runs some twenty times slower than the program,
# hence the generous limit); the input is kept in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"

bash scripts/sanitizadores.sh tardomil_fuzz
# A report names the functions only through llvm-symbolizer (from the llvm package).
ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer)" ||
  { echo "fuzz.sh: llvm-symbolizer ausente; bash scripts/dependencias.sh testes o instala" >&2; exit 1; }
export ASAN_SYMBOLIZER_PATH

# New inputs go to a scratch folder, so the committed corpus stays small.
novos="$(mktemp -d)"
trap 'rm -rf "$novos"' EXIT
mkdir -p build/fuzz
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build/sanitizadores/tests/fuzz/tardomil_fuzz "$novos" tests/fuzz/corpus \
  -max_total_time="$segundos" -timeout=25 -rss_limit_mb=2048 -max_len=4096 \
  -print_final_stats=1 -artifact_prefix=build/fuzz/
