# shellcheck shell=bash
# Sourced first by the scripts that read the game through AT-SPI, with the script's own arguments: runs
# the script again on a D-Bus session of its own, gone with the test, then (with Session.sh) starts the
# accessibility bus on it and has Qt always speak to it.
if [[ -z ${OLVANE_E2E_OWN_BUS:-} ]]; then
  # The bus launcher keeps its socket at one fixed place in XDG_RUNTIME_DIR (else in ~/.cache): with a
  # folder of its own, a test running beside another keeps its own bus.
  runtime=$(mktemp -d)
  status=0
  OLVANE_E2E_OWN_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
fi
source "$(dirname "${BASH_SOURCE[0]}")/Session.sh"

# Asking for the accessibility bus's address starts it (at-spi-bus-launcher), on the private session bus.
poll 50 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >"$work/atspi.log" 2>&1 || fail "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
