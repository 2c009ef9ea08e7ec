// Captions of the statistics reports: descriptive statistics, linear regression and hypothesis tests.
#pragma once

#include "vcl/rtl/System.h"

namespace moxlyr {

extern const vcl::String rsDSNoOfValues;
extern const vcl::String rsDSMaximum;
extern const vcl::String rsDSMinimum;
extern const vcl::String rsDSRange;
extern const vcl::String rsDSSum;
extern const vcl::String rsDSSumSQ;
extern const vcl::String rsDSMean;
extern const vcl::String rsDSMode;
extern const vcl::String rsDSNoMode;
extern const vcl::String rsDSMedian;
extern const vcl::String rsDSVariance;
extern const vcl::String rsDSStdDev;
extern const vcl::String rsDSNEVariance;
extern const vcl::String rsDSNEStdDev;
extern const vcl::String rsDSKurtosis;
extern const vcl::String rsDSNEKurtosis;
extern const vcl::String rsDSSDKurtosis;
extern const vcl::String rsDSSkew;
extern const vcl::String rsDSNESkew;
extern const vcl::String rsDSSDSkew;
extern const vcl::String rsDSQtr1;
extern const vcl::String rsDSQtr3;
extern const vcl::String rsDSIQR;
extern const vcl::String rsDSMeanX;
extern const vcl::String rsDSMeanY;
extern const vcl::String rsDSStdDevX;
extern const vcl::String rsDSStdDevY;
extern const vcl::String rsDSCovar;
extern const vcl::String rsDSRegressionLine;
extern const vcl::String rsDSSSE;
extern const vcl::String rsDSCoeffDet;
extern const vcl::String rsDSCoeffCor;
extern const vcl::String rsDSConfidence;
extern const vcl::String rsDSSignificance;
extern const vcl::String rsDSConfidenceIntervalM;
extern const vcl::String rsDSConfidenceIntervalV;
extern const vcl::String rsNullHypothesis;
extern const vcl::String rsAlternateHypothesis;
extern const vcl::String rsTestStatistic;
extern const vcl::String rsPValue;
extern const vcl::String rsRejectionRegion;
extern const vcl::String rsRejected;
extern const vcl::String rsRejectReason;
extern const vcl::String rsNotRejected;
extern const vcl::String rsNotRejectReason;

// "%s: undefined, %s": a report line for a figure that the data do not
// define, with its caption and the reason.
extern const vcl::String rsDSUndefined;
// Why a regression figure is undefined: "all X values are equal" (no line
// can be fitted), "all Y values are equal" (no correlation).
extern const vcl::String rsDSAllXEqual;
extern const vcl::String rsDSAllYEqual;
// Why a test figure is undefined: all values equal (the t statistic divides
// by a zero standard deviation), a hypothesised variance that is not
// positive, or a confidence level outside 0 to 100 (no quantile exists).
extern const vcl::String rsDSZeroStdDev;
extern const vcl::String rsDSVarPopNotPositive;
extern const vcl::String rsDSConfidenceOutOfRange;
// "No decision: %s", with one of the reasons above.
extern const vcl::String rsDSNoDecision;

}  // namespace moxlyr
