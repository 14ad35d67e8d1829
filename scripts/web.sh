#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: installs what is missing, builds the core into WebAssembly and
# the page, writes the static site to build/web/site/ and serves it until Ctrl+C.
#   web.sh               build and serve at http://127.0.0.1:8080/
#   web.sh --porta N     serve on port N
#   web.sh --sem-servir  build only
set -euo pipefail
cd "$(dirname "$0")/.."

servir=1
porta=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --sem-servir) servir=0 ;;
    --porta) porta="$2"; shift ;;
    *) echo "uso: bash scripts/web.sh [--sem-servir] [--porta N]" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/dependencias.sh web

# The page's tools, exactly as the lock file says.
if [ ! -d web/node_modules ] || [ web/package-lock.json -nt web/node_modules ]; then
  (cd web && npm ci --no-audit --no-fund)
fi

echo "== Núcleo em WebAssembly"
# Debian's Emscripten needs Debian's acorn and keeps its library cache read-only.
export NODE_PATH=/usr/share/nodejs
unset EM_CACHE
emcmake cmake -S . -B build/web/cmake -DTARDOMIL_WEB=ON -DTARDOMIL_QT=OFF -DTARDOMIL_TESTS=OFF \
  -DTARDOMIL_BENCH=OFF >/dev/null
cmake --build build/web/cmake --target tardomil_pagina tardomil_node -j"$(nproc)"

echo "== Página"
site=build/web/site
rm -rf "$site"
mkdir -p "$site/js" "$site/examples"
(cd web && npx tsc -p pagina)
cp web/pagina/index.html web/pagina/documentacao.html web/pagina/estilo.css web/pagina/favicon.svg \
  web/pagina/manifest.webmanifest web/pagina/sw.js "$site/"
cp build/web/cmake/web/tardomil_pagina.js build/web/cmake/web/tardomil_pagina.wasm "$site/js/"
cp examples/*.txt "$site/examples/"
# The icons, and the service worker told the files it keeps and their version.
python3 web/site_offline.py "$site"
peso=$(find "$site" -type f -exec gzip -9c {} \; | wc -c)
echo "Site em $site: $((peso / 1024)) KB comprimido com gzip"

[ "$servir" -eq 1 ] || exit 0
echo "Servindo em http://127.0.0.1:$porta/ (Ctrl+C para parar)"
exec python3 -m http.server "$porta" --bind 127.0.0.1 --directory "$site"
