#!/bin/bash
# Lists every include in an engine folder that runs upward: one of another
# folder of src/ that the part does not sit on, a path that climbs out with
# "..", or a Qt header. Fails when it finds any.
# Usage: layer_check.sh SRC_DIR PART:BELOW,BELOW... [PART:BELOW...]
# (the table of src/CMakeLists.txt, bottom part first).
set -u
src=${1:?usage: layer_check.sh SRC_DIR PART:BELOW,... ...}
shift
[ $# -gt 0 ] || { echo "layer_check: no parts given" >&2; exit 2; }

found=0
echo "part: folders it may include (besides its own)"
for entry in "$@"; do
    part=${entry%%:*}
    below=${entry#*:}
    echo "  $part: ${below:-(none)}"
    [ -d "$src/$part" ] || { echo "layer_check: no folder $src/$part" >&2; exit 2; }
    allowed=" $part ${below//,/ } "
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        text=${rest#*:}
        target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\([^">]*\)[">].*/\1/p' <<<"$text")
        [ -n "$target" ] || continue
        folder=${target%%/*}
        why=""
        if [[ $target == *..* ]]; then
            why="climbs out of its folder"
        elif [[ $text == *'<Q'* ]]; then
            why="is a Qt header"
        elif [[ $text == *'"'* && $target == */* && -d "$src/$folder" && $allowed != *" $folder "* ]]; then
            why="$folder is not below $part"
        fi
        if [ -n "$why" ]; then
            echo "${file#"$src"/}:$line: $target: $why"
            found=$((found + 1))
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$src/$part" --include='*.h' --include='*.cpp')
done
echo "$found upward includes"
[ "$found" -eq 0 ]
