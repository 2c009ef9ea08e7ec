// The figures the tool adds to the components' reports: the regression's
// coefficient table, and the tests' degrees of freedom and one-sided
// bounds. Definitions in docs/moxlyr-stats.md.
#pragma once

#include "sibling/MoxTypes.h"

#include <cstdint>
#include <optional>

namespace moxlyr::stats {

// An estimate with its standard error, t = estimate / standard error, the
// two-sided P value of t on the residual degrees of freedom, and its
// confidence interval. T and PValue are unset when the standard error is 0
// (every point on the line).
struct TCoefficient {
    long double Estimate = 0;
    long double StdError = 0;
    std::optional<long double> T;
    std::optional<long double> PValue;
    long double Low = 0, High = 0;
};

struct TRegressionTable {
    int64_t ResidualDF = 0;         // n − 2
    long double ResidualStdError;   // √(SSE / (n − 2))
    TCoefficient Intercept, Slope;
    // With the coefficient of determination (unset when all Y are equal):
    // 1 − (1 − R²)(n − 1)/(n − 2), and F = t² of the slope on 1 and n − 2
    // degrees of freedom, whose P value is the slope's.
    std::optional<long double> AdjustedRSquared;
    std::optional<long double> F;
};

// The table of the least-squares line Y = Intercept + Slope·X through N
// points with the given mean and sample standard deviation of X, sum of
// squared errors and coefficient of determination; intervals at Confidence
// percent. None for fewer than three points or X without spread.
std::optional<TRegressionTable> RegressionTable(int64_t N, long double Intercept, long double Slope,
                                                long double SSE, long double MeanX, long double StdDevX,
                                                std::optional<long double> RSquared, long double Confidence);

// A one-sided confidence bound: a lower bound for the alternative
// "greater", an upper one for "less"; none for "not equal".
struct TOneSidedBound {
    bool Upper = false;
    long double Value = 0;
};

// The t test of a mean over N values: the standard error of the mean and
// the bound at Confidence percent.
long double StdErrorOfMean(long double StdDev, int64_t N);
std::optional<TOneSidedBound> MeanBound(TMoxAltHypType Alternative, long double Mean, long double StdDev, int64_t N,
                                        long double Confidence);
// The chi-square test of a variance over N values.
std::optional<TOneSidedBound> VarianceBound(TMoxAltHypType Alternative, long double Variance, int64_t N,
                                            long double Confidence);

}  // namespace moxlyr::stats
