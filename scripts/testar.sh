#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the whole suite,
# the Debian package's checks among them; then, under AddressSanitizer and
# UndefinedBehaviorSanitizer, a soak of random scenarios through the headless runner,
# the core's tests, and a short fuzzing run beside the monkey.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

bash scripts/dependencias.sh testes

echo "== Edição para o navegador"
bash scripts/web.sh --sem-servir

echo "== Compilando e testando"
# Built as the Debian package is built (Debian's flags, prefix /usr), so that the
# package's test packs these very programs instead of building them again. The manual
# pages' date is the changelog's, as in the package that scripts/pacote.sh builds.
# Debian's Python, where dependencias.sh puts matplotlib, whichever python3 comes first on the PATH.
SOURCE_DATE_EPOCH="$(dpkg-parsechangelog -l pacote/changelog -STimestamp)" \
  cmake -S . -B build/testes -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DTARDOMIL_FLAGS_DEBIAN=ON \
  -DTARDOMIL_WERROR=ON -DTARDOMIL_TESTES_WEB=ON -DPython3_EXECUTABLE=/usr/bin/python3 >/dev/null
cmake --build build/testes -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/testes --output-on-failure -j"$jobs"

echo "== Sob AddressSanitizer e UndefinedBehaviorSanitizer"
# One build for all that follows.
bash scripts/sanitizadores.sh
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

echo "== Cenários aleatórios no simulador"
python3 tests/soak/soak.py --quantidade 150 build/sanitizadores/runner/tardomil-sim

echo "== Testes do núcleo sob os sanitizadores"
ctest --test-dir build/sanitizadores -L core --output-on-failure -j"$jobs"

echo "== Fuzzing curto e macaco nas janelas, lado a lado"
# A minute each, on a core each: the fuzzer's many lines go to a file, shown whole
# if it fails and by its closing figures if not.
mkdir -p build/fuzz
relato=build/fuzz/fuzzing_curto.txt
bash scripts/fuzz.sh 60 >"$relato" 2>&1 &
fuzzing=$!
macaco=0
bash scripts/macaco.sh 60 || macaco=$?
fuzz=0
wait "$fuzzing" || fuzz=$?
if [ "$fuzz" -ne 0 ]; then
  cat "$relato"
  echo "fuzzing curto falhou ($fuzz); o relato está em $relato" >&2
else
  grep '^stat::' "$relato"
fi
[ "$macaco" -eq 0 ] || echo "macaco falhou ($macaco)" >&2
[ "$fuzz" -eq 0 ] && [ "$macaco" -eq 0 ]
