#!/usr/bin/env bash
# Makes engine/RatedTable.cpp again: the base puzzles of every family and technique, carved by our own
# generator and rated by the step solver as it is now. Run it after a change to the solver's
# techniques (the engine test RatedTable.EveryBasePuzzleHoldsItsRating says when), then rebuild.
# It runs at the lowest priority and takes about 6 minutes of processor time (25 at most); arguments
# go to the search (--want N puzzles a target, --carves N, --give-up N, --seconds S of processor time).
# Usage: tools/rated-table/regenerate.sh [BUILD_DIR] [search arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
cmake --build "$build" --target olvane-rated-search
out=$root/engine/RatedTable.cpp
nice -n 19 "$build/tools/olvane-rated-search" "$@" > "$out.new"
mv "$out.new" "$out"
echo "wrote $out"
