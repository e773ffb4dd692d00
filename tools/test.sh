#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: an ordinary build and one
# under AddressSanitizer and UndefinedBehaviorSanitizer; then a short run of the settings fuzzer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh" test
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

# run_suite SOURCE BUILD-DIR CMAKE-OPTIONS...
run_suite() {
  local source="$1" dir="$2"; shift 2
  cmake -S "$source" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" | grep -Ev '^\[[0-9]+/[0-9]+\]' || true
  [ "${PIPESTATUS[0]}" -eq 0 ] || return 1
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600
}

run_suite "$root" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIVARA_TESTS=ON -DNIVARA_BENCH=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tools/lsan.supp" \
  run_suite "$root" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DNIVARA_SANITIZE=ON -DNIVARA_TESTS=ON -DNIVARA_BENCH=OFF
# A short run of the settings fuzzer, built by clang apart from the rest.
CXX=clang++ ASAN_OPTIONS=detect_leaks=1 run_suite "$root/tests/fuzz" "$root/build-fuzz"
