#!/usr/bin/env bash
# Installs what is missing, builds the program (showing the build's progress; nothing is rebuilt
# when nothing changed) and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh" run
# Once configured, the build itself notices changed build files and configures again; a build
# folder first made by the test command keeps its tests.
[ -f "$root/build/build.ninja" ] ||
  cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIVARA_TESTS=OFF -DNIVARA_BENCH=OFF >/dev/null
cmake --build "$root/build" --target nivara
exec "$root/build/mainwindow/nivara" "$@"
