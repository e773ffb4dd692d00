#!/usr/bin/env python3
"""A 1,000-year range of nivara-almanac as it streams: the time to its first line, the whole run's
time and its peak resident memory, beside one day of the same command (the anchor) in the same run.

    bench/range-stream.py [path/to/build]
"""
import os
import subprocess
import sys
import tempfile
import time

build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "build"))
program = os.path.join(build, "cli", "nivara-almanac")
place = ["--lat", "59.33", "--lon", "18.07", "--zone", "Europe/Stockholm", "--format", "json"]


def run(args):
    """Seconds to the first line, seconds to the end, peak resident memory in kB and lines."""
    start = time.monotonic()
    # GNU time reports the peak of the program alone (a child forked from Python would count Python's).
    child = subprocess.Popen(["/usr/bin/time", "-f", "%M", program, *args, *place], stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env)
    first = child.stdout.readline()
    first_line = time.monotonic() - start
    lines = 1 if first else 0
    for _ in child.stdout:
        lines += 1
    errors = child.stderr.read().decode().splitlines()
    if child.wait() != 0:
        sys.exit(f"{program} {' '.join(args)}: exit {child.returncode}: {errors}")
    return first_line, time.monotonic() - start, int(errors[-1]), lines


with tempfile.TemporaryDirectory() as config:
    env = dict(os.environ, XDG_CONFIG_HOME=config)
    day = run(["day", "2025-03-01"])
    years = run(["range", "2000-01-01", "2999-12-31"])

print("| what | measured | goal |")
print("|---|---|---|")
print(f"| 1,000-year range ({years[3]} days): first line | {years[0] * 1000:.1f} ms, "
      f"{years[0] / day[1]:.2f}x the whole one-day command ({day[1] * 1000:.1f} ms) | <= 100 ms |")
print(f"| 1,000-year range: peak resident memory | {years[2] / 1024:.1f} MB, "
      f"{years[2] / day[2]:.2f}x the one-day command's ({day[2] / 1024:.1f} MB) | <= 10 MB |")
print(f"| 1,000-year range: the whole run | {years[1]:.1f} s ({years[1] / years[3] * 1e6:.0f} us a day) | |")
