#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need; silent when all are there.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev libnova-dev
  libcli11-dev nlohmann-json3-dev python3-jsonschema
  fonts-dejavu-core fonts-liberation2 fonts-paratype
  xvfb xauth xdotool x11-utils imagemagick trayer locales tzdata
  desktop-file-utils appstream groff-base dpkg-dev file
  qt6-wayland weston openbox libfaketime
)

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
