#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing for the given purpose:
#   dependencias.sh programa   -> what building and running the program needs
#   dependencias.sh pacote     -> that, plus what making its Debian package needs
#   dependencias.sh web        -> what building the browser edition and testing it in
#                                 headless Chromium need
#   dependencias.sh testes     -> all that, plus what the tests, benchmarks, fuzzing and the
#                                 package's checks need
# Every name exists in both Debian 12 and 13: unversioned names, which pull in each
# release's own version (libclang-rt-dev for the compiler's runtime, llvm for the
# unversioned llvm-symbolizer the sanitizers look for).
set -euo pipefail

proposito="${1:-programa}"
pacotes=(cmake make nlohmann-json3-dev)
if [ "$proposito" != web ]; then
  pacotes+=(g++ python3 help2man qt6-base-dev qt6-svg-dev qt6-l10n-tools libgif-dev qt6-translations-l10n fonts-dejavu-core)
fi
if [ "$proposito" = web ] || [ "$proposito" = testes ]; then
  pacotes+=(emscripten python3 chromium chromium-driver python3-selenium)
  # Node and npm may come from another repository than Debian's: only the commands count.
  command -v node >/dev/null || pacotes+=(nodejs)
  command -v npm >/dev/null || pacotes+=(npm)
fi
if [ "$proposito" = pacote ] || [ "$proposito" = testes ]; then
  pacotes+=(dpkg-dev file)
fi
if [ "$proposito" = testes ]; then
  pacotes+=(libgtest-dev libbenchmark-dev clang libclang-rt-dev llvm python3 python3-matplotlib
    desktop-file-utils appstream lintian git)
fi

# A name counts as there when a package of that name is installed or an installed
# package provides it: a release may ship a name only inside another package (Debian
# 13's qt6-base-dev, for one, provides libqt6opengl6-dev), and apt installs that one for it.
declare -A presentes
while read -r nome; do
  presentes["$nome"]=1
done < <(dpkg-query -W -f='${db:Status-Abbrev}|${Package}|${Provides}\n' 2>/dev/null |
  awk -F'|' '$1 ~ /^.i/ { print $2; n = split($3, dados, ", "); for (i = 1; i <= n; i++) { sub(/[ :].*/, "", dados[i]); print dados[i] } }')
faltam=()
for pacote in "${pacotes[@]}"; do
  [ -n "${presentes[$pacote]:-}" ] || faltam+=("$pacote")
done
[ ${#faltam[@]} -eq 0 ] && exit 0

echo "Instalando: ${faltam[*]}"
sudo_se_preciso=()
[ "$(id -u)" -ne 0 ] && sudo_se_preciso=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_se_preciso[@]}" apt-get update -qq
"${sudo_se_preciso[@]}" apt-get install -y -qq --no-install-recommends "${faltam[@]}"
