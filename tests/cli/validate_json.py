#!/usr/bin/env python3
"""Runs nivara-almanac and checks every JSON line it writes against the day schema."""
import json
import os
import subprocess
import sys
import tempfile

import jsonschema

program, schema_file = sys.argv[1], sys.argv[2]
with open(schema_file, encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft7Validator.check_schema(schema)
validator = jsonschema.Draft7Validator(schema)

runs = [
    # Places on both sides of the equator and of Greenwich, polar day and night, zones with half hours.
    ["year", "2024", "--lat", "59.33", "--lon", "18.07", "--zone", "1", "--holidays", "by"],
    ["range", "2023-06-01", "2023-07-31", "--lat", "78°13'N", "--lon", "15°38'E", "--zone", "1"],
    ["range", "2023-12-01", "2024-01-31", "--lat", "-77.85", "--lon", "166.67", "--zone", "12"],
    ["month", "2025-03", "--lat", "-33.87", "--lon", "151.21", "--zone", "10", "--summer"],
    ["month", "1600-01", "--lat", "0", "--lon", "0", "--zone", "0", "--holidays", "none"],
    ["month", "2999-12", "--lat", "47.56", "--lon", "-52.71", "--zone", "-3.5"],
    ["month", "2025-06", "--lat", "40.71", "--lon", "-74.01", "--zone", "auto"],
    # Days of 23 and 25 hours, and a zone by name.
    ["month", "2025-11", "--lat", "40.71", "--lon", "-74.01", "--zone", "auto"],
    ["range", "2026-03-01", "2026-04-15", "--lat", "-31.55", "--lon", "159.08", "--zone", "Australia/Lord_Howe"],
    ["day", "2025-03-01", "--lat", "-18.14", "--lon", "178.44", "--zone", "12"],
    ["now", "--format", "json", "--lat", "19.08", "--lon", "72.88", "--zone", "5.5"],
    # The window's defaults, without a settings file.
    ["month", "2025-02"],
]

failures = 0
checked = 0
with tempfile.TemporaryDirectory() as folder:
    env = dict(os.environ, XDG_CONFIG_HOME=folder, TZ="America/New_York")
    for args in runs:
        result = subprocess.run([program, *args, "--format", "json"] if "--format" not in args else [program, *args],
                                cwd=folder, env=env, capture_output=True, text=True, check=False)
        if result.returncode != 0 or not result.stdout:
            print(f"FAIL {' '.join(args)}: exit {result.returncode}: {result.stderr.strip()}")
            failures += 1
            continue
        for number, line in enumerate(result.stdout.splitlines(), 1):
            checked += 1
            errors = sorted(validator.iter_errors(json.loads(line)), key=str)
            if errors:
                failures += 1
                print(f"FAIL {' '.join(args)}, line {number}: {errors[0].message} at {list(errors[0].path)}")

    # The program itself, through main(): bad input leaves standard output empty and exits with 2.
    for args in (["day", "2025-02-30"], ["range", "2025-03-02", "2025-03-01"], ["--lat", "91", "--lon", "0", "now"]):
        result = subprocess.run([program, *args], cwd=folder, env=env, capture_output=True, text=True, check=False)
        checked += 1
        if result.returncode != 2 or result.stdout or len(result.stderr.splitlines()) != 1:
            failures += 1
            print(f"FAIL {' '.join(args)}: exit {result.returncode}, stdout {result.stdout!r}, stderr {result.stderr!r}")

# The schema must also turn away what the program must never write.
bad = {"date": "2025-03-01", "utc_offset": "+1", "latitude": 91}
if validator.is_valid(bad):
    print("FAIL the schema accepts a malformed day")
    failures += 1

print(f"{checked} JSON days and bad inputs checked")
print(f"{max(checked - failures, 0)} passed, {failures} failed")
sys.exit(1 if failures else 0)
