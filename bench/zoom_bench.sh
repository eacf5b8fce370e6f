#!/usr/bin/env bash
# Memory and CPU time of zooming a 100 x 100 board from scale 3 to 10 in the
# real game window (Xvfb 1280 x 1024, openbox), key by key as a player
# would. Prints the CPU seconds of each zoom step and the peak resident
# memory. Compare two builds side by side:
#   bench/zoom_bench.sh build/src/ui/kelvo [/work/baseline/kelvo]
# Needs xvfb-run, openbox and xdotool. Not run by CTest.
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
  for tool in xvfb-run openbox xdotool; do
    command -v "$tool" >/dev/null || { echo "zoom_bench: $tool is not installed" >&2; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inside "$@"
fi
shift

work=$(mktemp -d)
openbox --startup "touch $work/ready" >/dev/null 2>&1 & wm=$!
trap 'kill "$wm" 2>/dev/null || true; rm -rf "$work"' EXIT
while [[ ! -e $work/ready ]]; do sleep 0.1; done

board=$work/100x100.kvz
{
  printf '[BASIC]\r\nRows=100\r\nColumns=100\r\nKind=Black & White\r\n[CONDITIONS]\r\n'
  for _ in $(seq 100); do printf '%s\r\n' "$(printf -- '-%.0s' $(seq 100))"; done
  printf '[END]\r\n'
} >"$board"

ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; } # user + system, in ticks

# Waits until the process has used no CPU for half a second.
settle() {
  local last now
  last=$(cpu "$1")
  while sleep 0.5; now=$(cpu "$1"); [[ $now != "$last" ]]; do last=$now; done
}

for game in "$@"; do
  "$game" "$board" >/dev/null 2>&1 & pid=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$pid" --name "Black & White" 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.2
  done
  [[ -n $window ]] || { echo "zoom_bench: no window from $game" >&2; kill "$pid"; exit 1; }
  settle "$pid"
  steps=()
  for _ in $(seq 7); do # scale 3 to 10
    before=$(cpu "$pid")
    xdotool windowactivate --sync "$window" key --window "$window" plus 2>/dev/null ||
      xdotool key --window "$window" plus
    settle "$pid"
    steps+=("$(awk -v d=$(($(cpu "$pid") - before)) -v t="$ticks" 'BEGIN {printf "%.2f", d / t}')")
  done
  peak=$(awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$pid/status")
  echo "$game: CPU s per zoom step ${steps[*]}; peak ${peak} MB"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
