#!/usr/bin/env python3
"""Writes distribution_refs.tsv: upper-tail quantiles of Student's t and of
the chi-square distribution, computed with mpmath at 50 significant digits.

Each row gives a distribution, the degrees of freedom, an upper-tail
probability p and the quantile q with P(X > q) = p. The tail functions are
written from their textbook definitions (regularised incomplete beta and gamma
functions); the quantile is found by bracketing on a logarithmic scale and
refining with mpmath's root finder, then checked by putting it back.

Run: python3 tests/data/gen_distribution_refs.py > tests/data/distribution_refs.tsv
"""
import mpmath as mp

mp.mp.dps = 50

DEGREES = [1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 50, 100, 250, 1000]
TAILS = ["1e-10", "1e-8", "1e-6", "1e-4", "0.001", "0.005", "0.01", "0.025",
         "0.05", "0.1", "0.2", "0.25", "0.3", "0.4", "0.5"]


def student_upper(t, df):
    """P(T > t) for t >= 0."""
    df = mp.mpf(df)
    x = df / (df + t * t)
    return mp.betainc(df / 2, mp.mpf(1) / 2, 0, x, regularized=True) / 2


def chisq_upper(x, df):
    """P(X > x) for x >= 0."""
    return mp.gammainc(mp.mpf(df) / 2, x / 2, mp.inf, regularized=True)


def quantile(upper, p, df, lo, hi):
    """The q in [lo, hi] with upper(q, df) = p; upper is decreasing in q."""
    while upper(hi, df) > p:
        hi *= 2
    # Bisection on the logarithm of q narrows the bracket for any scale.
    for _ in range(60):
        mid = mp.sqrt(lo * hi) if lo > 0 else hi / 2
        if upper(mid, df) > p:
            lo = mid
        else:
            hi = mid
    q = mp.findroot(lambda v: upper(v, df) - p, (lo, hi), solver="anderson")
    assert abs(upper(q, df) - p) <= p * mp.mpf("1e-40"), (df, p)
    return q


def main():
    print("# distribution\tdf\tupper_tail_p\tquantile (mpmath, 50 digits; see gen_distribution_refs.py)")
    for df in DEGREES:
        for ptext in TAILS:
            p = mp.mpf(ptext)
            if ptext == "0.5":
                t = mp.mpf(0)  # the median of t is exactly 0
            else:
                t = quantile(student_upper, p, df, mp.mpf("1e-30"), mp.mpf(1))
            print(f"t\t{df}\t{ptext}\t{mp.nstr(t, 30)}")
    for df in DEGREES:
        for ptext in TAILS:
            p = mp.mpf(ptext)
            c = quantile(chisq_upper, p, df, mp.mpf("1e-60"), mp.mpf(df))
            print(f"chi2\t{df}\t{ptext}\t{mp.nstr(c, 30)}")


if __name__ == "__main__":
    main()
