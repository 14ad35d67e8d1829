#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/dependencias.sh asks apt for nothing when everything is there, also when a
# name it needs is shipped only inside another package (as Debian 13 ships some: here
# libgtest-dev provided by googletest), and for only what is missing otherwise. dpkg-query, apt-get and sudo are stand-ins
# that read the installed packages from a file and write down what apt is asked.
#   testa_dependencias.sh SOURCE_DIR
set -euo pipefail
fonte="$1"
falso="$(mktemp -d)"
trap 'rm -rf "$falso"' EXIT
falhas=0
falha() {
  echo "FALHA: $*" >&2
  falhas=$((falhas + 1))
}

mkdir "$falso/bin"
# Each line of instalados.txt: "name|what it provides", as dpkg-query prints them.
cat >"$falso/bin/dpkg-query" <<EOF
#!/usr/bin/env bash
sed 's/^/ii |/' "$falso/instalados.txt"
EOF
cat >"$falso/bin/apt-get" <<EOF
#!/usr/bin/env bash
echo "\$*" >>"$falso/apt.txt"
EOF
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$falso/bin/sudo"
chmod +x "$falso/bin/"*

# Runs dependencias.sh with what instalados.txt lists; what apt was asked goes to apt.txt.
pede() {
  rm -f "$falso/apt.txt"
  touch "$falso/apt.txt"
  PATH="$falso/bin:$PATH" bash "$fonte/scripts/dependencias.sh" testes >/dev/null
}

# With nothing installed, what it asks for is everything it needs.
: >"$falso/instalados.txt"
pede
# The packages that apt was asked to install, one a line.
pedidos() { grep '^install' "$falso/apt.txt" | tr ' ' '\n' | grep -v -e '^-' -e '^install$' || true; }
todos="$(pedidos)"
grep -qx libgtest-dev <<<"$todos" || falha "libgtest-dev não está entre os pacotes pedidos: $todos"
grep -qx 'update -qq' "$falso/apt.txt" || falha "sem apt-get update antes de instalar"

# Each case: a name, the installed list made of 'todos' by a sed script, and the
# packages apt must be asked to install (none: apt is not asked at all).
casos=(
  "tudo instalado|p|"
  "um nome dentro de outro pacote|/^libgtest-dev$/d; s/^git$/&\ngoogletest|libgtest-dev (= 1.12.1-0.2), libgmock-dev/|"
  "provido com arquitetura|/^libgtest-dev$/d; s/^git$/&\ngoogletest|libgtest-dev:amd64 (= 1.12.1)/|"
  "falta um|/^lintian$/d|lintian"
  "falta um e o outro é provido|/^lintian$/d; /^libgtest-dev$/d; s/^git$/&\ngoogletest|libgtest-dev/|lintian"
)
for caso in "${casos[@]}"; do
  # The sed script may itself hold '|': it is what lies between the first and the last.
  nome="${caso%%|*}"
  script="${caso#*|}"
  script="${script%|*}"
  esperado="${caso##*|}"
  sed "$script" <<<"$todos" >"$falso/instalados.txt"
  pede
  if [ -z "$esperado" ]; then
    [ ! -s "$falso/apt.txt" ] || falha "$nome: apt foi chamado: $(tr '\n' ';' <"$falso/apt.txt")"
  else
    pedido="$(pedidos | tr '\n' ' ')"
    [ "$pedido" = "$esperado " ] || falha "$nome: pediu '$pedido', esperava '$esperado'"
  fi
done

exit $((falhas > 0))
