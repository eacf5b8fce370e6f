#!/usr/bin/env bash
# Installs, with apt-get, the packages that Kelvo needs for one kind of
# work: `play` (build and run the game and kelvo-cli), `test` (also the
# tests, the package checks and the window tests), `fuzz` (also clang and
# libFuzzer), `web` (emscripten, Chromium, node and npm for the browser page
# and its tests, and the page's npm packages), or `all` (the default). Does
# nothing slow when everything is already there.
set -euo pipefail

build=(cmake ninja-build pkg-config libcadical-dev)
play=(
  g++
  qt6-base-dev qt6-qpa-plugins
  fonts-liberation2 fonts-dejavu-core
)
test=(
  googletest libgtest-dev
  xvfb xauth
  dpkg-dev            # cpack's Debian package: dpkg-shlibdeps
  file                # cpack's Debian package: finds the programs to strip
  desktop-file-utils  # desktop-file-validate
  appstream           # appstreamcli validate
  libxml2-utils       # xmllint
  shared-mime-info    # update-mime-database checks the puzzle file type
  man-db              # man --warnings checks the manual pages
  openbox             # a real window manager for the window tests on Xvfb
  metacity            # GNOME's classic window manager, for the same tests
  x11-utils           # xprop: tells when a window manager has started
  weston              # a Wayland compositor (headless) for the Wayland window test
  qt6-wayland         # Qt's Wayland platform
  lintian             # judges the Debian package as a distribution would
  dbus-daemon         # dbus-run-session: a session bus of its own for the AT-SPI test
  at-spi2-core        # the accessibility bus that screen readers listen on
  python3-pyatspi     # reads the game's accessibility tree over AT-SPI
)
fuzz=(
  clang              # builds the fuzz targets
  libclang-rt-14-dev # libFuzzer and the sanitizers' runtime for clang
)
web=(
  emscripten # compiles the engine and the game to WebAssembly
  chromium   # the browser the page's tests drive
)

case "${1:-all}" in
  play) packages=("${build[@]}" "${play[@]}") ;;
  test) packages=("${build[@]}" "${play[@]}" "${test[@]}") ;;
  fuzz) packages=("${build[@]}" "${fuzz[@]}") ;; # the engine alone: no Qt
  web) packages=(cmake ninja-build "${web[@]}") ;;
  all) packages=("${build[@]}" "${play[@]}" "${test[@]}" "${fuzz[@]}" "${web[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [play|test|fuzz|web|all]" >&2
    exit 2
    ;;
esac

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The page's tests drive Chromium from node through playwright-core, kept
# in web/node_modules at the version web/package-lock.json names. A node
# that came without npm (Debian's) gets Debian's npm.
if [[ ${1:-all} == web || ${1:-all} == all ]]; then
  if ! command -v npm >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq --no-install-recommends npm
  fi
  web=$(cd "$(dirname "$0")/../web" && pwd)
  stamp=$web/node_modules/.kelvo-installed-lock.json # the lock file last installed
  if ! cmp -s "$web/package-lock.json" "$stamp" 2>/dev/null; then
    owner=$(stat -c %u "$web")
    as_owner=()
    if [[ $EUID -eq 0 && $owner -ne 0 ]]; then
      as_owner=(setpriv --reuid="$owner" --regid="$(stat -c %g "$web")" --clear-groups
                env HOME="$(getent passwd "$owner" | cut -d: -f6)")
    fi
    "${as_owner[@]}" npm ci --prefix "$web" --no-audit --no-fund
    "${as_owner[@]}" cp "$web/package-lock.json" "$stamp"
  fi
fi
