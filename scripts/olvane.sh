#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Olvane 9x9 Puzzle, builds it, then plays or tests.
#   scripts/olvane.sh play   install, build and start the game
#   scripts/olvane.sh test   install, build and run every test, also in a second build with
#                            AddressSanitizer and UndefinedBehaviorSanitizer (ctest's summary line
#                            comes last)
set -euo pipefail

cd "$(dirname "$0")/.."
BUILD_DIR=${OLVANE_BUILD_DIR:-build}
SANITIZE_DIR=${OLVANE_SANITIZE_DIR:-$BUILD_DIR-sanitize}

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  qt6-base-dev libhpdf-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core fonts-wqy-microhei xdg-utils
  poppler-utils xvfb xauth xdotool x11-utils x11-xkb-utils openbox lintian
  librsvg2-bin desktop-file-utils appstream dpkg-dev file groff-base libqqwing-dev xclip imagemagick
  dbus at-spi2-core python3-pyatspi qt6-l10n-tools
)

# How long to wait for another package manager (a desktop's automatic updates at first boot) to let go
# of the package lock.
LOCK_WAIT=${OLVANE_LOCK_WAIT:-300}

# apt-get, waiting while another package manager holds its lock. apt-get update does not wait by
# itself, and install only for the dpkg lock, so a failure on any lock is tried again until LOCK_WAIT.
# Its messages are read in English, to tell a held lock from other failures.
apt_get() {
  local deadline=$((SECONDS + LOCK_WAIT)) told=false status err
  err=$(mktemp)
  while :; do
    status=0
    "${sudo[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=10 "$@" 2>"$err" || status=$?
    if ((status == 0)) || ! grep -q -e 'Could not get lock' -e 'Unable to lock' -e 'Unable to acquire' "$err"; then
      cat "$err" >&2
      rm -f "$err"
      return "$status"
    fi
    if ((SECONDS >= deadline)); then
      cat "$err" >&2
      rm -f "$err"
      echo "Another package manager still holds the package lock after ${LOCK_WAIT} s. Let it finish (or" \
        "stop it), then run this command again." >&2
      return "$status"
    fi
    if ! $told; then
      echo "Another package manager holds the package lock; waiting for it to finish (at most ${LOCK_WAIT} s)..." >&2
      told=true
    fi
    sleep 5
  done
}

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  apt_get update
  apt_get install -y --no-install-recommends "${missing[@]}"
}

build() {
  # clang, so the same build also makes the libFuzzer targets.
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}

# The same sources once more with the sanitizers, for the tests alone: no benchmarks, no fuzz
# targets (they carry their own sanitizers), light optimisation and line tables only, to keep
# the build short.
build_sanitized() {
  cmake -S . -B "$SANITIZE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DOLVANE_SANITIZE=ON -DOLVANE_BUILD_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only"
  cmake --build "$SANITIZE_DIR" -j "$(nproc)"
}

case "${1:-}" in
  play)
    install_packages
    build
    exec "$BUILD_DIR/app/olvane9x9"
    ;;
  test)
    install_packages
    build
    build_sanitized
    # One ctest run over both trees, so that its summary line counts every test and ends the output.
    all="$BUILD_DIR/all-tests"
    mkdir -p "$all"
    printf 'subdirs("%s")\nsubdirs("%s")\n' "$(realpath "$BUILD_DIR")" "$(realpath "$SANITIZE_DIR")" \
      >"$all/CTestTestfile.cmake"
    exec ctest --test-dir "$all" --output-on-failure -j "$(nproc)"
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac
