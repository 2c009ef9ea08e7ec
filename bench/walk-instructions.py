#!/usr/bin/env python3
"""Instructions per record of a FindNext walk, counted by callgrind.

Runs bench/probes/DataSetWalk (FindFirst/FindNext over an in-memory dataset
with a data source and a field data link attached, one float field read by
name per record) under callgrind twice: once counting the whole walk, once
counting FindNext alone. Instruction counts do not depend on the machine's
load, so they are taken as they are. Usage: walk-instructions.py BUILD_DIR
"""
import os
import re
import subprocess
import sys
import tempfile

RECORDS = 50_000
GOAL = 150


def instructions(probe, function):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        run = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
             f"--toggle-collect={function}", probe, str(RECORDS)],
            capture_output=True, text=True, check=True)
        with open(out) as f:
            total = next(int(line.split()[1]) for line in f if line.startswith(("summary:", "totals:")))
    return total, run.stdout.strip()


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    probe = os.path.join(build, "bench", "probes", "DataSetWalk")
    walk, output = instructions(probe, "MoxlyrBenchWalk")
    find_next, _ = instructions(probe, "vcl::TDataSet::FindNext()")
    allocations = re.search(r"allocations per record ([0-9.]+)", output).group(1)
    print(f"FindNext walk of {RECORDS} records (callgrind):")
    print(f"  instructions per record, whole walk (FindNext, FieldByName, GetAsFloat): {walk / RECORDS:7.0f}")
    print(f"  instructions per record, FindNext alone:                                 {find_next / RECORDS:7.0f}"
          f"   (goal <= {GOAL})")
    print(f"  allocations per record:                                                  {float(allocations):7.3f}")


if __name__ == "__main__":
    main()
