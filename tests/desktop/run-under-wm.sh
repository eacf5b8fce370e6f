#!/usr/bin/env bash
# Runs a test program on a fresh X server (Xvfb, 1280 x 1024) under the
# openbox window manager, with Qt's X11 platform. Fails, never skips, when
# the server or the window manager cannot start.
#   run-under-wm.sh PROGRAM [ARGS...]
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
  for tool in xvfb-run openbox; do
    command -v "$tool" >/dev/null || { echo "run-under-wm: $tool is not installed" >&2; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$@"
fi
shift

work=$(mktemp -d)
openbox --startup "touch $work/ready" >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT

for _ in $(seq 200); do
  [[ -e "$work/ready" ]] && break
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "run-under-wm: openbox exited:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  fi
  sleep 0.1
done
[[ -e "$work/ready" ]] || { echo "run-under-wm: openbox did not start within 20 s" >&2; exit 1; }

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
