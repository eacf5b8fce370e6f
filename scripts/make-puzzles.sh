#!/usr/bin/env bash
# Remakes the bundled collection in Puzzles/ with kelvo-cli, then proves
# every puzzle unique with `kelvo-cli check --deep`. The same seeds give the
# same files.
#   scripts/make-puzzles.sh [path/to/kelvo-cli]
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/src/cli/kelvo-cli}
mkdir -p Puzzles

# name     rows cols seed options
collection=(
  "06x06-01   6  6  101"
  "06x06-02   6  6  102"
  "06x06-03   6  6  103 --symmetry half"
  "06x06-04   6  6  104 --symmetry quarter"
  "06x06-05   6  6  105 --deep"
  "08x08-01   8  8  201"
  "08x08-02   8  8  202 --symmetry half"
  "08x08-03   8  8  203 --symmetry quarter"
  "08x08-04   8  8  204 --deep"
  "08x12-01   8 12  251"
  "10x10-01  10 10  301"
  "10x10-02  10 10  302"
  "10x10-03  10 10  303 --symmetry half"
  "10x10-04  10 10  304 --symmetry quarter"
  "10x10-05  10 10  305 --deep"
  "10x16-01  10 16  351 --symmetry half"
  "12x12-01  12 12  401"
  "12x12-02  12 12  402 --symmetry half"
  "12x12-03  12 12  403 --symmetry quarter"
  "12x12-04  12 12  404 --deep"
  "14x14-01  14 14  501"
  "14x14-02  14 14  502 --symmetry half"
  "14x14-03  14 14  503 --symmetry quarter"
  "16x16-01  16 16  601"
  "16x16-02  16 16  602 --symmetry half"
  "18x18-01  18 18  701"
  "18x18-02  18 18  702 --symmetry quarter"
  "20x20-01  20 20  801"
  "20x20-02  20 20  802 --symmetry half"
  "20x20-03  20 20  803 --symmetry quarter"
)

for entry in "${collection[@]}"; do
  read -r name rows cols seed options <<<"$entry"
  # shellcheck disable=SC2086  # options are several words on purpose
  "$cli" generate "$rows" "$cols" --seed "$seed" $options -o "Puzzles/$name.kvz"
done
"$cli" check --deep Puzzles/*.kvz
