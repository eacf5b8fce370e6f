#!/usr/bin/env bash
# CPU time and instructions of one `kelvo-cli hint` for two builds side by
# side: a 10 x 10, a 20 x 20 and a 30 x 30 bundled puzzle of each level,
# as bundled (empty) and half solved (the first half of the loop's lines
# drawn by `hint --apply` of the new build).
#   bench/hint_figures.sh OLD_CLI NEW_CLI
# Environment: RUNS (default 3; the median CPU time is printed), SIZES
# (default "10x10 20x20 30x30"), LEVELS (default "1-easy 2-medium 3-hard
# 4-expert"; a size a level lacks is skipped), CALLGRIND=0 leaves the
# instruction counts out.
set -euo pipefail
old=$(realpath "$1") new=$(realpath "$2")
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

# cpu_ms CLI FILE: the median user + system CPU of `CLI hint FILE`, in
# milliseconds (the children's rusage, to the microsecond).
cpu_ms() {
  python3 - "$runs" "$1" "$2" <<'PY'
import resource, subprocess, sys
runs, cli, file = int(sys.argv[1]), sys.argv[2], sys.argv[3]
times = []
for _ in range(runs):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run([cli, "hint", file], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    times.append((after.ru_utime + after.ru_stime - before.ru_utime - before.ru_stime) * 1000)
print("%.0f" % sorted(times)[(runs - 1) // 2])
PY
}

# instructions CLI FILE: callgrind's count of `CLI hint FILE`, in millions.
instructions() {
  [[ ${CALLGRIND:-1} == 0 ]] && { echo -; return; }
  valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$1" hint "$2" >/dev/null 2>"$work/cg.log" || true
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$work/cg.log" | awk '{printf "%.0f", $1 / 1e6}'
}

printf '%-26s %-6s %9s %9s %8s %10s %10s %6s\n' puzzle board old-ms new-ms ratio old-Minstr new-Minstr ratio
for level in ${LEVELS:-1-easy 2-medium 3-hard 4-expert}; do
  for size in ${SIZES:-10x10 20x20 30x30}; do
    src="$root/Puzzles/$level/$size-01.kvz"
    [[ -f $src ]] || continue
    empty="$work/$level-$size.kvz" half="$work/$level-$size-half.kvz"
    cp "$src" "$empty" && cp "$src" "$half"
    cells=$(( ${size%x*} * ${size#*x} ))
    for ((i = 0; i < cells / 2; ++i)); do
      "$new" hint --apply --reveal "$half" >/dev/null 2>&1 || break
    done
    for board in empty half; do
      file=$empty; [[ $board == half ]] && file=$half
      o=$(cpu_ms "$old" "$file") n=$(cpu_ms "$new" "$file")
      oi=$(instructions "$old" "$file") ni=$(instructions "$new" "$file")
      ratio=$(awk -v a="$o" -v b="$n" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
      iratio=-
      [[ $ni != - ]] && iratio=$(awk -v a="$oi" -v b="$ni" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
      printf '%-26s %-6s %9s %9s %8s %10s %10s %6s\n' "$level/$size" "$board" "$o" "$n" "$ratio" "$oi" "$ni" "$iratio"
    done
  done
done
