#!/usr/bin/python3
"""The almanac's iCalendar file in real clients: parsed by python3-icalendar, imported into khal.

calendar_clients.py NIVARA-ALMANAC REAL-SKY-QUARTERS.TSV

Exports 2027 for Stockholm with every kind of event, twice. Checks: the file's lines (CRLF, at
most 75 octets), no parse errors, the same UIDs in both exports; khal imports it into a calendar
of its own (a private configuration and folders), lists every full moon of 2027 within 60 s of
the real sky's instant, and importing the second export again doubles nothing.
"""
import datetime
import os
import subprocess
import sys
import tempfile

import icalendar

almanac, quarters_table = sys.argv[1], sys.argv[2]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def export(folder, name):
    path = os.path.join(folder, name)
    subprocess.run([almanac, "ics", "2027-01-01", "2027-12-31", "--place", "Stockholm", "--zone", "auto",
                    "--holidays", "by", "--events", "phases,fishing,holidays,seasons,moon-times", "-o", path],
                   check=True)
    with open(path, "rb") as f:
        return path, f.read()


def events_of(data):
    calendar = icalendar.Calendar.from_ical(data)
    check(not calendar.errors, "calendar errors: %s" % calendar.errors)
    events = []
    for component in calendar.walk("VEVENT"):
        check(not component.errors, "event errors: %s" % component.errors)
        for required in ("UID", "DTSTAMP", "DTSTART", "SUMMARY"):
            check(required in component, "event without %s: %s" % (required, component.get("UID")))
        events.append(component)
    return events


real_full_moons = []
with open(quarters_table) as table:
    for line in table:
        if line.startswith("2\t2027-"):
            instant = line.split("\t")[1].strip().replace("Z", "+00:00")
            real_full_moons.append(datetime.datetime.fromisoformat(instant))
check(len(real_full_moons) == 12, "the table has %d full moons in 2027" % len(real_full_moons))

with tempfile.TemporaryDirectory() as folder:
    first_path, first = export(folder, "first.ics")
    second_path, second = export(folder, "second.ics")

    lines = first.split(b"\r\n")
    check(lines[-1] == b"", "the file does not end with CRLF")
    check(all(b"\n" not in line and b"\r" not in line for line in lines), "a line end other than CRLF")
    check(all(len(line) <= 75 for line in lines), "a line longer than 75 octets")

    first_events, second_events = events_of(first), events_of(second)
    first_uids = [str(e["UID"]) for e in first_events]
    check(len(set(first_uids)) == len(first_uids), "a UID given twice")
    check(set(first_uids) == {str(e["UID"]) for e in second_events}, "the second export has other UIDs")
    print("%d events, %d octets" % (len(first_events), len(first)))

    full_moons = [e.decoded("DTSTART") for e in first_events if str(e["SUMMARY"]) == "Full Moon"]
    for real in real_full_moons:
        check(any(abs((moon - real).total_seconds()) <= 60 for moon in full_moons),
              "no full moon within 60 s of %s in the file" % real)

    # khal with a configuration, a calendar folder and data of its own.
    home = os.path.join(folder, "home")
    calendar_folder = os.path.join(folder, "calendar")
    os.makedirs(calendar_folder)
    config = os.path.join(folder, "khal.conf")
    with open(config, "w") as f:
        f.write("[calendars]\n[[almanac]]\npath = %s\n[locale]\n"
                "local_timezone = UTC\ndefault_timezone = UTC\n"
                "timeformat = %%H:%%M:%%S\ndateformat = %%Y-%%m-%%d\nlongdateformat = %%Y-%%m-%%d\n"
                "datetimeformat = %%Y-%%m-%%dT%%H:%%M:%%S\nlongdatetimeformat = %%Y-%%m-%%dT%%H:%%M:%%S\n"
                % calendar_folder)
    environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"), TZ="UTC")

    def khal(*arguments):
        result = subprocess.run(["khal", "-c", config] + list(arguments), env=environment,
                                capture_output=True, text=True)
        check(result.returncode == 0, "khal %s: %s" % (" ".join(arguments), result.stderr))
        return result.stdout

    # An event at an instant has no end; khal gives it an hour and so lists one just before
    # midnight under both days: each UID counts once.
    def listed():
        text = khal("list", "--day-format", "", "--format", "{start}\t{title}\t{uid}",
                    "2027-01-01", "2028-01-01")
        return sorted({tuple(line.split("\t")) for line in text.splitlines() if line.strip()})

    khal("import", "--batch", "-a", "almanac", first_path)
    once = listed()
    khal("import", "--batch", "-a", "almanac", second_path)
    twice = listed()
    check(len(once) == len(first_events), "khal lists %d of %d events" % (len(once), len(first_events)))
    check(len(twice) == len(once), "a second import gave %d events instead of %d" % (len(twice), len(once)))

    listed_full_moons = [datetime.datetime.fromisoformat(start).replace(tzinfo=datetime.timezone.utc)
                         for start, title, uid in once if title == "Full Moon"]
    check(len(listed_full_moons) == 12, "khal lists %d full moons in 2027" % len(listed_full_moons))
    for real in real_full_moons:
        nearest = min((abs((moon - real).total_seconds()) for moon in listed_full_moons), default=None)
        check(nearest is not None and nearest <= 60, "khal: no full moon within 60 s of %s" % real)
        if nearest is not None:
            print("full moon %s: %.0f s" % (real.isoformat(), nearest))

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
