#!/usr/bin/env bash
# Runs the game on the X display it is given (run-under-wm.sh makes one)
# with its own session bus and accessibility bus, and checks over AT-SPI
# what a screen reader gets (atspi_dump.py). Fails, never skips, when a
# piece is missing or does not start.
#   atspi-check.sh KELVO PUZZLE_FILE
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3 # Debian's, which has pyatspi
launcher=/usr/libexec/at-spi-bus-launcher
[[ -n ${DISPLAY:-} ]] || { echo "atspi-check: no X display" >&2; exit 1; }
command -v dbus-run-session >/dev/null || { echo "atspi-check: dbus-run-session is not installed" >&2; exit 1; }
[[ -x $launcher ]] || { echo "atspi-check: at-spi2-core is not installed" >&2; exit 1; }
"$python" -c 'import pyatspi' || { echo "atspi-check: python3-pyatspi is not installed" >&2; exit 1; }

if [[ ${1:-} != --in-session ]]; then
  exec dbus-run-session -- "$0" --in-session "$@"
fi
shift
kelvo=$1 puzzle=$2

work=$(mktemp -d)
pids=()
stop() {
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

"$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
# The game keeps its settings and records in folders of its own here.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANGUAGE=C LC_ALL=C.UTF-8 \
  "$kelvo" "$puzzle" >"$work/kelvo.log" 2>&1 &
pids+=($!)
if ! "$python" "$here/atspi_dump.py"; then
  echo "atspi-check: the game's output:" >&2
  cat "$work/kelvo.log" >&2
  exit 1
fi
