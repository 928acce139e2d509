#!/usr/bin/env bash
# The manual pages render without a word from groff, on a UTF-8 terminal and on a plain ASCII one
# (where the Chinese captions have no glyphs), with every warning of groff's turned on.
# Usage: ManPageWarnings.sh PAGE...
set -euo pipefail

(($# > 0)) || {
  echo "usage: $0 PAGE..." >&2
  exit 2
}
status=0
for page in "$@"; do
  for locale in C.UTF-8 C; do
    encoding=()
    [[ $locale == C.UTF-8 ]] && encoding=(-E UTF-8)
    said=$(LC_ALL=$locale MANWIDTH=80 man --warnings=w "${encoding[@]}" -l "$page" 2>&1 >/dev/null) || {
      echo "FAIL: man could not render $page in $locale: $said" >&2
      status=1
      continue
    }
    if [[ -n $said ]]; then
      echo "FAIL: $page in $locale: $said" >&2
      status=1
    fi
  done
done
((status == 0)) && echo "PASS: $# manual pages render without a warning in C.UTF-8 and C"
exit $status
