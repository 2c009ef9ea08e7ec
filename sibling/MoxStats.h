// Statistics over vectors of extended floats: sums, order statistics,
// moments, and the Student t and chi-square distributions.
#pragma once

#include "vcl/rtl/System.h"

#include <span>
#include <vector>

namespace moxlyr {

// A dynamic array of extended-precision values.
using TMoxFloatVector = std::vector<vcl::Extended>;

// A copy of the values as a new vector.
TMoxFloatVector Vector2FloatVector(std::span<const vcl::Extended> V);
TMoxFloatVector Vector2FloatVector(std::span<const double> V);

// Sorts ascending in place; NaNs, which have no order, go to the end.
void QSortVector(TMoxFloatVector& V);

// Sums are compensated (Neumaier), so that many values of mixed magnitude
// lose no more than the last digit of the result.
vcl::Extended SumVector(std::span<const vcl::Extended> V);
vcl::Extended SumSqVector(std::span<const vcl::Extended> V);
// The sum of squared deviations from Mean. Subtracting first keeps data with
// a large common offset (10000000.1, 10000000.3, ...) at full precision.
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

// The sample variance (denominator n − 1), by two passes; fewer than two
// values raise EMathError (rsAtLeastTwo).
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
