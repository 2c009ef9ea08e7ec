#include "Inference.h"

#include "sibling/MoxStats.h"

#include <cmath>

namespace moxlyr::stats {

namespace {

long double Significance(long double Confidence) { return 1 - Confidence / 100; }

TCoefficient Coefficient(long double Estimate, long double StdError, long double Quantile, int64_t DF)
{
    TCoefficient c;
    c.Estimate = Estimate;
    c.StdError = StdError;
    c.Low = Estimate - Quantile * StdError;
    c.High = Estimate + Quantile * StdError;
    if (StdError > 0) {
        c.T = Estimate / StdError;
        c.PValue = 2 * StudentTLess(-std::fabs(*c.T), static_cast<long double>(DF));
    }
    return c;
}

}  // namespace

std::optional<TRegressionTable> RegressionTable(int64_t N, long double Intercept, long double Slope,
                                                long double SSE, long double MeanX, long double StdDevX,
                                                std::optional<long double> RSquared, long double Confidence)
{
    if (N < 3 || !(StdDevX > 0))
        return std::nullopt;
    TRegressionTable table;
    table.ResidualDF = N - 2;
    const long double df = static_cast<long double>(table.ResidualDF);
    const long double n = static_cast<long double>(N);
    const long double sxx = StdDevX * StdDevX * (n - 1);
    const long double variance = SSE / df;
    table.ResidualStdError = std::sqrt(variance);
    const long double quantile = InvStudentTGreater(Significance(Confidence) / 2, df);
    table.Slope = Coefficient(Slope, std::sqrt(variance / sxx), quantile, table.ResidualDF);
    table.Intercept =
        Coefficient(Intercept, std::sqrt(variance * (1 / n + MeanX * MeanX / sxx)), quantile, table.ResidualDF);
    if (RSquared) {
        table.AdjustedRSquared = 1 - (1 - *RSquared) * (n - 1) / df;
        if (table.Slope.T)
            table.F = *table.Slope.T * *table.Slope.T;
    }
    return table;
}

long double StdErrorOfMean(long double StdDev, int64_t N) { return StdDev / std::sqrt(static_cast<long double>(N)); }

std::optional<TOneSidedBound> MeanBound(TMoxAltHypType Alternative, long double Mean, long double StdDev, int64_t N,
                                        long double Confidence)
{
    if (Alternative == ahtNotEqual || N < 2)
        return std::nullopt;
    const long double t = InvStudentTGreater(Significance(Confidence), static_cast<long double>(N - 1));
    const long double margin = t * StdErrorOfMean(StdDev, N);
    if (Alternative == ahtLess)
        return TOneSidedBound{true, Mean + margin};
    return TOneSidedBound{false, Mean - margin};
}

std::optional<TOneSidedBound> VarianceBound(TMoxAltHypType Alternative, long double Variance, int64_t N,
                                            long double Confidence)
{
    if (Alternative == ahtNotEqual || N < 2)
        return std::nullopt;
    const long double df = static_cast<long double>(N - 1);
    const long double alpha = Significance(Confidence);
    if (Alternative == ahtLess)
        return TOneSidedBound{true, df * Variance / InvChiSquareGreater(1 - alpha, df)};
    return TOneSidedBound{false, df * Variance / InvChiSquareGreater(alpha, df)};
}

}  // namespace moxlyr::stats
