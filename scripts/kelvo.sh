#!/usr/bin/env bash
# One entry point for building Kelvo:
#   scripts/kelvo.sh play      install what is missing, build, start the game
#   scripts/kelvo.sh test      install what is missing, build, run every test
#   scripts/kelvo.sh sanitize  the tests again in an ASan + UBSan build
#   scripts/kelvo.sh fuzz      build the fuzz targets (clang) and run each a bounded while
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
  fuzz)
    # Each target runs on the committed seed corpus plus new inputs kept in
    # build-fuzz/corpus; KELVO_FUZZ_RUNS and KELVO_FUZZ_SECONDS widen a run.
    # A crash fails the step and its input is printed (base64) into the log.
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKELVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    for target in reader:30000 solver:2000; do
      name=${target%%:*} runs=${KELVO_FUZZ_RUNS:-${target##*:}}
      mkdir -p "build-fuzz/corpus/$name" build-fuzz/crashes
      dict=() && [[ -f fuzz/$name.dict ]] && dict=(-dict="fuzz/$name.dict")
      echo "fuzz: $name, $runs runs"
      if ! "build-fuzz/fuzz/${name}_fuzz" -runs="$runs" -max_total_time="${KELVO_FUZZ_SECONDS:-75}" "${dict[@]}" \
          -artifact_prefix="build-fuzz/crashes/$name-" -print_final_stats=1 \
          "build-fuzz/corpus/$name" "fuzz/corpus/$name" 2>&1 | tail -n 40; then
        for input in build-fuzz/crashes/"$name"-*; do
          echo "fuzz: input that failed, $input (base64):"
          base64 "$input"
        done
        exit 1
      fi
    done
    ;;
  *)
    echo "usage: scripts/kelvo.sh play|test|sanitize|fuzz" >&2
    exit 2
    ;;
esac
