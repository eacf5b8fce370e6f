#!/usr/bin/env bash
# Runs a test program on a fresh X server (Xvfb, 1280 x 1024) under a
# window manager (openbox, or metacity with --wm metacity), with Qt's X11
# platform. Fails, never skips, when the server or the manager cannot start.
#   run-under-wm.sh [--wm openbox|metacity] PROGRAM [ARGS...]
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
  manager=openbox
  if [[ "${1:-}" == --wm ]]; then
    manager=$2
    shift 2
  fi
  for tool in xvfb-run xprop "$manager"; do
    command -v "$tool" >/dev/null || { echo "run-under-wm: $tool is not installed" >&2; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$manager" "$@"
fi
manager=$2
shift 2

work=$(mktemp -d)
case $manager in
  openbox) openbox --startup "touch $work/ready" >"$work/wm.log" 2>&1 & ;;
  metacity) metacity --replace >"$work/wm.log" 2>&1 & ;;
  *) echo "run-under-wm: unknown window manager $manager" >&2; exit 1 ;;
esac
wm=$!
trap 'kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT

# Ready: openbox runs its start-up command; a manager that has none names
# itself on the root window (_NET_SUPPORTING_WM_CHECK).
ready() {
  if [[ $manager == openbox ]]; then
    [[ -e "$work/ready" ]]
  else
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
  fi
}
for _ in $(seq 200); do
  ready && break
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "run-under-wm: $manager exited:" >&2
    cat "$work/wm.log" >&2
    exit 1
  fi
  sleep 0.1
done
ready || { echo "run-under-wm: $manager did not start within 20 s" >&2; exit 1; }

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"
