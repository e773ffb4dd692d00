#!/usr/bin/env bash
# install-deps.sh [run|test]: installs the Debian 12 packages that building and running the program
# need (run, the default), or those and what the tests, benchmarks and package checks need (test);
# silent when all are there.
set -euo pipefail

run_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libgl-dev libxcb1-dev libfontconfig-dev
  libcli11-dev nlohmann-json3-dev
  fonts-paratype qt6-wayland tzdata
)
test_packages=(
  clang libclang-rt-dev
  libgtest-dev libgmock-dev libbenchmark-dev libnova-dev python3-jsonschema python3-icalendar khal
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool x11-utils imagemagick trayer locales
  desktop-file-utils appstream groff-base dpkg-dev file lintian
  weston openbox libfaketime dbus-daemon time python3-dbus python3-gi
  at-spi2-core python3-pyatspi
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: install-deps.sh [run|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
