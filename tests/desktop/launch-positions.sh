#!/usr/bin/env bash
# Starts openbox and the game together, again and again on one X server, and
# prints where each start-up window ended: "n left top width height" of its
# frame. A window manager that is still starting has put the window off the
# screen before; this shows how often. Not run by CTest (it takes seconds per
# start):
#   xvfb-run -a -s "-screen 0 1280x1024x24" tests/desktop/launch-positions.sh build/src/ui/kelvo 60
set -uo pipefail
game=$1 count=${2:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for i in $(seq "$count"); do
  rm -f "$work/ready"
  openbox --startup "touch $work/ready" >/dev/null 2>&1 & wm=$!
  while [[ ! -e $work/ready ]]; do sleep 0.01; done
  QT_QPA_PLATFORM=xcb "$game" >/dev/null 2>&1 & app=$!
  sleep 2.5
  id=$(xwininfo -root -tree 2>/dev/null | grep '"Black & White' | head -1 | awk '{print $1}')
  if [[ -z $id ]]; then
    echo "$i no window"
  else
    info=$(xwininfo -id "$id")
    x=$(awk '/Absolute upper-left X/{print $4}' <<<"$info") y=$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")
    w=$(awk '/Width:/{print $2}' <<<"$info") h=$(awk '/Height:/{print $2}' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //;s/,//g')
    read -r l r t b <<<"${extents:-0 0 0 0}"
    [[ $l =~ ^[0-9]+$ ]] || { l=0 r=0 t=0 b=0; }
    echo "$i $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
  fi
  kill "$app" 2>/dev/null; wait "$app" 2>/dev/null
  kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null
done
