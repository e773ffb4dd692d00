#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in the current directory,
# where it keeps its preferences file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target Nivara3 | grep -v '^\[' || true
exec "$root/build/mainwindow/Nivara3"
