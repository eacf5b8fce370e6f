#!/usr/bin/env bash
# Two builds of kelvo-cli give the same bytes: standard output, standard
# error, exit code and written files of generate, check, solve, count, hint,
# explain and render over the bundled puzzles and fresh ones.
#   bench/identity.sh OLD_CLI NEW_CLI
# Environment: PUZZLES (default: every file in Puzzles/), SEEDS (default
# "1 2 3"). Prints each case that differs and a summary; exits 1 on any
# difference.
set -euo pipefail
old=$(realpath "$1") new=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
seeds=${SEEDS:-1 2 3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/old" "$work/new" "$work/in"
cases=0 differ=0

# run NAME ARGS...: runs both builds in their own folder on copies of the
# inputs (some commands write), with the same relative paths, then compares.
run() {
  local name=$1; shift
  cases=$((cases + 1))
  for side in old new; do
    local cli=$old; [[ $side == new ]] && cli=$new
    rm -rf "$work/$side/run" && cp -r "$work/in" "$work/$side/run"
    (cd "$work/$side/run" && set +e && QT_QPA_PLATFORM=offscreen timeout 300 "$cli" "$@" >../out 2>../err; echo $? >../rc)
  done
  local same=yes
  for f in out err rc; do cmp -s "$work/old/$f" "$work/new/$f" || same=no; done
  diff -r "$work/old/run" "$work/new/run" >/dev/null || same=no
  if [[ $same == no ]]; then
    differ=$((differ + 1))
    echo "DIFFERS: $name ($*)"
  fi
}

for p in ${PUZZLES:-"$root"/Puzzles/*.kvz}; do cp "$p" "$work/in/"; done
# Fresh puzzles, and copies with progress from hints applied.
for size in "6 6" "8 12" "14 14"; do
  set -- $size
  "$new" generate "$1" "$2" --seed 7 -o "$work/in/g$1x$2.kvz" >/dev/null
  cp "$work/in/g$1x$2.kvz" "$work/in/p$1x$2.kvz"
  for _ in 1 2 3 4 5 6; do "$new" hint --apply "$work/in/p$1x$2.kvz" >/dev/null || true; done
done
files=$(cd "$work/in" && ls)

for seed in $seeds; do
  for size in "2 2" "6 6" "8 12" "10 10" "20 20" "30 30"; do
    set -- $size
    run "generate $1x$2 seed $seed" generate "$1" "$2" --seed "$seed"
    run "generate -o $1x$2 seed $seed" generate "$1" "$2" --seed "$seed" -o out.kvz
    run "generate half $1x$2 seed $seed" generate "$1" "$2" --seed "$seed" --symmetry half
  done
  for size in 6 10 14; do
    run "generate deep ${size} seed $seed" generate "$size" "$size" --seed "$seed" --deep
    run "generate quarter ${size} seed $seed" generate "$size" "$size" --seed "$seed" --symmetry quarter
  done
  for grade in easy medium hard; do
    run "generate grade $grade seed $seed" generate 8 8 --seed "$seed" --grade "$grade" -o graded.kvz
  done
  run "generate deep grade expert seed $seed" generate 8 8 --seed "$seed" --deep --grade expert
done
run "generate odd" generate 3 5 --seed 1
run "generate big seed" generate 8 8 --seed 4000000000
run "generate big seed deep" generate 8 8 --seed 2147483653 --deep
run "generate bad seed" generate 6 6 --seed x
run "generate bad grade" generate 6 6 --seed 1 --grade 9

# shellcheck disable=SC2086
run "check all" check $files
# shellcheck disable=SC2086
run "check --json --deep" check --json --deep $files
for f in $files; do
  run "check --exact $f" check --exact "$f"
  run "solve $f" solve "$f"
  run "solve --deep --write $f" solve --deep --write "$f"
  run "count $f" count --limit 3 "$f"
  run "count --show $f" count --show "$f"
  run "hint $f" hint "$f"
  run "hint --json $f" hint --json "$f"
  run "hint --apply $f" hint --apply "$f"
  run "explain $f" explain "$f"
  run "render $f" render "$f" out.png
  run "render --scale 1 --solution $f" render --scale 1 --solution "$f" out.png
  run "render --progress $f" render --scale 5 --progress "$f" out.png
done
run "explain --png" explain --png . "$(echo "$files" | head -1)"
run "no command" 
run "help" --help
run "missing file" check nowhere.kvz

echo "identity: $cases cases, $differ differ"
[[ $differ -eq 0 ]]
