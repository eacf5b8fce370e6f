#!/usr/bin/env bash
# Runs a test program on a fresh X server (Xvfb, 1280 x 1024) under a
# window manager (openbox, or metacity with --wm metacity), with Qt's X11
# platform. Fails, never skips, when the server or the manager cannot start.
#   run-under-wm.sh [--wm openbox|metacity] PROGRAM [ARGS...]
# The server picks its own free display number (-displayfd): two of these
# started at once, as parallel tests do, never share a server and fight
# over its window manager, as `xvfb-run -a` lets them.
set -euo pipefail

manager=openbox
if [[ "${1:-}" == --wm ]]; then
  manager=$2
  shift 2
fi
for tool in Xvfb xprop "$manager"; do
  command -v "$tool" >/dev/null || { echo "run-under-wm: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d)
server='' wm=''
stop() {
  for pid in $wm $server; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT

# The server writes its display number, once it accepts clients, to the
# pipe on descriptor 3.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
number=''
read -r -t 20 number <"$work/display" || true
if [[ -z $number ]]; then
  echo "run-under-wm: Xvfb did not start within 20 s:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
export DISPLAY=":$number"

case $manager in
  openbox) openbox --startup "touch $work/ready" >"$work/wm.log" 2>&1 & ;;
  # metacity ends itself on an X error about a window that a test has
  # just destroyed (BadWindow), about once in thirty runs; started again,
  # it frames the windows that are open, so the tests after it go on.
  metacity)
    (
      trap 'kill "$(cat "$work/wm.pid")" 2>/dev/null; exit 0' TERM
      while :; do
        metacity --replace >>"$work/wm.log" 2>&1 &
        echo $! >"$work/wm.pid"
        wait $! || true
        echo "run-under-wm: metacity ended; starting it again" >>"$work/wm.log"
        sleep 0.2
      done
    ) &
    ;;
  *) echo "run-under-wm: unknown window manager $manager" >&2; exit 1 ;;
esac
wm=$!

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
ready || { echo "run-under-wm: $manager did not start within 20 s:" >&2; cat "$work/wm.log" >&2; exit 1; }

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
# A failed run during which metacity ended and came back says nothing about
# the program (its windows were left unframed for a moment): run it once more.
if ((status != 0)) && grep -q 'metacity ended' "$work/wm.log" 2>/dev/null; then
  echo "run-under-wm: metacity restarted during the run; running the tests again" >&2
  cat "$work/wm.log" >&2
  : >"$work/wm.log"
  status=0
  QT_QPA_PLATFORM=xcb "$@" || status=$?
fi
if ((status != 0)) && [[ -s "$work/wm.log" ]]; then
  echo "run-under-wm: what $manager said:" >&2
  cat "$work/wm.log" >&2
fi
exit "$status"
