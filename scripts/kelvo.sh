#!/usr/bin/env bash
# One entry point for building Kelvo:
#   scripts/kelvo.sh play      install what is missing, build the game and
#                              kelvo-cli, start the game (arguments go to it)
#   scripts/kelvo.sh test      install what is missing, build, run every test
#   scripts/kelvo.sh sanitize  the tests again in an ASan + UBSan build
#   scripts/kelvo.sh fuzz      build the fuzz targets (clang) and run each a bounded while
#   scripts/kelvo.sh web       build the browser page into build-web/site and print that folder
#   scripts/kelvo.sh serve     build the page and serve it on http://127.0.0.1:8080/ (KELVO_PORT)
# KELVO_WERROR=1 turns compiler warnings into errors (CI); KELVO_JOBS sets
# the number of parallel jobs (default: one per core).
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
  play) bash scripts/install-deps.sh play ;;
  test)
    bash scripts/install-deps.sh test
    bash scripts/install-deps.sh web
    ;;
  sanitize) bash scripts/install-deps.sh test ;;
  fuzz) bash scripts/install-deps.sh fuzz ;;
  web | serve) bash scripts/install-deps.sh web ;;
esac

jobs=${KELVO_JOBS:-$(nproc)}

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
  local dir=$1 log options=(); shift
  command -v ccache >/dev/null && options+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  local werror=OFF && [[ ${KELVO_WERROR:-0} == 1 ]] && werror=ON
  options+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=$werror) # stated each time: the cache would keep it
  # CMake's report is long when all goes well; on a failure it is the message.
  log=$(mktemp)
  if ! as_owner cmake -S . -B "$dir" -G Ninja "${options[@]}" "$@" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "kelvo.sh: configuring $dir failed (see above)" >&2
    exit 1
  fi
  rm -f "$log"
  as_owner cmake --build "$dir" -j "$jobs"
}

# The page: the engine and the game through emscripten's CMake, in Release.
# Debian's emscripten ships its system libraries built (a frozen cache in
# /usr/share/emscripten/cache), so nothing is built there. Its tools find
# Debian's node modules through NODE_PATH, also under another node.
build_web() {
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
  build build-web -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
}

# The page's tests in Chromium, beside the native kelvo-cli they compare with.
test_web() {
  as_owner env KELVO_CLI="$PWD/build/src/cli/kelvo-cli" KELVO_SITE="$PWD/build-web/site" \
    node --test web/tests/
}

# The first fault ends a sanitized run, with its stack.
sanitizer_options() {
  export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
}

case "${1:-}" in
  play)
    build build -DKELVO_BUILD_TESTS=OFF
    echo "Built build/src/ui/kelvo (the game) and build/src/cli/kelvo-cli."
    exec build/src/ui/kelvo "${@:2}"
    ;;
  test)
    build build -DKELVO_BUILD_TESTS=ON
    as_owner env QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
    build_web
    test_web
    ;;
  web)
    build_web
    echo "The page is in $PWD/build-web/site (index.html beside kelvo.wasm): serve that folder from any static host."
    ;;
  serve)
    build_web
    port=${KELVO_PORT:-8080}
    echo "Serving the page on http://127.0.0.1:$port/ (Ctrl+C ends it)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
    ;;
  sanitize)
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON
    sanitizer_options
    export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
    as_owner env QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
  fuzz)
    # Each target runs on the committed seed corpus plus new inputs kept in
    # build-fuzz/corpus; KELVO_FUZZ_RUNS and KELVO_FUZZ_SECONDS widen a run.
    # A crash fails the step and its input is printed (base64) into the log.
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKELVO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
    sanitizer_options
    for target in reader:30000 solver:2000; do
      name=${target%%:*} runs=${KELVO_FUZZ_RUNS:-${target##*:}}
      # The corpus and the crashes belong to the checkout's owner, as the build does.
      as_owner mkdir -p "build-fuzz/corpus/$name" build-fuzz/crashes
      dict=() && [[ -f fuzz/$name.dict ]] && dict=(-dict="fuzz/$name.dict")
      echo "fuzz: $name, $runs runs"
      if ! as_owner "build-fuzz/fuzz/${name}_fuzz" -runs="$runs" -max_total_time="${KELVO_FUZZ_SECONDS:-75}" "${dict[@]}" \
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
    echo "usage: scripts/kelvo.sh play|test|sanitize|fuzz|web|serve" >&2
    exit 2
    ;;
esac
