#include "sibling/Moxlyr_rs_descstats.h"

namespace moxlyr {

const vcl::String rsDSNoOfValues = "Number of values";
const vcl::String rsDSMaximum = "Maximum";
const vcl::String rsDSMinimum = "Minimum";
const vcl::String rsDSRange = "Range";
const vcl::String rsDSSum = "Sum";
const vcl::String rsDSSumSQ = "Sum of squares";
const vcl::String rsDSMean = "Mean";
const vcl::String rsDSMode = "Mode";
const vcl::String rsDSNoMode = "Mode: no value occurs more than once";
const vcl::String rsDSMedian = "Median";
const vcl::String rsDSVariance = "Variance";
const vcl::String rsDSStdDev = "Standard deviation";
const vcl::String rsDSNEVariance = "Variance: not enough values";
const vcl::String rsDSNEStdDev = "Standard deviation: not enough values";
const vcl::String rsDSKurtosis = "Kurtosis";
const vcl::String rsDSNEKurtosis = "Kurtosis: at least four values are needed";
const vcl::String rsDSSDKurtosis = "Kurtosis: undefined, the standard deviation is zero";
const vcl::String rsDSSkew = "Skewness";
const vcl::String rsDSNESkew = "Skewness: at least three values are needed";
const vcl::String rsDSSDSkew = "Skewness: undefined, the standard deviation is zero";
const vcl::String rsDSQtr1 = "First quartile";
const vcl::String rsDSQtr3 = "Third quartile";
const vcl::String rsDSIQR = "Interquartile range";
const vcl::String rsDSMeanX = "Mean of X";
const vcl::String rsDSMeanY = "Mean of Y";
const vcl::String rsDSStdDevX = "Standard deviation of X";
const vcl::String rsDSStdDevY = "Standard deviation of Y";
const vcl::String rsDSCovar = "Covariance";
const vcl::String rsDSRegressionLine = "Regression line";
const vcl::String rsDSSSE = "Sum of squared errors";
const vcl::String rsDSCoeffDet = "Coefficient of determination";
const vcl::String rsDSCoeffCor = "Correlation coefficient";
const vcl::String rsDSConfidence = "Confidence level";
const vcl::String rsDSSignificance = "Significance level";
const vcl::String rsDSConfidenceIntervalM = "Confidence interval of the mean";
const vcl::String rsDSConfidenceIntervalV = "Confidence interval of the variance";
const vcl::String rsNullHypothesis = "Null hypothesis";
const vcl::String rsAlternateHypothesis = "Alternative hypothesis";
const vcl::String rsTestStatistic = "Test statistic";
const vcl::String rsPValue = "P-value";
const vcl::String rsRejectionRegion = "Rejection region";
const vcl::String rsRejected = "The null hypothesis is rejected";
const vcl::String rsRejectReason = "The test statistic lies in the rejection region.";
const vcl::String rsNotRejected = "The null hypothesis is not rejected";
const vcl::String rsNotRejectReason = "The test statistic lies outside the rejection region.";

const vcl::String rsDSUndefined = "%s: undefined, %s";
const vcl::String rsDSAllXEqual = "all X values are equal";
const vcl::String rsDSAllYEqual = "all Y values are equal";
const vcl::String rsDSZeroStdDev = "all values are equal, the standard deviation is zero";
const vcl::String rsDSVarPopNotPositive = "the hypothesised variance is not positive";
const vcl::String rsDSConfidenceOutOfRange = "the confidence level is not between 0 and 100";
const vcl::String rsDSNoDecision = "No decision: %s";

}  // namespace moxlyr
