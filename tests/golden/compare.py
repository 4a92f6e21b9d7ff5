#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The cable-selector authors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares what cable-calc shows with what the cable-calc of another commit showed.

Usage: tests/golden/compare.py [COMMIT | --old PATH] [--rows N] [--new PATH] [--keep DIR]

COMMIT (default HEAD) is built apart, without the window, in $TMPDIR/cable-golden/<sha>/, or
--old names the cable-calc to compare with; the build of the work tree (build/cli/cable-calc,
built when missing, or --new) is the one compared. Either may be a script that runs the tool
(scripts/windows-check.sh passes one that runs cable-calc.exe under Wine).
Both run the same generated requests (tests/golden/generate.py, N rows, default 320000):
  - cable-calc --csv --trace: the result rows on standard output, the trace on standard error;
  - a single request per option form for the first 400 requests: text output, errors, status;
  - stringing, spans and report for a few requests.
A run that differs is run again once: only a difference that repeats counts.
Prints "identical" with the counts, or the first differences, and exits 1 when anything differs.
"""
import argparse
import csv
import difflib
import hashlib
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
OPTIONS = ["--span", "--sag", "--wind", "--ice", "--family", "--fibres", "--terrain", "--height"]
COLUMNS = ["span", "sag", "wind_region", "ice_region", "family", "fibres", "terrain", "height"]


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def build_commit(commit):
    sha = run(["git", "-C", str(ROOT), "rev-parse", commit], capture_output=True,
              text=True).stdout.strip()
    base = pathlib.Path(tempfile.gettempdir()) / "cable-golden" / sha
    exe = base / "build" / "cli" / "cable-calc"
    if exe.exists():
        return sha, exe
    src = base / "src"
    shutil.rmtree(base, ignore_errors=True)
    src.mkdir(parents=True)
    archive = subprocess.Popen(["git", "-C", str(ROOT), "archive", sha], stdout=subprocess.PIPE)
    run(["tar", "-x", "-C", str(src)], stdin=archive.stdout)
    archive.wait()
    run(["cmake", "-S", str(src), "-B", str(base / "build"), "-DCMAKE_BUILD_TYPE=Release",
         "-DCABLE_BUILD_UI=OFF", "-DCABLE_BUILD_TESTS=OFF"], stdout=subprocess.DEVNULL)
    run(["cmake", "--build", str(base / "build"), "-j", str(os.cpu_count() or 2), "--target",
         "cable-calc"], stdout=subprocess.DEVNULL)
    return sha, exe


def outcome(exe, args, stdin=None):
    p = subprocess.run([str(exe)] + args, input=stdin, capture_output=True)
    return p.returncode, p.stdout, p.stderr


def first_difference(name, old, new):
    a = old.decode("utf-8", "replace").splitlines()
    b = new.decode("utf-8", "replace").splitlines()
    diff = list(difflib.unified_diff(a, b, "old " + name, "new " + name, n=0, lineterm=""))
    return "\n".join(diff[:12])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("commit", nargs="?", default="HEAD")
    ap.add_argument("--rows", type=int, default=320000)
    ap.add_argument("--old", type=pathlib.Path, help="the cable-calc to compare with")
    ap.add_argument("--new", type=pathlib.Path)
    ap.add_argument("--keep", type=pathlib.Path, help="write both outputs to this folder")
    ap.add_argument("--line-design", action="store_true",
                    help="also compare sections, routes and their notes (both tools must have them)")
    a = ap.parse_args()

    if a.old is not None:
        old_label, old_exe = str(a.old), a.old
    else:
        sha, old_exe = build_commit(a.commit)
        old_label = sha[:12]
    new_exe = a.new or ROOT / "build" / "cli" / "cable-calc"
    if a.new is None:
        run(["cmake", "--build", str(ROOT / "build"), "--target", "cable-calc"],
            stdout=subprocess.DEVNULL)
    requests = run([sys.executable, str(ROOT / "tests" / "golden" / "generate.py"),
                    str(a.rows)], capture_output=True).stdout

    failures = []

    def compare(name, args, stdin=None):
        old = outcome(old_exe, args, stdin)
        new = outcome(new_exe, args, stdin)
        if old != new:
            # Once more: a real difference repeats, a hiccup of the machine or of Wine does not.
            old = outcome(old_exe, args, stdin)
            new = outcome(new_exe, args, stdin)
        if a.keep:
            a.keep.mkdir(parents=True, exist_ok=True)
            for tag, o in (("old", old), ("new", new)):
                key = hashlib.sha1(name.encode()).hexdigest()[:10]
                (a.keep / f"{key}.{tag}.out").write_bytes(o[1])
                (a.keep / f"{key}.{tag}.err").write_bytes(o[2])
        for part, label in ((0, "exit status"), (1, "standard output"), (2, "standard error")):
            if old[part] != new[part]:
                detail = (f"{old[part]} -> {new[part]}" if part == 0 else
                          first_difference(name, old[part], new[part]))
                failures.append(f"{name}: {label} differs\n{detail}")
                return
        return old

    batch = compare("--csv --trace", ["--csv", "-", "--trace"], requests)
    rows = requests.count(b"\n") - 1

    single = 0
    reader = csv.DictReader(requests.decode("utf-8").splitlines())
    for number, request in enumerate(reader):
        if number >= 400:
            break
        args = [f"{o}={request[c]}" for o, c in zip(OPTIONS, COLUMNS)]
        compare(f"request {number + 1}", args + (["--trace"] if number % 2 else []))
        single += 1

    commands = 0
    with tempfile.TemporaryDirectory() as tmp:
        for family in ["АКСа", "АКСб", "АКМа", "АКМб", "БКМа", "БКМб"]:
            base = ["--family=" + family, "--span=120", "--ice=3", "--wind=4", "--fibres=40"]
            compare(f"stringing {family}", ["stringing"] + base)
            compare(f"stringing csv {family}", ["stringing", "--csv-out", "--step=2.5"] + base)
            compare(f"spans {family}", ["spans"] + base)
            for tag in ("old", "new"):
                exe = old_exe if tag == "old" else new_exe
                outcome(exe, ["report", "--out", f"{tmp}/{tag}.html"] + base)
            old_html = pathlib.Path(f"{tmp}/old.html").read_bytes()
            new_html = pathlib.Path(f"{tmp}/new.html").read_bytes()
            if old_html != new_html:
                failures.append(first_difference(f"report {family}", old_html, new_html))
            commands += 4

    if a.line_design:
        examples = ROOT / "examples"
        route = [str(examples / "route.csv"), "--profile", str(examples / "ground.csv")]
        with tempfile.TemporaryDirectory() as tmp:
            for family in ["АКСа", "АКСб", "АКМа", "АКМб", "БКМа", "БКМб"]:
                base = ["--family=" + family, "--ice=3", "--wind=4", "--fibres=40"]
                spans = ["--spans=80,95,110,70,150,30", "--height=12", "--clearance=6"]
                compare(f"section {family}", ["section", "--supports-csv=-"] + spans + base)
                compare(f"section csv {family}", ["section", "--csv-out"] + spans + base)
                compare(f"route {family}", ["route", "--supports-csv=-", "--clearance=5"] + route + base)
                compare(f"route csv {family}", ["route", "--csv-out", "--clearance=5"] + route + base)
                for what, args in (("section", spans), ("route", ["--route"] + route)):
                    for tag in ("old", "new"):
                        exe = old_exe if tag == "old" else new_exe
                        outcome(exe, ["report", "--out", f"{tmp}/{tag}.html"] + args + base)
                    old_html = pathlib.Path(f"{tmp}/old.html").read_bytes()
                    new_html = pathlib.Path(f"{tmp}/new.html").read_bytes()
                    if old_html != new_html:
                        failures.append(first_difference(f"report {what} {family}", old_html,
                                                         new_html))
                commands += 6

    print(f"compared with {old_label}: {rows} batch rows with their trace, {single} single "
          f"requests, {commands} subcommand runs")
    if failures:
        print(f"{len(failures)} differ:")
        for f in failures[:20]:
            print(f)
        return 1
    print("identical")
    return 0


if __name__ == "__main__":
    sys.exit(main())
