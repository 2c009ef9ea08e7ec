#!/usr/bin/env python3
"""MoxMean and SampleStdDev against numpy's mean and std(ddof=1).

Both sides work on the same million doubles: numpy on an array, the suite's
routines on a one-float-field in-memory dataset holding them (walked with
FindFirst/FindNext, the field looked up on every record, as the routines
are specified), run by bench/probes/StatsWalk. Medians of several runs,
taken in the same run of this script. Usage: stats-vs-numpy.py BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile
import timeit

import numpy

COUNT = 1_000_000
REPEATS = 7
GOALS = {"MoxMean": 10, "SampleStdDev": 5}


def numpy_seconds(function):
    return sorted(timeit.repeat(function, number=1, repeat=REPEATS))[REPEATS // 2]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    values = numpy.random.default_rng(11).uniform(-1e6, 1e6, COUNT)
    baselines = {
        "MoxMean": ("numpy.mean", lambda: numpy.mean(values), numpy.mean(values)),
        "SampleStdDev": ("numpy.std(ddof=1)", lambda: numpy.std(values, ddof=1), numpy.std(values, ddof=1)),
    }
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "values.f64")
        values.astype("<f8").tofile(path)
        probe = os.path.join(build, "bench", "probes", "StatsWalk")
        output = subprocess.run([probe, path, str(REPEATS)], capture_output=True, text=True, check=True).stdout
    print(f"statistics over {COUNT} records / numpy on the same values (medians of {REPEATS}):")
    for line in output.splitlines():
        name, seconds, result = line.split()
        label, run, expected = baselines[name]
        baseline = numpy_seconds(run)
        agree = abs(float(result) - expected) <= 1e-12 * max(1.0, abs(expected))
        print(f"  {name:13} {float(seconds) * 1e3:8.2f} ms / {label:18} {baseline * 1e3:6.2f} ms ="
              f" {float(seconds) / baseline:7.1f}x   (goal <= {GOALS[name]}x; results agree: {agree})")


if __name__ == "__main__":
    main()
