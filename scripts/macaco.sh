#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random user actions on the program's real windows, built with AddressSanitizer and
# UndefinedBehaviorSanitizer (scripts/sanitizadores.sh), for SECONDS seconds (default 60):
#   bash scripts/macaco.sh [SECONDS [SEED]]
# Without a seed it takes one from the clock and says which, so that a run can be
# repeated. Stops with an error at a sanitizer report, a hang, or a broken check.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
semente="${2:-$(( $(date +%s%N) % 4294967296 ))}"

bash scripts/sanitizadores.sh tardomil_macaco

pasta="$(mktemp -d)"
trap 'rm -rf "$pasta"' EXIT
echo "macaco: $segundos s, semente $semente"
# handle_abort: the watchdog's abort of a hung window shows where it hung.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:handle_abort=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The monkey's own watchdog aborts a hang after two minutes; this is the last resort.
timeout --signal=KILL $((segundos + 600)) \
  build/sanitizadores/tests/macaco/tardomil_macaco "$segundos" "$semente" "$pasta" examples
