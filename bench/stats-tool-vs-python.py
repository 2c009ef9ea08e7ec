#!/usr/bin/env python3
"""moxlyr-stats against Python with sqlite3 and numpy, and its start-up
against the sqlite3 shell.

1. The descriptive report of a million-row table: moxlyr-stats DB t x,
   beside a Python program that reads the same column with sqlite3 into a
   numpy array and computes the same figures (count, extremes, range, sum,
   sum of squares, mean, mode, median, variance, standard deviation, G1, G2,
   quartiles, IQR) and prints them.
2. Start-up: moxlyr-stats on a three-row table, beside the sqlite3 shell
   computing an aggregate of it.

Every command runs as its own process, the programs alternately, and the
medians are compared. Usage: stats-tool-vs-python.py BUILD_DIR
"""
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

import numpy

ROWS = 1_000_000

PYTHON_REPORT = r'''
import sqlite3, sys
import numpy as np
con = sqlite3.connect(sys.argv[1])
x = np.array(con.execute('SELECT x FROM t').fetchall(), dtype=float).ravel()
n = x.size
s = np.sort(x)
values, counts = np.unique(s, return_counts=True)
mean = x.mean()
d = x - mean
m2, m3, m4 = (d ** 2).mean(), (d ** 3).mean(), (d ** 4).mean()
g1, g2 = m3 / m2 ** 1.5, m4 / m2 ** 2 - 3
q1, median, q3 = np.percentile(s, [25, 50, 75])
for caption, value in [
        ("Number of values", n), ("Maximum", s[-1]), ("Minimum", s[0]), ("Range", s[-1] - s[0]),
        ("Sum", x.sum()), ("Sum of squares", (x * x).sum()), ("Mean", mean),
        ("Mode", values[counts.argmax()] if counts.max() > 1 else None), ("Median", median),
        ("Variance", x.var(ddof=1)), ("Standard deviation", x.std(ddof=1)),
        ("Kurtosis", (n - 1) / ((n - 2) * (n - 3)) * ((n + 1) * g2 + 6)),
        ("Skewness", (n * (n - 1)) ** 0.5 / (n - 2) * g1),
        ("First quartile", q1), ("Third quartile", q3), ("Interquartile range", q3 - q1)]:
    print(f"{caption:20} {value:.6g}" if value is not None else f"{caption}: none")
'''


def make_table(path, rows):
    con = sqlite3.connect(path)
    con.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, x REAL)")
    values = numpy.random.default_rng(5).normal(100, 15, rows).round(3)
    con.executemany("INSERT INTO t (x) VALUES (?)", ((float(v),) for v in values))
    con.commit()
    con.close()


def medians(commands, runs):
    seconds = [[] for _ in commands]
    for _ in range(runs):
        for i, command in enumerate(commands):
            start = time.perf_counter()
            subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            seconds[i].append(time.perf_counter() - start)
    return [statistics.median(s) for s in seconds]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    tool = os.path.join(build, "apps", "moxlyr-stats", "moxlyr-stats")
    with tempfile.TemporaryDirectory() as folder:
        big, tiny = os.path.join(folder, "big.db"), os.path.join(folder, "tiny.db")
        report = os.path.join(folder, "report.py")
        with open(report, "w") as f:
            f.write(PYTHON_REPORT)
        make_table(big, ROWS)
        make_table(tiny, 3)
        ours, python = medians([[tool, big, "t", "x"], [sys.executable, report, big]], 5)
        print(f"descriptive report of {ROWS} rows: moxlyr-stats {ours * 1e3:.0f} ms / Python with sqlite3 and"
              f" numpy {python * 1e3:.0f} ms = {ours / python:.2f}x   (goal <= 0.5x)")
        ours, shell = medians([[tool, tiny, "t", "x"], ["sqlite3", tiny, "SELECT count(x), min(x), max(x),"
                                                         " avg(x) FROM t"]], 40)
        print(f"start-up on a three-row table: moxlyr-stats {ours * 1e3:.2f} ms / sqlite3 shell"
              f" {shell * 1e3:.2f} ms = {ours / shell:.2f}x   (goal <= 1.5x)")


if __name__ == "__main__":
    main()
