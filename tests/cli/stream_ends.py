#!/usr/bin/env python3
"""Runs a 1,000-year range of nivara-almanac and ends it the two ways a user does: a reader that
stops after the first line (| head -1) and Ctrl-C. Each must end the program at once, silently."""
import os
import signal
import subprocess
import sys
import tempfile
import time

program = sys.argv[1]
args = [program, "range", "2000-01-01", "2999-12-31", "--lat", "59.33", "--lon", "18.07", "--zone", "Europe/Stockholm",
        "--format", "json"]
failures = 0
with tempfile.TemporaryDirectory() as folder:
    env = dict(os.environ, XDG_CONFIG_HOME=folder)

    # A closed pipe: the first line comes, then the reader goes away.
    child = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    first = child.stdout.readline()
    child.stdout.close()
    try:
        child.wait(timeout=5)
    except subprocess.TimeoutExpired:
        child.kill()
        print("FAIL a closed pipe did not end the range")
        failures += 1
    errors = child.stderr.read()
    if not first.startswith(b'{"date":"2000-01-01"') or errors:
        print(f"FAIL closed pipe: first line {first[:40]!r}, error text {errors!r}")
        failures += 1

    # Ctrl-C once the days are flowing.
    child = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    child.stdout.readline()
    child.send_signal(signal.SIGINT)
    start = time.monotonic()
    child.stdout.read()
    try:
        child.wait(timeout=5)
    except subprocess.TimeoutExpired:
        child.kill()
    errors = child.stderr.read()
    if child.returncode != -signal.SIGINT or errors or time.monotonic() - start > 2:
        print(f"FAIL Ctrl-C: status {child.returncode}, error text {errors!r}")
        failures += 1

print(f"{2 - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
