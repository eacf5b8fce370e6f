#!/usr/bin/env bash
# The exact count of every loop of empty square boards (count --all, the
# frontier sweep): CPU seconds, peak memory and the number, checked against
# the known counts of OEIS A003763 (Hamiltonian cycles of the 2n x 2n grid).
#   bench/count_bench.sh CLI [SIDE...]        (default sides: 8 10 12 14 16)
# Environment: MEMORY_MB (the count's --memory-limit, default its own),
# TIME_LIMIT (seconds, default none). 18 x 18 takes about 40 s, 20 x 20
# about ten minutes and 2 GB (MEMORY_MB=4096): ask for them by name.
set -euo pipefail
cli=$1; shift
sides=${*:-8 10 12 14 16}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
declare -A known=(
  [2]=1 [4]=6 [6]=1072 [8]=4638576 [10]=467260456608 [12]=1076226888605605706
  [14]=56126499620491437281263608 [16]=65882516522625836326159786165530572
  [18]=1733926377888966183927790794055670829347983946
  [20]=1020460427390768793543026965678152831571073052662428097106
)
empty_board() { # empty_board SIDE FILE
  { printf '[BASIC]\r\nRows=%s\r\nColumns=%s\r\nKind=Black & White\r\n[CONDITIONS]\r\n' "$1" "$1"
    for ((r = 0; r < $1; ++r)); do printf '%*s\r\n' "$1" '' | tr ' ' -; done
    printf '[END]\r\n'; } >"$2"
}
args=()
[[ -n ${MEMORY_MB:-} ]] && args+=(--memory-limit "$MEMORY_MB")
[[ -n ${TIME_LIMIT:-} ]] && args+=(--time-limit "$TIME_LIMIT")
printf '%-8s %9s %9s  %-9s %s\n' board "CPU s" "peak MB" A003763 count
for side in $sides; do
  f=$work/empty$side.kvz
  empty_board "$side" "$f"
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$cli" count --all "${args[@]}" "$f" >"$work/out" 2>/dev/null || true
  read -r user sys peak < <(tail -1 "$work/time")
  answer=$(sed 's/^[^:]*: //' "$work/out")
  number=${answer%% loops*}
  agrees=no; [[ $number == "${known[$side]:-?}" ]] && agrees=yes
  [[ -z ${known[$side]:-} ]] && agrees=-
  printf '%-8s %9.2f %9.0f  %-9s %s\n' "${side}x$side" "$(echo "$user + $sys" | bc)" "$((peak / 1024))" "$agrees" "$answer"
done
