#!/usr/bin/env bash
# Two builds of kelvo-cli side by side, in one run on the same machine:
# CPU seconds (median over seeds) for generation and the deep solver, and
# callgrind instruction counts for start-up and the deep solver, which stay
# stable when times do not. Also checks that both make the same files.
#   bench/compare.sh OLD_CLI NEW_CLI
# Environment: COUNT_SECONDS (the old build's time for each exact count
# row, default 10; with --all, its time limit, default 120), COUNT_SIDES
# (empty boards counted, default "8 10 12 14 16 18"; 20 takes minutes and
# gigabytes), EASY_SIDES (easy generation, default "16 30"), SIZES (default "10 20 30 50 100"), DEEP_MAX (largest deep
# board, default 30; 100 adds the deep 100 x 100 rows, DEEP_BIG_SEEDS and
# DEEP_BIG_OLD), SEEDS (default "1 2 3 4 5"), OLD_SEEDS (default $SEEDS; the
# old build's deep runs are slow), SKIP_OLD_ABOVE (cells; the old build is
# not run for boards with more cells, default 10000).
set -euo pipefail
old=$1 new=$2
seeds=${SEEDS:-1 2 3 4 5}
old_seeds=${OLD_SEEDS:-$seeds}
skip_old_above=${SKIP_OLD_ABOVE:-10000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu() { # cpu OUTFILE CLI ARGS... -> CPU seconds of one run, or - when it fails
  local out=$1; shift
  if /usr/bin/time -f '%U %S' -o "$work/time" "$@" -o "$out" >/dev/null 2>&1; then
    awk '{ printf "%.3f", $1 + $2 }' "$work/time"
  else
    echo -
  fi
}

median() { tr ' ' '\n' | grep . | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

row() { # row LABEL OLD NEW NOTE
  local ratio=-
  [[ $2 != - ]] && ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.1fx", a / (b > 0 ? b : 0.001) }')
  printf '%-28s %10s %10s %8s  %s\n' "$1" "$2" "$3" "$ratio" "$4"
}

printf '%-28s %10s %10s %8s  %s\n' operation "old s" "new s" ratio note
for mode in plain deep; do
  for side in ${SIZES:-10 20 30 50 100}; do
    [[ $mode == deep && ( ${DEEP_MAX:-30} -lt $side || $side -ge 100 ) ]] && continue # 100: its own row below
    flags=(); [[ $mode == deep ]] && flags=(--deep)
    olds=() news=() both=() same=yes
    for seed in $seeds; do
      n=$(cpu "$work/new.kvz" "$new" generate "$side" "$side" --seed "$seed" "${flags[@]}")
      news+=("$n")
      if (( side * side <= skip_old_above )) && [[ " $old_seeds " == *" $seed "* ]]; then
        t=$(cpu "$work/old.kvz" "$old" generate "$side" "$side" --seed "$seed" "${flags[@]}")
        [[ $t == - ]] && continue # beyond the old build's sizes
        olds+=("$t")
        both+=("$n")
        cmp -s "$work/old.kvz" "$work/new.kvz" || same=NO
        [[ $mode == deep && $side -ge 20 ]] && cp "$work/new.kvz" "$work/deep$side.kvz"
      fi
    done
    [[ $mode == deep && $side -ge 20 && ! -e $work/deep$side.kvz ]] && cp "$work/new.kvz" "$work/deep$side.kvz"
    # The ratio compares the seeds that both builds ran.
    all=$(echo "${news[*]}" | median)
    if (( ${#olds[@]} )); then
      row "generate $mode ${side}x$side" "$(echo "${olds[*]}" | median)" "$(echo "${both[*]}" | median)" \
        "same files: $same (seeds $old_seeds; new over seeds $seeds: $all)"
    else
      row "generate $mode ${side}x$side" - "$all" "old not run (seeds $seeds)"
    fi
  done
done

# Deep 100 x 100, when DEEP_MAX reaches it: one row per seed of DEEP_BIG_SEEDS
# (default "7 1 2"); the old build runs them too with DEEP_BIG_OLD=1 (it
# took about 100 s of CPU each).
if (( ${DEEP_MAX:-30} >= 100 )); then
  for seed in ${DEEP_BIG_SEEDS:-7 1 2}; do
    n=$(cpu "$work/new.kvz" "$new" generate 100 100 --deep --seed "$seed")
    if [[ ${DEEP_BIG_OLD:-0} == 1 ]]; then
      o=$(cpu "$work/old.kvz" "$old" generate 100 100 --deep --seed "$seed")
      same=yes; cmp -s "$work/old.kvz" "$work/new.kvz" || same=NO
      row "generate deep 100x100" "$o" "$n" "same file: $same (seed $seed)"
    else
      row "generate deep 100x100" - "$n" "old not run (seed $seed; DEEP_BIG_OLD=1 runs it)"
    fi
  done
fi

# The easy grade (all circles, thinned while the ring rules finish the
# loop), the slowest level before it followed only the changed cells.
for side in ${EASY_SIDES:-16 30}; do
  o=$(cpu "$work/old.kvz" "$old" generate "$side" "$side" --grade 1 --seed 1)
  n=$(cpu "$work/new.kvz" "$new" generate "$side" "$side" --grade 1 --seed 1)
  same=yes; cmp -s "$work/old.kvz" "$work/new.kvz" || same=NO
  row "generate easy ${side}x$side" "$o" "$n" "same file: $same (seed 1)"
done

# The deep solver alone, on the deep-made puzzles: check --deep runs it once.
for side in 20 30; do
  f=$work/deep$side.kvz
  [[ -e $f ]] || continue
  o=$(/usr/bin/time -f '%U %S' "$old" check --deep "$f" 2>&1 >/dev/null | tail -1 | awk '{ print $1 + $2 }')
  n=$(/usr/bin/time -f '%U %S' "$new" check --deep "$f" 2>&1 >/dev/null | tail -1 | awk '{ print $1 + $2 }')
  row "check --deep ${side}x$side" "$o" "$n" "one deep solve of a deep-made puzzle"
done

# Exact counts. The new build counts every loop of an empty board
# (count --all); a build without that option lists loops one by one and
# gets COUNT_SECONDS for each, so its row shows how far it came. Then the
# exact verdict of generated puzzles (check --exact), which both give.
count_seconds=${COUNT_SECONDS:-10}
run_cpu() { # run_cpu OUTFILE CLI ARGS... -> CPU seconds; the output goes to OUTFILE, the peak memory to OUTFILE.mb
  local out=$1; shift
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" >"$out" 2>/dev/null || true
  tail -1 "$work/time" | awk '{ printf "%.0f", $3 / 1024 }' >"$out.mb"
  tail -1 "$work/time" | awk '{ printf "%.3f", $1 + $2 }' # after a "Command exited" line
}
empty_board() { # empty_board ROWS COLS FILE
  { printf '[BASIC]\r\nRows=%s\r\nColumns=%s\r\nKind=Black & White\r\n[CONDITIONS]\r\n' "$1" "$2"
    for ((r = 0; r < $1; ++r)); do printf '%*s\r\n' "$2" '' | tr ' ' -; done
    printf '[END]\r\n'; } >"$3"
}
printf '\n%-28s %10s %10s %8s  %s\n' "exact count" "old s" "new s" ratio note
for side in ${COUNT_SIDES:-8 10 12 14 16 18}; do
  f=$work/empty$side.kvz
  empty_board "$side" "$side" "$f"
  n=$(run_cpu "$work/new.txt" "$new" count --all --memory-limit 4096 "$f")
  if "$old" count --help | grep -q -- --all; then
    o=$(run_cpu "$work/old.txt" "$old" count --all --time-limit "${COUNT_SECONDS:-120}" "$f")
  else
    o=$(run_cpu "$work/old.txt" "$old" count --limit 1000000 --time-limit "$count_seconds" "$f")
  fi
  row "count empty ${side}x$side" "$o" "$n" \
    "new: $(sed 's/.*: //' "$work/new.txt"), $(cat "$work/new.txt.mb") MB; old: $(sed 's/.*: //' "$work/old.txt"), $(cat "$work/old.txt.mb") MB"
done
for side in 20 30; do
  f=$work/plain$side.kvz
  "$new" generate "$side" "$side" --seed 1 -o "$f" >/dev/null
  n=$(run_cpu "$work/new.txt" "$new" check --exact "$f")
  o=$(run_cpu "$work/old.txt" "$old" check --exact "$f")
  same=yes; cmp -s "$work/old.txt" "$work/new.txt" || same=NO
  row "check --exact ${side}x$side" "$o" "$n" "same output: $same"
done

# Start-up and a small check in instructions (millions); with `collect`
# set, only the instructions inside that function.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" ${collect:+"--toggle-collect=$collect"} "$@" 2>&1 >/dev/null |
    awk '/refs:/ { gsub(",", "", $NF); printf "%.1f", $NF / 1e6 }'
}
"$new" generate 10 10 --seed 1 -o "$work/small.kvz" >/dev/null
printf '\n%-28s %10s %10s %8s\n' "start-up (M instructions)" old new ratio
row "--version" "$(instructions "$old" --version)" "$(instructions "$new" --version)" ""
row "check 10x10" "$(instructions "$old" check "$work/small.kvz")" "$(instructions "$new" check "$work/small.kvz")" ""

# The deep solver alone in instructions (millions), on the deep-made puzzles.
printf '\n%-28s %10s %10s %8s\n' "deep solve (M instructions)" old new ratio
for side in 20 30; do
  f=$work/deep$side.kvz
  [[ -e $f ]] || continue
  row "DeepSolve ${side}x$side" "$(collect='TPuzzle::DeepSolve()' instructions "$old" check --deep "$f")" \
    "$(collect='TPuzzle::DeepSolve()' instructions "$new" check --deep "$f")" ""
done
