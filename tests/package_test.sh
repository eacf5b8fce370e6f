#!/usr/bin/env bash
# Builds the Debian package from a finished build, unpacks it into a
# throw-away root and checks what a player's system would get: the files,
# the programs running from there, the desktop files' validators and
# lintian, which must find nothing to report.
# usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
source_dir=$(realpath "$(dirname "$0")/..")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
same() { [[ "$1" == "$2" ]] || fail "$3: got '$1', want '$2'"; }

(cd "$build" && cpack -G DEB -B "$work/pkg" --config CPackConfig.cmake >"$work/cpack.log") ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(echo "$work"/pkg/*.deb)
[[ -f "$deb" ]] || fail "no .deb made"

echo "== $(basename "$deb")"
dpkg-deb --field "$deb"
same "$(dpkg-deb --field "$deb" Section)" games "section"
depends=$(dpkg-deb --field "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libc6 qt6-qpa-plugins; do
  [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
[[ -n "$(dpkg-deb --field "$deb" Description)" ]] || fail "no description"
echo "== dpkg -c"
dpkg -c "$deb" | awk '{print $1, $6}'

dpkg -x "$deb" "$work/root"
usr="$work/root/usr"
id=org.example.kelvo
# Wayland's platform plugin, and Qt's own translations for the standard buttons.
[[ "$(dpkg-deb --field "$deb" Recommends)" == "qt6-wayland, qt6-translations-l10n" ]] ||
  fail "Recommends: $(dpkg-deb --field "$deb" Recommends)"
for file in games/kelvo games/kelvo-cli share/applications/$id.desktop \
    share/icons/hicolor/scalable/apps/$id.svg share/mime/packages/$id.xml \
    share/metainfo/$id.metainfo.xml share/man/man6/kelvo.6.gz share/man/man6/kelvo-cli.6.gz \
    share/doc/kelvo/copyright share/doc/kelvo/changelog.gz; do
  [[ -s "$usr/$file" ]] || fail "missing $file"
done
[[ ! -e "$usr/bin" ]] || fail "programs left in /usr/bin: $(ls "$usr/bin")"
grep -qxF "kelvo ($version) unstable; urgency=medium" <(zcat "$usr/share/doc/kelvo/changelog.gz") ||
  fail "changelog does not name version $version"
for size in 48 128 256; do
  png="$usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  [[ "$(file -b "$png")" == "PNG image data, $size x $size,"* ]] || fail "icon $png: $(file -b "$png")"
done
# The whole puzzles tree, subfolders included.
same "$(cd "$usr/share/kelvo/puzzles" && find . -type f | sort)" \
     "$(cd "$source_dir/Puzzles" && find . -type f | sort)" "installed puzzles"

echo "== installed programs"
puzzles=$(realpath "$usr/share/kelvo/puzzles")
same "$("$usr/games/kelvo-cli" --version)" "kelvo-cli $version" "kelvo-cli --version"
# Help, version and the puzzles folder answer without a display: on the X11
# platform with no DISPLAY, starting the window would abort.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@"; }
same "$(headless "$usr/games/kelvo" --version)" "kelvo $version" "kelvo --version"
[[ "$(headless "$usr/games/kelvo" --help)" == "Usage: kelvo "* ]] || fail "kelvo --help"
"$usr/games/kelvo-cli" check "$puzzles/06x06-01.kvz" || fail "kelvo-cli check on an installed puzzle"
same "$(cd / && headless "$usr/games/kelvo" --print-puzzles-dir)" "$puzzles" "the installed game's puzzles folder"
same "$(cd / && "$build/src/ui/kelvo" --print-puzzles-dir)" "$source_dir/Puzzles" "the built game's puzzles folder"

echo "== validators"
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop-file-validate"
for line in 'Exec=kelvo %f' 'Categories=Game;LogicGame;' 'MimeType=application/x-kelvo-puzzle;' \
    'StartupWMClass=Kelvo'; do
  grep -qxF "$line" "$usr/share/applications/$id.desktop" || fail "desktop entry lacks $line"
done
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
xmllint --noout "$usr/share/mime/packages/$id.xml" || fail "xmllint"
cp -r "$usr/share/mime" "$work/mime"
XDG_DATA_DIRS=$work update-mime-database "$work/mime" || fail "update-mime-database"
grep -q 'application/x-kelvo-puzzle:\*\.kvz' "$work/mime/globs" || fail "no *.kvz glob"
grep -q 'application/x-kelvo-puzzle' "$work/mime/magic" || fail "no [BASIC] magic"
for page in kelvo kelvo-cli; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || fail "man $page: $warnings"
done
echo "desktop-file-validate, appstreamcli, xmllint, update-mime-database, man --warnings: clean"

echo "== lintian"
# Every tag down to the informational ones is printed; errors and warnings fail.
report=$(lintian --info --display-experimental --pedantic --tag-display-limit 0 "$deb" 2>&1 |
  grep -v 'running with root privileges' || true)
[[ -z "$report" ]] || echo "$report"
! grep -q '^[EW]: ' <<<"$report" || fail "lintian reports errors or warnings"
echo "lintian: no error or warning"
