#!/usr/bin/env bash
# Installs what is missing, builds everything and makes the Debian package in build/ (its path is
# the last line printed).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh" test
[ -f "$root/build/build.ninja" ] ||
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build"
cd "$root/build"
cpack -G DEB | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'
