#!/usr/bin/env bash
# Debian's package checker on the package cpack makes: no error, no warning, also with the
# experimental and pedantic checks on. Everything it says, notes included, is shown.
# Usage: Lintian.sh BUILD_DIR
set -euo pipefail

build=${1:?usage: $0 BUILD_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$work" >"$work/cpack.out" 2>&1) || fail "cpack: $(tail -n 20 "$work/cpack.out")"
debs=("$work"/*.deb)
[[ -f ${debs[0]} ]] || fail "cpack made no package"
status=0
lintian -E -I --pedantic --fail-on error,warning --tag-display-limit 0 "${debs[0]}" >"$work/lintian.out" 2>&1 || status=$?
cat "$work/lintian.out"
((status == 0)) || fail "lintian found errors or warnings in $(basename "${debs[0]}")"
echo "PASS: lintian -E --pedantic reports no error or warning for $(basename "${debs[0]}")"
