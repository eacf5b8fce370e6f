#!/usr/bin/env bash
# Remakes the bundled collection in Puzzles/ with kelvo-cli from fixed seeds
# (the same seed gives the same file), then writes Puzzles/index.tsv with
# every puzzle's size, circles, symmetry, level and effort from
# `kelvo-cli check --exact`, and the seed that made it.
# Every file has a seed of its own. `generate --grade` goes on to the next
# seed when one misses the level, which could make another file's puzzle;
# so the script stops when a file's seed misses, and the seed to use is
# written into `seed_of` below (one that no other file uses).
#   scripts/make-puzzles.sh [path/to/kelvo-cli]
# JOBS=N runs N generators at once (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
cli=$(realpath "${1:-build/src/cli/kelvo-cli}")
jobs=${JOBS:-$(nproc)}
levels=(x 1-easy 2-medium 3-hard 4-expert)

# file  rows cols seed options; the first 30 are the original collection.
collection=(
  "06x06-01.kvz   6  6  101"
  "06x06-02.kvz   6  6  102"
  "06x06-03.kvz   6  6  103 --symmetry half"
  "06x06-04.kvz   6  6  104 --symmetry quarter"
  "06x06-05.kvz   6  6  105 --deep"
  "08x08-01.kvz   8  8  201"
  "08x08-02.kvz   8  8  202 --symmetry half"
  "08x08-03.kvz   8  8  203 --symmetry quarter"
  "08x08-04.kvz   8  8  204 --deep"
  "08x12-01.kvz   8 12  251"
  "10x10-01.kvz  10 10  301"
  "10x10-02.kvz  10 10  302"
  "10x10-03.kvz  10 10  303 --symmetry half"
  "10x10-04.kvz  10 10  304 --symmetry quarter"
  "10x10-05.kvz  10 10  305 --deep"
  "10x16-01.kvz  10 16  351 --symmetry half"
  "12x12-01.kvz  12 12  401"
  "12x12-02.kvz  12 12  402 --symmetry half"
  "12x12-03.kvz  12 12  403 --symmetry quarter"
  "12x12-04.kvz  12 12  404 --deep"
  "14x14-01.kvz  14 14  501"
  "14x14-02.kvz  14 14  502 --symmetry half"
  "14x14-03.kvz  14 14  503 --symmetry quarter"
  "16x16-01.kvz  16 16  601"
  "16x16-02.kvz  16 16  602 --symmetry half"
  "18x18-01.kvz  18 18  701"
  "18x18-02.kvz  18 18  702 --symmetry quarter"
  "20x20-01.kvz  20 20  801"
  "20x20-02.kvz  20 20  802 --symmetry half"
  "20x20-03.kvz  20 20  803 --symmetry quarter"
)

# Graded files whose seed is not the one the pattern below gives: the pattern's
# seed missed the level, or the file replaces a puzzle that another file
# already had.
declare -A seed_of=(
  [3-hard/16x16-01.kvz]=1316161 [3-hard/24x24-02.kvz]=1324242 [3-hard/26x26-01.kvz]=1326262
  [3-hard/30x30-02.kvz]=1330302
  [4-expert/08x08-01.kvz]=1408096 [4-expert/08x08-02.kvz]=408085 [4-expert/10x10-03.kvz]=1410111
  [4-expert/10x10-04.kvz]=410105 [4-expert/10x16-01.kvz]=410171 [4-expert/10x16-02.kvz]=410165
  [4-expert/12x12-03.kvz]=412124 [4-expert/12x12-04.kvz]=412133 [4-expert/12x20-02.kvz]=412203
  [4-expert/14x14-01.kvz]=1414142 [4-expert/16x16-01.kvz]=1416161 [4-expert/16x16-04.kvz]=416165
  [4-expert/16x24-01.kvz]=1416241 [4-expert/18x18-04.kvz]=418185
)

# Graded puzzles, one folder per level: LEVEL ROWS COLS COUNT. Square boards
# take the symmetries none, none, half, quarter in turn, others none, half.
# Hard and expert puzzles up to 12 x 12 start from the deep removal.
add_graded() {
  local level=$1 rows=$2 cols=$3 count=$4 k options file seed
  local square=(none none half quarter) oblong=(none half)
  for ((k = 1; k <= count; k++)); do
    if ((rows == cols)); then options="--symmetry ${square[(k - 1) % 4]}"
    else options="--symmetry ${oblong[(k - 1) % 2]}"; fi
    if ((level >= 3 && rows * cols <= 144)); then options+=" --deep"; fi
    file=$(printf '%s/%02dx%02d-%02d.kvz' "${levels[level]}" "$rows" "$cols" "$k")
    seed=${seed_of[$file]:-$((level * 100000 + rows * 1000 + cols * 10 + k))}
    collection+=("$file $rows $cols $seed --grade $level $options")
  done
}
# The ring rules alone finish only small boards: a white circle reached by
# one line needs a trial line, and on boards from 14 x 14 up a loop whose
# every circle is shown nearly always has such a spot.
for size in 6 8 10 12; do add_graded 1 $size $size 4; done
add_graded 1 8 12 2
for level in 2 3; do add_graded $level 6 6 2; add_graded $level 8 8 3; done
add_graded 4 8 8 2
for level in 2 3 4; do
  for size in 10 12 14 16 18 20 22 24 26 28 30; do add_graded $level $size $size 4; done
  add_graded $level 10 16 2
  add_graded $level 12 20 2
  add_graded $level 16 24 2
done

# The seed generate reports is the one that made the file.
make_one() {
  local file=$1 rows=$2 cols=$3 seed=$4 report used; shift 4
  mkdir -p "Puzzles/$(dirname "$file")"
  report=$("$cli" generate "$rows" "$cols" --seed "$seed" "$@" -o "Puzzles/$file")
  used=$(grep -o 'seed [0-9]*' <<<"$report" | cut -d' ' -f2)
  if [[ $used != "$seed" ]]; then
    echo "$file: seed $seed misses the level, the generator went on to seed $used;" \
      "write a seed that no other file uses into seed_of" >&2
    return 255 # stops xargs
  fi
}
index_line() {
  local file=$1 rows=$2 cols=$3 seed=$4; shift 4
  local symmetry=none options="$*" json
  [[ $options =~ --symmetry\ ([a-z]+) ]] && symmetry=${BASH_REMATCH[1]}
  json=$("$cli" check --exact --json "Puzzles/$file" || true)
  field() { grep -o "\"$1\":[^,}]*" <<<"$json" | head -1 | cut -d: -f2 | tr -d '"'; }
  printf '%s\t%sx%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$file" "$rows" "$cols" "$(field circles)" "$symmetry" \
    "$(field level)" "$(field effort)" "$(field exact)" "$seed" \
    "kelvo-cli generate $rows $cols --seed $seed${options:+ $options} -o Puzzles/$file"
}
export cli
export -f make_one index_line

reused=$(printf '%s\n' "${collection[@]}" | awk '{ print $4 }' | sort | uniq -d)
if [[ -n $reused ]]; then
  echo "seeds used by more than one file: $reused" >&2
  exit 1
fi
printf '%s\n' "${collection[@]}" | nice xargs -P "$jobs" -L 1 bash -c 'make_one "$@"' _
{
  printf 'file\tsize\tcircles\tsymmetry\tlevel\teffort\texact\tseed\tcommand\n'
  printf '%s\n' "${collection[@]}" | nice xargs -P "$jobs" -L 1 bash -c 'index_line "$@"' _ | LC_ALL=C sort
} >Puzzles/index.tsv.new
mv Puzzles/index.tsv.new Puzzles/index.tsv
echo "$(($(wc -l <Puzzles/index.tsv) - 1)) puzzles in Puzzles/index.tsv"
