#!/usr/bin/env python3
"""Instructions per typed key in a float edit that regroups while typing, counted by callgrind.

Runs bench/probes/TypedKey (a bound float edit with live thousands
grouping on a shown form, each key through the message loop and the
repaint) under callgrind with two numbers of keys and divides the
difference of the counts by the difference of the keys, so that what
happens once (fonts opened, first glyphs rendered, the form shown) drops
out. Instruction counts do not depend on the machine's load, so they are
taken as they are. Usage: key-instructions.py BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile

FEW, MANY = 100, 600
GOAL = 30_000
SHOWN = "-1,234,567.8"


def instructions(probe, keys):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
             "--toggle-collect=MoxlyrBenchTypeKeys", probe, str(keys)],
            capture_output=True, text=True, check=True)
        with open(out) as f:
            total = next(int(line.split()[1]) for line in f if line.startswith(("summary:", "totals:")))
    typed, shown = run.stdout.split()[1], run.stdout.split()[3]
    return total, int(typed), shown


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    probe = os.path.join(build, "bench", "probes", "TypedKey")
    few, few_keys, _ = instructions(probe, FEW)
    many, many_keys, shown = instructions(probe, MANY)
    print("typing into a float edit with live grouping (callgrind):")
    print(f"  instructions per typed key: {(many - few) / (many_keys - few_keys):9.0f}   (goal <= {GOAL};"
          f" the edit shows {shown}: {shown == SHOWN})")


if __name__ == "__main__":
    main()
