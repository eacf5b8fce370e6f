#!/usr/bin/env bash
# Every shipped language has a translation for every text of the window.
# lupdate brings a copy of each translations/kelvo_LANG.ts up to date with
# the sources; the check fails when a text has no translation (new, changed
# or left unfinished) or when the file in the tree is not the up-to-date one
# (`cmake --build build --target update_translations` makes it so).
# Usage: translations_check.sh LUPDATE SOURCE_DIR LANGUAGE...
set -euo pipefail
lupdate=$1
source_dir=$2
shift 2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=0
printf '%-8s %8s %11s %9s\n' language texts unfinished current
for language in "$@"; do
  shipped=$source_dir/translations/kelvo_$language.ts
  copy=$scratch/kelvo_$language.ts
  if [[ ! -f $shipped ]]; then
    echo "missing: $shipped"
    failed=1
    continue
  fi
  cp "$shipped" "$copy"
  "$lupdate" -silent -no-obsolete -locations none -I "$source_dir/src" "$source_dir/src/ui" -ts "$copy"
  texts=$(grep -c '<message' "$copy" || true)
  unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
  current=yes
  cmp -s "$shipped" "$copy" || current=no
  printf '%-8s %8d %11d %9s\n' "$language" "$texts" "$unfinished" "$current"
  if ((unfinished > 0 || texts == 0)) || [[ $current == no ]]; then
    failed=1
    grep -B3 'type="unfinished"' "$copy" | grep '<source>' | head -5 | sed 's/^/  unfinished: /' || true
  fi
done
exit $failed
