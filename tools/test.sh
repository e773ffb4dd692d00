#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: an ordinary build and one
# under AddressSanitizer and UndefinedBehaviorSanitizer; then a short run of the settings fuzzer.
# Prints what failed (a failing test's output, a build's errors) and ends with one summary; each
# suite's whole test output is kept in its build folder, in ctest.log.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-deps.sh" test || exit 1
jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
started=$SECONDS
summary=()
passed_all=0 failed_all=0 skipped_all=0

# run_suite NAME SOURCE BUILD-DIR CMAKE-OPTIONS...
run_suite() {
  local name="$1" source="$2" dir="$3"; shift 3
  local begun=$SECONDS
  echo "== $name: building"
  if ! cmake -S "$source" -B "$dir" -G Ninja "$@" >/dev/null ||
    ! { cmake --build "$dir" -j "$jobs" | grep -Ev '^\[[0-9]+/[0-9]+\]|^ninja: no work to do'; [ "${PIPESTATUS[0]}" -eq 0 ]; }; then
    summary+=("$(printf '%-16s the build failed' "$name:")")
    failed_all=$((failed_all + 1))
    return
  fi
  echo "== $name: testing"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 >"$dir/ctest.log" 2>&1
  # A result line: "12/600 Test  #34: Name ......   Passed    0.12 sec", "***Failed", "***Skipped" ...
  # Each failure's line and the output ctest shows under it go to ctest-failures.log; the counts out.
  local details="$dir/ctest-failures.log" passed failed skipped
  rm -f "$details"
  read -r passed failed skipped < <(awk -v details="$details" '
    function result(line) { return line ~ /^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / }
    result($0) || /^ *Start +[0-9]+: / || /^[0-9]+% tests passed/ { showing = 0 }
    result($0) {
      if ($0 ~ / Passed +[0-9.]+ sec$/) ++passed
      else if ($0 ~ /\*\*\*Skipped/) ++skipped
      else { ++failed; showing = 1; sub(/ \.+ */, " ") }
    }
    showing { print > details }
    END { print passed + 0, failed + 0, skipped + 0 }' "$dir/ctest.log")
  [ -s "$details" ] && cat "$details"
  # Tests that never reported (ctest itself failed) count as one failure.
  if [ $((passed + failed + skipped)) -eq 0 ]; then
    tail -n 20 "$dir/ctest.log"
    failed=1
  fi
  passed_all=$((passed_all + passed)) failed_all=$((failed_all + failed)) skipped_all=$((skipped_all + skipped))
  summary+=("$(printf '%-16s %d passed, %d failed, %d skipped in %d s' "$name:" "$passed" "$failed" "$skipped" \
    $((SECONDS - begun)))")
}

run_suite "normal build" "$root" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIVARA_TESTS=ON -DNIVARA_BENCH=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$root/tools/lsan.supp" \
  run_suite "sanitizers" "$root" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DNIVARA_SANITIZE=ON -DNIVARA_TESTS=ON -DNIVARA_BENCH=OFF
# A short run of the settings fuzzer, built by clang apart from the rest.
CXX=clang++ ASAN_OPTIONS=detect_leaks=1 run_suite "fuzz" "$root/tests/fuzz" "$root/build-fuzz"

echo
echo "== summary ($(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s in all)"
printf '%s\n' "${summary[@]}"
echo "total: $passed_all passed, $failed_all failed, $skipped_all skipped"
[ "$failed_all" -eq 0 ]
