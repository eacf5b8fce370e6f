#!/usr/bin/env bash
# One entry point for building Kelvo:
#   scripts/kelvo.sh play      install what is missing, build, start the game
#   scripts/kelvo.sh test      install what is missing, build, run every test
#   scripts/kelvo.sh sanitize  the tests again in an ASan + UBSan build
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

case "${1:-}" in
  play)
    build build
    if [[ -x build/src/ui/kelvo ]]; then
      exec build/src/ui/kelvo
    fi
    echo "Built everything; the game window is not part of this build yet."
    ;;
  test)
    build build
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
    ;;
  sanitize)
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON
    export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j2
    ;;
  *)
    echo "usage: scripts/kelvo.sh play|test|sanitize" >&2
    exit 2
    ;;
esac
