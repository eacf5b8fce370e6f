#!/usr/bin/env bash
# One entry point for building Kelvo:
#   scripts/kelvo.sh play      install what is missing, build the game and
#                              kelvo-cli, start the game (arguments go to it)
#   scripts/kelvo.sh test      install what is missing, build, run every test
#   scripts/kelvo.sh sanitize  the tests again in an ASan + UBSan build
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

# Builds run as the owner of this folder, so that a set-up run as root does
# not leave a build folder the player cannot rebuild in.
as_owner() {
  local uid home
  uid=$(stat -c %u .)
  if [[ $EUID -eq 0 && $uid -ne 0 ]]; then
    home=$(getent passwd "$uid" | cut -d: -f6) || home=$HOME
    setpriv --reuid="$uid" --regid="$(stat -c %g .)" --clear-groups env HOME="$home" "$@"
  else
    "$@"
  fi
}

build() { # build DIR [cmake options...]
  local dir=$1; shift
  as_owner cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  as_owner cmake --build "$dir"
}

case "${1:-}" in
  play)
    build build -DKELVO_BUILD_TESTS=OFF
    echo "Built build/src/ui/kelvo (the game) and build/src/cli/kelvo-cli."
    exec build/src/ui/kelvo "${@:2}"
    ;;
  test)
    build build -DKELVO_BUILD_TESTS=ON
    as_owner env QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
    ;;
  sanitize)
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON
    export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
    as_owner env QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j2
    ;;
  *)
    echo "usage: scripts/kelvo.sh play|test|sanitize" >&2
    exit 2
    ;;
esac
