#!/usr/bin/env bash
# Compares each reference table kept here with the shared copy beside the checkout.
# Exit 77 (skipped) when that folder is absent: a clone alone has only these copies.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
shared="$here/../../../shared/testdata"
[ -d "$shared" ] || { echo "no shared reference folder beside the checkout; skipped"; exit 77; }
status=0
for table in "$shared"/*.tsv; do
  name="$(basename "$table")"
  if [ ! -f "$here/$name" ]; then
    echo "missing here: tests/data/$name"; status=1
  elif ! cmp -s "$table" "$here/$name"; then
    echo "out of step with the shared copy: tests/data/$name"; status=1
  fi
done
exit "$status"
