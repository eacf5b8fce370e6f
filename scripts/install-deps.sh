#!/usr/bin/env bash
# Installs, with apt-get, the packages that Kelvo needs for one kind of
# work: `play` (build and run the game and kelvo-cli), `test` (also the
# tests, the package checks and the window tests), `fuzz` (also clang and
# libFuzzer), or `all` (the default). Does nothing slow when everything is
# already there.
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
)
fuzz=(
  clang              # builds the fuzz targets
  libclang-rt-14-dev # libFuzzer and the sanitizers' runtime for clang
)

case "${1:-all}" in
  play) packages=("${build[@]}" "${play[@]}") ;;
  test) packages=("${build[@]}" "${play[@]}" "${test[@]}") ;;
  fuzz) packages=("${build[@]}" "${fuzz[@]}") ;; # the engine alone: no Qt
  all) packages=("${build[@]}" "${play[@]}" "${test[@]}" "${fuzz[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh [play|test|fuzz|all]" >&2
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
