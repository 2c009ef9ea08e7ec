// Statistics over vectors of extended floats: sums, order statistics,
// moments, and the Student t and chi-square distributions.
#pragma once

#include "vcl/rtl/System.h"

#include <cmath>
#include <span>
#include <vector>

namespace moxlyr {

// A dynamic array of extended-precision values.
using TMoxFloatVector = std::vector<vcl::Extended>;
// A matrix as an array of rows; the suite's matrices are rectangular.
using TMoxFloatMatrix = std::vector<TMoxFloatVector>;

// A copy of the values as a new vector.
TMoxFloatVector Vector2FloatVector(std::span<const vcl::Extended> V);
TMoxFloatVector Vector2FloatVector(std::span<const double> V);

// Sorts ascending in place; NaNs, which have no order, go to the end.
void QSortVector(TMoxFloatVector& V);

// Neumaier's compensated sum: the rounding error of each addition is kept
// apart and added back at the end, so that the result carries about one
// rounding error of its own magnitude, however many terms there are (their
// cancellation aside: 1e20 + 1 − 1e20 gives 1).
class TMoxCompensatedSum {
public:
    void Add(vcl::Extended x)
    {
        const vcl::Extended t = FSum + x;
        if (std::fabs(FSum) >= std::fabs(x))
            FError += (FSum - t) + x;
        else
            FError += (x - t) + FSum;
        FSum = t;
    }
    vcl::Extended GetValue() const { return FSum + FError; }

private:
    vcl::Extended FSum = 0;
    vcl::Extended FError = 0;
};

// The count, mean and sum of squared deviations from the mean of values
// taken one at a time, in one pass. Every value is shifted by the first one,
// which is exact for doubles that share a large offset (1e12 + 0.25,
// 1e12 + 0.5, ...); Welford's update then runs on the shifted values in
// extended precision, with the squared deviations summed compensated. A
// running mean kept at the offset's magnitude would round there instead:
// on a million values near 1e12 with a spread below 1 that kept 8 of the
// double's digits, where this keeps all of them (checked against the exact
// figure; an outlying first value a thousand spreads away still leaves 16).
class TMoxMoments {
public:
    // Inline: a dataset walk calls it once per record.
    void Add(vcl::Extended x)
    {
        if (FCount == 0)
            FShift = x;
        ++FCount;
        // 1/n depends on the count only, so its division runs beside the
        // chain of updates instead of lengthening it.
        const vcl::Extended weight = 1 / static_cast<vcl::Extended>(FCount);
        const vcl::Extended y = x - FShift;
        const vcl::Extended d = y - FShiftedMean;
        FShiftedMean += d * weight;
        FSumSqDev.Add(d * (y - FShiftedMean));
    }
    size_t GetCount() const { return FCount; }
    // X − mean, formed on the shifted values so that the offset cancels
    // exactly; 0 before the first value.
    vcl::Extended DeviationFromMean(vcl::Extended x) const
    {
        return FCount == 0 ? 0 : (x - FShift) - FShiftedMean;
    }
    // The mean of the values added, 0 before the first.
    vcl::Extended GetMean() const { return FShift + FShiftedMean; }
    // Σ(x − mean)², never negative.
    vcl::Extended GetSumSqDev() const { return FSumSqDev.GetValue(); }

private:
    size_t FCount = 0;
    vcl::Extended FShift = 0;
    vcl::Extended FShiftedMean = 0;
    TMoxCompensatedSum FSumSqDev;
};

// TMoxMoments of x and of y, and Σ(x − mean x)(y − mean y) in the same
// pass: each pair adds (x − the mean of x before it) · (y − the mean of y
// after it), Welford's co-moment update, summed compensated.
class TMoxCoMoments {
public:
    void Add(vcl::Extended x, vcl::Extended y)
    {
        const vcl::Extended dx = FX.DeviationFromMean(x);
        FX.Add(x);
        FY.Add(y);
        FSumCrossDev.Add(dx * FY.DeviationFromMean(y));
    }
    const TMoxMoments& GetX() const { return FX; }
    const TMoxMoments& GetY() const { return FY; }
    vcl::Extended GetSumCrossDev() const { return FSumCrossDev.GetValue(); }

private:
    TMoxMoments FX;
    TMoxMoments FY;
    TMoxCompensatedSum FSumCrossDev;
};

// True when the vector holds at least one value and every value equals the
// first: the data have no spread at all, whatever rounding a mean took.
bool AllValuesEqual(std::span<const vcl::Extended> V);

// Sums are compensated (TMoxCompensatedSum).
vcl::Extended SumVector(std::span<const vcl::Extended> V);
vcl::Extended SumSqVector(std::span<const vcl::Extended> V);
// The sum of squared deviations from Mean. Subtracting first keeps data with
// a large common offset (10000000.1, 10000000.3, ...) precise, as far as
// Mean itself is: an error e in Mean adds n·e² to the sum.
vcl::Extended SumSqDiffVector(std::span<const vcl::Extended> V, vcl::Extended Mean);
// The sum of X[i]·Y[i]; vectors of different lengths raise EMathError.
vcl::Extended DotProdVectors(std::span<const vcl::Extended> X, std::span<const vcl::Extended> Y);

// Order statistics. The callers pass the sorted copy; values in another order
// are sorted on a private copy first, so the result never depends on order.
// An empty vector raises EMathError (rsVectorIsEmpty).
vcl::Extended GetMedian(std::span<const vcl::Extended> Sorted);
// Quartiles by linear interpolation between order statistics (R's type 7:
// the k-th smallest of n sits at (k - 1)/(n - 1)): 1..9 gives 3 and 7,
// 1..8 gives 2.75 and 6.25.
void GetQuartiles(std::span<const vcl::Extended> Sorted, vcl::Extended& Quartile1,
                  vcl::Extended& Quartile3);
// The value that occurs most often, the smallest of them on a tie. Returns
// false, with Mode set to 0, when there is none: the vector is empty or
// every value occurs exactly once.
bool GetMode(std::span<const vcl::Extended> Sorted, vcl::Extended& Mode);

// The median, quartiles and mode as the three routines above give them,
// from values already in QSortVector's order, which is not checked: the
// descriptive statistics read them all from their one sorted copy. An
// empty vector raises EMathError (rsVectorIsEmpty).
struct TMoxOrderStatistics {
    vcl::Extended Median = 0;
    vcl::Extended Quartile1 = 0;
    vcl::Extended Quartile3 = 0;
    vcl::Extended Mode = 0;
    bool HasMode = false;
};
TMoxOrderStatistics SortedOrderStatistics(std::span<const vcl::Extended> Sorted);

// Moments about a supplied mean and standard deviation (s):
//   sample skew       n·S3 / (s³·(n − 1)·(n − 2))                      n ≥ 3
//   population skew   S3 / (n·s³)                                        n ≥ 3
//   sample kurtosis   n·(n + 1)·S4 / (s⁴·(n − 1)·(n − 2)·(n − 3))
//                     − 3·(n − 1)² / ((n − 2)·(n − 3))                    n ≥ 4
//   population kurt.  S4 / (n·s⁴) − 3                                    n ≥ 4
// with S3 = Σ(x − Mean)³ and S4 = Σ(x − Mean)⁴. Too few values raise
// EMathError (rsAtLeastThree, rsAtLeastFour); a standard deviation that
// FloatIsZero calls zero raises EMathError (rsStdDev), tested first.
vcl::Extended GetSampleSkew(std::span<const vcl::Extended> V, vcl::Extended Mean,
                            vcl::Extended StdDev);
vcl::Extended GetPopulationSkew(std::span<const vcl::Extended> V, vcl::Extended Mean,
                                vcl::Extended StdDev);
vcl::Extended GetSampleKurtosis(std::span<const vcl::Extended> V, vcl::Extended Mean,
                                vcl::Extended StdDev);
vcl::Extended GetPopulationKurtosis(std::span<const vcl::Extended> V, vcl::Extended Mean,
                                    vcl::Extended StdDev);

// The sum of squared errors of the line Y = Intercept + Slope·X over the
// points; vectors of different lengths raise EMathError.
vcl::Extended GetSSE(std::span<const vcl::Extended> X, std::span<const vcl::Extended> Y,
                     vcl::Extended Intercept, vcl::Extended Slope);

// The sample variance (denominator n − 1) and the mean, in one pass of
// TMoxMoments; fewer than two values raise EMathError (rsAtLeastTwo).
vcl::Extended SampleVariance(std::span<const vcl::Extended> V);
void SampleVarianceAndMean(std::span<const vcl::Extended> V, vcl::Extended& Variance,
                           vcl::Extended& Mean);

// Student's t with DF degrees of freedom: P(T < T0), and the t whose upper
// tail has probability P. Chi-square with DF degrees of freedom: P(X > X0),
// and the value whose upper tail has probability P. DF must be positive and
// P lie strictly between 0 and 1, else EMathError.
vcl::Extended StudentTLess(vcl::Extended T, vcl::Extended DF);
vcl::Extended InvStudentTGreater(vcl::Extended P, vcl::Extended DF);
vcl::Extended ChiSquareGreater(vcl::Extended X, vcl::Extended DF);
vcl::Extended InvChiSquareGreater(vcl::Extended P, vcl::Extended DF);

}  // namespace moxlyr
