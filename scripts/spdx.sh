#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file under version control carries the licence as an SPDX line at its
# top (after a #! line). Without arguments this adds the line to each file that lacks
# it and leaves the others alone, so it can run any number of times; with --verificar
# it only names the files that lack it and fails if there is any.
#   bash scripts/spdx.sh [--verificar]
set -euo pipefail
cd "$(dirname "$0")/.."
licenca='SPDX-License-Identifier: GPL-3.0-or-later'
verificar=false
case "${1:-}" in
  '') ;;
  --verificar) verificar=true ;;
  *) echo "uso: bash scripts/spdx.sh [--verificar]" >&2; exit 2 ;;
esac

tem_shebang() { head -c 2 "$1" | grep -q '^#!'; }

# How the file's language starts a comment; nothing for files that are not source.
comentario() {
  case "$1" in
    # The catalogs of languages are Qt Linguist XML, whose licence is a comment of theirs.
    idiomas/*.ts) ;;
    *.cpp | *.h | *.ts | *.js | *.mjs) echo '//' ;;
    *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt) echo '#' ;;
    *) if tem_shebang "$1"; then echo '#'; fi ;;
  esac
}

git rev-parse --is-inside-work-tree >/dev/null || { echo "spdx.sh: precisa de uma cópia git do projeto" >&2; exit 2; }
faltam=0
while IFS= read -r -d '' arquivo; do
  [ -f "$arquivo" ] && [ ! -L "$arquivo" ] || continue
  marca="$(comentario "$arquivo")"
  [ -n "$marca" ] || continue
  linha="$marca $licenca"
  head -n 2 "$arquivo" | grep -qxF "$linha" && continue
  faltam=$((faltam + 1))
  if $verificar; then
    echo "sem a linha '$linha': $arquivo" >&2
  elif [ ! -s "$arquivo" ]; then
    printf '%s\n' "$linha" >"$arquivo"
  elif tem_shebang "$arquivo"; then
    sed -i "1a $linha" "$arquivo"
  else
    sed -i "1i $linha" "$arquivo"
  fi
done < <(git ls-files -z)

if $verificar && [ "$faltam" -gt 0 ]; then
  echo "$faltam arquivo(s) sem a licença; bash scripts/spdx.sh a acrescenta" >&2
  exit 1
fi
exit 0
