#!/usr/bin/env python3
"""TMoxDBDescStats.RefreshStats against numpy and scipy computing the same figures.

Both sides work on the same million doubles (amounts with two decimals, so
that some repeat and there is a mode): numpy and scipy on an array, the
component on a one-float-field in-memory dataset holding them, which it
walks and reads on every refresh, run by bench/probes/DescStatsRefresh. The
figures are count, extremes, sum, sum of squares, mean, median, mode,
sample variance and standard deviation, skew, kurtosis and the quartiles;
the script checks that both sides agree on each. Medians of several runs,
taken in the same run of this script. Usage: descstats-vs-numpy.py BUILD_DIR
"""
import math
import os
import subprocess
import sys
import tempfile
import timeit

import numpy
import scipy.stats

COUNT = 1_000_000
REPEATS = 7
GOAL = 0.7


def numpy_figures(v):
    n = v.size
    total = v.sum()
    variance = v.var(ddof=1)
    mode = scipy.stats.mode(v, keepdims=False)
    q1, q3 = numpy.percentile(v, [25, 75])
    return {
        "count": n, "minimum": v.min(), "maximum": v.max(), "sum": total, "sumsq": numpy.dot(v, v),
        "mean": total / n, "median": numpy.median(v), "mode": mode.mode if mode.count > 1 else 0.0,
        "variance": variance, "stddev": math.sqrt(variance),
        "skew": scipy.stats.skew(v, bias=False), "kurtosis": scipy.stats.kurtosis(v, bias=False),
        "quartile1": q1, "quartile3": q3,
    }


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    values = numpy.round(numpy.random.default_rng(11).uniform(-1e6, 1e6, COUNT), 2)
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "values.f64")
        values.astype("<f8").tofile(path)
        probe = os.path.join(build, "bench", "probes", "DescStatsRefresh")
        output = subprocess.run([probe, path, str(REPEATS)], capture_output=True, text=True, check=True).stdout
    baseline = sorted(timeit.repeat(lambda: numpy_figures(values), number=1, repeat=REPEATS))[REPEATS // 2]
    expected = numpy_figures(values)
    lines = output.splitlines()
    seconds = float(lines[0].split()[1])
    disagree = []
    for line in lines[1:]:
        name, value = line.split()
        want = float(expected[name])
        # The component sums in extended precision; numpy's pairwise sums
        # of doubles differ from it in the last digits.
        if abs(float(value) - want) > 1e-9 * max(1.0, abs(want)):
            disagree.append(f"{name} {value} against {want!r}")
    print(f"TMoxDBDescStats.RefreshStats over {COUNT} records / numpy+scipy on the same values"
          f" (medians of {REPEATS}):")
    print(f"  RefreshStats {seconds * 1e3:8.2f} ms / numpy+scipy {baseline * 1e3:8.2f} ms ="
          f" {seconds / baseline:5.2f}x   (goal <= {GOAL}x; figures agree: {not disagree})")
    for d in disagree:
        print(f"    differs: {d}")


if __name__ == "__main__":
    main()
