// Statistics of one numeric field over the records of a dataset: means,
// variances, standard deviations, skew and kurtosis. Every routine walks the
// dataset afresh with FindFirst/FindNext (so the dataset's record filter
// applies), accumulates in extended precision and returns a double.
#pragma once

#include "vcl/data/DB.h"

namespace moxlyr {

// The open dataset of DataSource, as every statistics routine and component
// needs it. Raises EDatabaseError when DataSource is nil or has no dataset
// (naming what is missing, prefixed with Component's name, or with the data
// source's for a missing dataset), or when the dataset is closed (the
// platform's closed-dataset error).
vcl::TDataSet* StatsDataSet(vcl::TDataSource* DataSource, const vcl::TComponent* Component = nullptr);

// The routines take the data source, the field's name and, last,
// KeepPosition: when true the current record is bookmarked before the walk
// and made current again afterwards (also when the walk raised); when false
// the dataset stays on the last record visited. A null value counts as a
// record and contributes the field's float value for null (0). Too few
// records raise EMathError with rsAtLeastOne ... rsAtLeastFour.

// Σx / n.
double MoxMean(vcl::TDataSource* DataSource, const vcl::String& FieldName, bool KeepPosition);
// (Πx)^(1/n); every value must pass FloatIsPositive, else EMathError
// (rsVectorNotPos) at that record. The product keeps its binary exponent
// apart, so thousands of records neither overflow nor underflow it.
double GeometricMean(vcl::TDataSource* DataSource, const vcl::String& FieldName, bool KeepPosition);
// n / Σ(1/x), with the positive test of GeometricMean.
double HarmonicMean(vcl::TDataSource* DataSource, const vcl::String& FieldName, bool KeepPosition);
// √(Σx²): the root of the plain sum of squares, not divided by n.
double RootMeanSquare(vcl::TDataSource* DataSource, const vcl::String& FieldName, bool KeepPosition);
// Σ|x − Mean| / n about the supplied mean.
double MeanDeviation(vcl::TDataSource* DataSource, const vcl::String& FieldName, double Mean,
                     bool KeepPosition);

// Variances divide the sum of squared deviations from the mean by n − 1
// (sample, two values at least) or n (population). The sum is formed in one
// pass by TMoxMoments (values shifted by the first one, Welford's update in
// extended precision, compensated): a million values sharing an offset near
// 1e12 keep every digit of the double result, and it is never negative.
double SampleVariance(vcl::TDataSource* DataSource, const vcl::String& FieldName, bool KeepPosition);
double PopulationVariance(vcl::TDataSource* DataSource, const vcl::String& FieldName, bool KeepPosition);
double SampleStdDev(vcl::TDataSource* DataSource, const vcl::String& FieldName, bool KeepPosition);
double PopulationStdDev(vcl::TDataSource* DataSource, const vcl::String& FieldName, bool KeepPosition);
// The variance (or standard deviation) and Σx / n from one walk.
void SampleVarianceAndMean(vcl::TDataSource* DataSource, const vcl::String& FieldName, double& Variance,
                           double& Mean, bool KeepPosition);
void PopulationVarianceAndMean(vcl::TDataSource* DataSource, const vcl::String& FieldName,
                               double& Variance, double& Mean, bool KeepPosition);
void SampleStdDevAndMean(vcl::TDataSource* DataSource, const vcl::String& FieldName, double& StdDev,
                         double& Mean, bool KeepPosition);
void PopulationStdDevAndMean(vcl::TDataSource* DataSource, const vcl::String& FieldName, double& StdDev,
                             double& Mean, bool KeepPosition);

// Skew and kurtosis about the supplied mean and standard deviation s, with
// S3 = Σ(x − Mean)³ and S4 = Σ(x − Mean)⁴:
//   sample skew       n·S3 / (s³·(n − 1)·(n − 2))                          n ≥ 3
//   population skew   S3 / (n·s³)                                            n ≥ 3
//   sample kurtosis   n·(n + 1)·S4 / (s⁴·(n − 1)·(n − 2)·(n − 3))
//                     − 3·(n − 1)² / ((n − 2)·(n − 3))                        n ≥ 4
//   population kurt.  S4 / (n·s⁴) − 3                                        n ≥ 4
// A StdDev that FloatIsZero calls zero raises EMathError (rsStdDev) before
// the data source or its dataset is looked at (so also for a closed one).
double GetSampleSkew(vcl::TDataSource* DataSource, const vcl::String& FieldName, double Mean, double StdDev,
                     bool KeepPosition);
double GetPopulationSkew(vcl::TDataSource* DataSource, const vcl::String& FieldName, double Mean,
                         double StdDev, bool KeepPosition);
double GetSampleKurtosis(vcl::TDataSource* DataSource, const vcl::String& FieldName, double Mean,
                         double StdDev, bool KeepPosition);
double GetPopulationKurtosis(vcl::TDataSource* DataSource, const vcl::String& FieldName, double Mean,
                             double StdDev, bool KeepPosition);

}  // namespace moxlyr
