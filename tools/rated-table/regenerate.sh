#!/usr/bin/env bash
# Makes the rated deals' tables again, after a change to the solver's techniques (the engine tests
# RatedTable.EveryBasePuzzleHoldsItsRating and RatedPuzzles.TableIsWholeAndKeepsItsRules say when),
# then rebuild. Both steps run at the lowest priority:
#  1. the carve writes engine/RatedTable.cpp, up to 16 base puzzles a family and technique: about
#     6 minutes of processor time, 25 at most; arguments go to it (--want N puzzles a target,
#     --carves N, --give-up N, --seconds S of processor time);
#  2. the walk writes engine/RatedPuzzles.cpp from them, 1000 puzzles a family and 100 a technique:
#     about 7 minutes; then olvane-rated-check counts how many differ and times the deals (2 minutes).
# --walk-only skips the carve and walks the bases the tree has. Either way the numbers then deal
# other puzzles.
# Usage: tools/rated-table/regenerate.sh [BUILD_DIR] [--walk-only] [search arguments...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
walk_only=false
if [[ ${1:-} == --walk-only ]]; then
  walk_only=true
  shift
fi
if ! $walk_only; then
  cmake --build "$build" --target olvane-rated-search
  out=$root/engine/RatedTable.cpp
  nice -n 19 "$build/tools/olvane-rated-search" "$@" > "$out.new"
  mv "$out.new" "$out"
  echo "wrote $out"
fi
# The walk links the base table it walks, so it is built after the carve.
cmake --build "$build" --target olvane-rated-walk
out=$root/engine/RatedPuzzles.cpp
nice -n 19 "$build/tools/olvane-rated-walk" > "$out.new"
mv "$out.new" "$out"
echo "wrote $out"
cmake --build "$build" --target olvane-rated-check
nice -n 19 "$build/tools/olvane-rated-check"
