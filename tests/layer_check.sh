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
folders=$(cd "$src" && for d in */; do printf '%s ' "${d%/}"; done)

found=0
echo "part: folders it may include (besides its own)"
for entry in "$@"; do
    part=${entry%%:*}
    below=${entry#*:}
    echo "  $part: ${below:-(none)}"
    [ -d "$src/$part" ] || { echo "layer_check: no folder $src/$part" >&2; exit 2; }
    report=$(find "$src/$part" -name '*.h' -o -name '*.cpp' | sort | xargs awk \
        -v part="$part" -v allowed=" $part ${below//,/ } " -v folders=" $folders " -v src="$src/" '
        /^[ \t]*#[ \t]*include/ {
            if (!match($0, /["<][^">]*[">]/))
                next
            target = substr($0, RSTART + 1, RLENGTH - 2)
            quoted = substr($0, RSTART, 1) == "\""
            folder = target
            sub(/\/.*/, "", folder)
            why = ""
            if (target ~ /\.\./)
                why = "climbs out of its folder"
            else if (!quoted && target ~ /^Q/)
                why = "is a Qt header"
            else if (quoted && target ~ /\// && index(folders, " " folder " ") && !index(allowed, " " folder " "))
                why = folder " is not below " part
            if (why != "") {
                print substr(FILENAME, length(src) + 1) ":" FNR ": " target ": " why
                n++
            }
        }
        END { print n + 0 }')
    # The last line is the part's count; the lines before it its includes.
    [ "${report%$'\n'*}" = "$report" ] || echo "${report%$'\n'*}"
    found=$((found + ${report##*$'\n'}))
done
echo "$found upward includes"
[ "$found" -eq 0 ]
