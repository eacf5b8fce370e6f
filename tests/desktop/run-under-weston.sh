#!/usr/bin/env bash
# Runs a test program as a Wayland client of a fresh weston compositor
# (headless backend, 1280 x 1024, pixman renderer so that screenshots have
# pixels), with Qt's Wayland platform. Fails, never skips, when weston
# cannot start.
#   run-under-weston.sh PROGRAM [ARGS...]
set -euo pipefail

command -v weston >/dev/null || { echo "run-under-weston: weston is not installed" >&2; exit 1; }
runtime=$(mktemp -d) # weston wants its own runtime folder, mode 0700
chmod 700 "$runtime"
socket=kelvo-test-$$
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket="$socket" \
  --width=1280 --height=1024 --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; rm -rf "$runtime"' EXIT

for _ in $(seq 200); do
  [[ -S "$runtime/$socket" ]] && break
  if ! kill -0 "$compositor" 2>/dev/null; then
    echo "run-under-weston: weston exited:" >&2
    cat "$runtime/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done
[[ -S "$runtime/$socket" ]] || { echo "run-under-weston: weston did not start within 20 s" >&2; exit 1; }

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"
