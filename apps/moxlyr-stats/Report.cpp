#include "Report.h"

#include "ColumnDataSet.h"
#include "Inference.h"

#include "db/MoxLyrDbDescStats.h"
#include "db/MoxLyrDbHypAnal.h"
#include "db/MoxLyrDbLinReg.h"
#include "sibling/Moxlyr_rs_descstats.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>

namespace moxlyr::stats {

namespace {

using vcl::String;

// The operator of each alternative as the reports write it, by ordinal.
const char* const kAlternativeName[] = {"less", "greater", "not-equal"};
const char* const kOperatorText[] = {"< ", "> ", "<> "};
const char* const kTRegion[] = {"t < ", "t > ", "abs (t) > "};

// The rows as a dataset behind a data source, for a component to walk;
// each record the walk visits moves the progress line.
class TRowsData {
public:
    TRowsData(const TReportRows& Rows, TProgressLine& Progress, const std::string& Label)
        : FProgress(Progress)
    {
        FDataSet = new TColumnDataSet(FRoot.get(), Rows.Columns);
        FDataSet->Open();
        FSource = new vcl::TDataSource(FRoot.get());
        FSource->SetDataSet(FDataSet);
        Progress.Start(Label, FDataSet->GetRecordCount());
        FDataSet->SetAfterScroll([&Progress](vcl::TDataSet*) { Progress.Step(); });
    }
    ~TRowsData() { FProgress.Finish(); }
    TRowsData(const TRowsData&) = delete;
    TRowsData& operator=(const TRowsData&) = delete;

    vcl::TComponent* Owner() const { return FRoot.get(); }
    vcl::TDataSource* Source() const { return FSource; }

private:
    TProgressLine& FProgress;
    vcl::Owned<vcl::TComponent> FRoot{new vcl::TComponent(nullptr)};
    TColumnDataSet* FDataSet = nullptr;
    vcl::TDataSource* FSource = nullptr;
};

// Fills a report from the lines of a component's report: a figure the
// component shows on a line of its own is defined exactly when that line
// has a value, and that value can be printed again in any style.
class TReportMaker {
public:
    TReportMaker(TReport& Report, vcl::TStringList* Lines) : FReport(Report)
    {
        const vcl::Owned<vcl::TStringList> owned(Lines);
        for (int32_t i = 0; i < Lines->GetCount(); ++i)
            FReport.ComponentLines.push_back((*Lines)[i]);
    }

    bool HasLine(const String& Line) const
    {
        return std::find(FReport.ComponentLines.begin(), FReport.ComponentLines.end(), Line)
               != FReport.ComponentLines.end();
    }
    bool HasValue(const String& Caption) const
    {
        const String prefix = Caption + "\t";
        return std::any_of(FReport.ComponentLines.begin(), FReport.ComponentLines.end(),
                           [&](const String& line) { return line.rfind(prefix, 0) == 0; });
    }

    void Figure(const std::string& Name, TFigureValue Value) { FReport.Figures.push_back({Name, std::move(Value)}); }
    void FigureOf(const std::string& Name, const String& Caption, TFigureValue Value)
    {
        Figure(Name, HasValue(Caption) ? std::move(Value) : TFigureValue());
    }
    void Restyle(const String& Caption, TTextValue Value) { FReport.Restyled[Caption] = std::move(Value); }
    // A figure shown as the value of the component's line Caption.
    void Number(const std::string& Name, const String& Caption, long double Value)
    {
        FigureOf(Name, Caption, Value);
        Restyle(Caption, [Value](const TNumberStyle& Style) { return Style(Value); });
    }
    void Interval(const std::string& Name, const String& Caption, long double Low, long double High)
    {
        FigureOf(Name, Caption, TInterval{Low, High});
        Restyle(Caption, [Low, High](const TNumberStyle& Style) { return "[" + Style(Low) + ", " + Style(High) + "]"; });
    }
    void Percent(const std::string& Name, const String& Caption, long double Value)
    {
        FigureOf(Name, Caption, Value);
        Restyle(Caption, [Value](const TNumberStyle& Style) { return Style(Value) + "%"; });
    }
    // The decision lines of the tests: defined when either is there.
    void Decision()
    {
        const bool rejected = HasLine(rsRejected);
        Figure("rejected", rejected || HasLine(rsNotRejected) ? TFigureValue(rejected) : TFigureValue());
    }

    void Line(const std::string& Caption, TTextValue Value) { FReport.ToolLines.push_back({Caption, std::move(Value)}); }
    void Count(const std::string& Caption, int64_t Value)
    {
        Line(Caption, [Value](const TNumberStyle&) { return std::to_string(Value); });
    }
    void Note(const std::string& Sentence) { FReport.Notes.push_back(Sentence); }

private:
    TReport& FReport;
};

uint8_t ComponentDecimals(const TStatsOptions& Options)
{
    return static_cast<uint8_t>(Options.Decimals.value_or(TMoxDBDescStats::DefaultDecimalPlaces));
}

void Describe(TReport& Report, const TRowsData& Data, const TStatsOptions& Options)
{
    auto* stats = new TMoxDBDescStats(Data.Owner());
    stats->SetDecimalPlaces(ComponentDecimals(Options));
    stats->SetPopulation(Options.Population);
    stats->SetDataSource(Data.Source());
    stats->SetDataField(TColumnDataSet::FieldName(0));
    stats->RefreshStats();
    TReportMaker m(Report, stats->DescStats());
    m.FigureOf("count", rsDSNoOfValues, int64_t{stats->GetNoOfValues()});
    m.Number("maximum", rsDSMaximum, stats->GetMaximum());
    m.Number("minimum", rsDSMinimum, stats->GetMinimum());
    m.Number("range", rsDSRange, stats->GetMaximum() - stats->GetMinimum());
    m.Number("sum", rsDSSum, stats->GetSum());
    m.Number("sum_of_squares", rsDSSumSQ, stats->GetSumSq());
    m.Number("mean", rsDSMean, stats->GetMean());
    m.Number("mode", rsDSMode, stats->GetMode());
    m.Number("median", rsDSMedian, stats->GetMedian());
    m.Number("variance", rsDSVariance, stats->GetVariance());
    m.Number("std_dev", rsDSStdDev, stats->GetStdDev());
    m.Number("skewness", rsDSSkew, stats->GetSkew());
    m.Number("kurtosis", rsDSKurtosis, stats->GetKurtosis());
    m.Number("quartile_1", rsDSQtr1, stats->GetQuartile1());
    m.Number("quartile_3", rsDSQtr3, stats->GetQuartile3());
    m.Number("iqr", rsDSIQR, stats->GetIQR());
    m.Figure("population", Options.Population);
    if (m.HasValue(rsDSSkew) || m.HasValue(rsDSKurtosis))
        m.Note(Options.Population
                   ? "Skewness and kurtosis are the population forms g1 = m3/m2^(3/2) and g2 = m4/m2^2 - 3 "
                     "(moments about the mean, divided by n)."
                   : "Skewness and kurtosis are the bias-adjusted sample forms G1 and G2 (excess kurtosis, "
                     "0 for a normal distribution).");
}

// The coefficient table's text: a number, or "undefined".
TTextValue Cell(std::optional<long double> Value)
{
    return [Value](const TNumberStyle& Style) { return Value ? Style(*Value) : std::string("undefined"); };
}

TTextValue Heading(std::string Text)
{
    return [Text](const TNumberStyle&) { return Text; };
}

void AddCoefficientFigures(TReportMaker& M, const std::string& Name, const TCoefficient* C)
{
    M.Figure(Name + "_std_error", C ? TFigureValue(C->StdError) : TFigureValue());
    M.Figure(Name + "_t", C && C->T ? TFigureValue(*C->T) : TFigureValue());
    M.Figure(Name + "_p_value", C && C->PValue ? TFigureValue(*C->PValue) : TFigureValue());
    M.Figure(Name + "_confidence_interval", C ? TFigureValue(TInterval{C->Low, C->High}) : TFigureValue());
}

void Regress(TReport& Report, const TRowsData& Data, const TStatsOptions& Options)
{
    auto* regression = new TMoxDbLinReg(Data.Owner());
    regression->SetDecimalPlaces(ComponentDecimals(Options));
    regression->SetDataSource(Data.Source());
    regression->SetXDataField(TColumnDataSet::FieldName(0));
    regression->SetYDataField(TColumnDataSet::FieldName(1));
    regression->RefreshStats();
    TReportMaker m(Report, regression->AnalysisDetails());
    const long double a = regression->GetIntercept(), b = regression->GetSlope();
    const int64_t n = regression->GetNoOfValues();
    m.FigureOf("count", rsDSNoOfValues, n);
    m.Number("mean_x", rsDSMeanX, regression->GetMeanX());
    m.Number("std_dev_x", rsDSStdDevX, regression->GetStdDevX());
    m.Number("mean_y", rsDSMeanY, regression->GetMeanY());
    m.Number("std_dev_y", rsDSStdDevY, regression->GetStdDevY());
    m.Number("covariance", rsDSCovar, regression->GetCovariance());
    m.FigureOf("intercept", rsDSRegressionLine, a);
    m.FigureOf("slope", rsDSRegressionLine, b);
    m.Restyle(rsDSRegressionLine,
              [a, b](const TNumberStyle& Style) { return "Y = " + Style(a) + " + " + Style(b) + " * X"; });
    m.Number("sse", rsDSSSE, regression->GetSSE());
    m.Number("r_squared", rsDSCoeffDet, regression->GetCoeffDet());
    m.Number("correlation", rsDSCoeffCor, regression->GetCoeffCor());

    const std::optional<long double> rSquared =
        m.HasValue(rsDSCoeffDet) ? std::optional<long double>(regression->GetCoeffDet()) : std::nullopt;
    const bool line = m.HasValue(rsDSRegressionLine);
    const std::optional<TRegressionTable> table =
        line ? RegressionTable(n, a, b, regression->GetSSE(), regression->GetMeanX(), regression->GetStdDevX(), rSquared,
                               Options.Confidence)
             : std::nullopt;
    m.Figure("confidence", Options.Confidence);
    AddCoefficientFigures(m, "intercept", table ? &table->Intercept : nullptr);
    AddCoefficientFigures(m, "slope", table ? &table->Slope : nullptr);
    m.Figure("residual_std_error", table ? TFigureValue(table->ResidualStdError) : TFigureValue());
    m.Figure("residual_df", table ? TFigureValue(table->ResidualDF) : TFigureValue());
    m.Figure("adjusted_r_squared",
             table && table->AdjustedRSquared ? TFigureValue(*table->AdjustedRSquared) : TFigureValue());
    m.Figure("f_statistic", table && table->F ? TFigureValue(*table->F) : TFigureValue());
    m.Figure("f_df1", table && table->F ? TFigureValue(int64_t{1}) : TFigureValue());
    m.Figure("f_df2", table && table->F ? TFigureValue(table->ResidualDF) : TFigureValue());
    m.Figure("f_p_value", table && table->F ? TFigureValue(*table->Slope.PValue) : TFigureValue());
    if (!table) {
        if (n > 0)
            m.Line(line ? "Coefficient table: undefined, fewer than three points"
                        : "Coefficient table: undefined, all X values are equal",
                   {});
        return;
    }
    const long double s = table->ResidualStdError;
    m.Line("Residual standard error", [s](const TNumberStyle& Style) { return Style(s); });
    m.Count("Residual degrees of freedom", table->ResidualDF);
    if (table->AdjustedRSquared) {
        const long double adjusted = *table->AdjustedRSquared;
        m.Line("Adjusted coefficient of determination", [adjusted](const TNumberStyle& Style) { return Style(adjusted); });
    }
    if (table->F) {
        const long double f = *table->F, p = *table->Slope.PValue;
        const int64_t df = table->ResidualDF;
        m.Line("F statistic", [f, df](const TNumberStyle& Style) {
            return Style(f) + " on 1 and " + std::to_string(df) + " degrees of freedom";
        });
        m.Line("P-value of F", [p](const TNumberStyle& Style) { return Style(p); });
    }
    const long double confidence = Options.Confidence;
    Report.Table.push_back({Heading("Coefficient"), Heading("Estimate"), Heading("Standard error"), Heading("t"),
                            Heading("P-value"), [confidence](const TNumberStyle& Style) {
                                return Style(confidence) + "% confidence interval";
                            }});
    for (const auto& [name, c] : {std::pair{"Intercept", table->Intercept}, std::pair{"Slope", table->Slope}}) {
        const long double low = c.Low, high = c.High;
        Report.Table.push_back({Heading(name), Cell(c.Estimate), Cell(c.StdError), Cell(c.T), Cell(c.PValue),
                                [low, high](const TNumberStyle& Style) {
                                    return "[" + Style(low) + ", " + Style(high) + "]";
                                }});
    }
    if (!table->Slope.T)
        m.Note("Every point lies on the line: the residuals are zero, so t and its P-value are undefined.");
}

// The lines and figures both tests share around their own.
void TestLevels(TReportMaker& M, long double Confidence)
{
    M.Percent("confidence", rsDSConfidence, Confidence);
    M.Percent("significance", rsDSSignificance, 100 - Confidence);
}

void TestBound(TReportMaker& M, const std::optional<TOneSidedBound>& Bound, const std::string& Of)
{
    M.Figure("confidence_bound", Bound ? TFigureValue(Bound->Upper ? TInterval{std::nullopt, Bound->Value}
                                                                   : TInterval{Bound->Value, std::nullopt})
                                       : TFigureValue());
    if (!Bound)
        return;
    const long double value = Bound->Value;
    M.Line(std::string(Bound->Upper ? "Upper" : "Lower") + " confidence bound of the " + Of,
           [value](const TNumberStyle& Style) { return Style(value); });
}

void TestMean(TReport& Report, const TRowsData& Data, const TStatsOptions& Options)
{
    auto* test = new TMoxDBHypMean(Data.Owner());
    test->SetDecimalPlaces(ComponentDecimals(Options));
    test->SetAltHypType(Options.Alternative);
    test->SetMeanPop(*Options.MeanTest);
    test->SetConfidence(Options.Confidence);
    test->SetDataSource(Data.Source());
    test->SetDataField(TColumnDataSet::FieldName(0));
    test->RefreshStats();
    TReportMaker m(Report, test->AnalysisDetails());
    const int64_t n = test->GetNoOfValues();
    const TMoxAltHypType alternative = Options.Alternative;
    const long double hypothesis = *Options.MeanTest;
    m.FigureOf("count", rsDSNoOfValues, n);
    m.Number("mean", rsDSMean, test->GetMean());
    m.Number("std_dev", rsDSStdDev, test->GetStdDev());
    TestLevels(m, Options.Confidence);
    m.Interval("confidence_interval", rsDSConfidenceIntervalM, test->GetConfIntervalLow(), test->GetConfIntervalHigh());
    m.Figure("hypothesised_mean", hypothesis);
    m.Restyle(rsNullHypothesis, [hypothesis](const TNumberStyle& Style) { return "X = " + Style(hypothesis); });
    m.Figure("alternative", std::string(kAlternativeName[alternative]));
    m.Restyle(rsAlternateHypothesis, [alternative, hypothesis](const TNumberStyle& Style) {
        return std::string("X ") + kOperatorText[alternative] + Style(hypothesis);
    });
    m.Number("t", rsTestStatistic, test->GetTestStatistic());
    m.Number("p_value", rsPValue, test->GetPValue());
    const long double critical = test->GetCriticalValue();
    m.FigureOf("critical_value", rsRejectionRegion, critical);
    m.Restyle(rsRejectionRegion,
              [alternative, critical](const TNumberStyle& Style) { return kTRegion[alternative] + Style(critical); });
    m.Decision();
    if (n < 2) {
        m.Figure("df", TFigureValue());
        m.Figure("std_error", TFigureValue());
        TestBound(m, std::nullopt, "mean");
        return;
    }
    const long double standardError = StdErrorOfMean(test->GetStdDev(), n);
    m.Figure("df", n - 1);
    m.Figure("std_error", standardError);
    m.Count("Degrees of freedom", n - 1);
    m.Line("Standard error of the mean", [standardError](const TNumberStyle& Style) { return Style(standardError); });
    TestBound(m, MeanBound(alternative, test->GetMean(), test->GetStdDev(), n, Options.Confidence), "mean");
}

void TestVariance(TReport& Report, const TRowsData& Data, const TStatsOptions& Options)
{
    auto* test = new TMoxDBHypVar(Data.Owner());
    test->SetDecimalPlaces(ComponentDecimals(Options));
    test->SetAltHypType(Options.Alternative);
    test->SetVarPop(*Options.VarTest);
    test->SetConfidence(Options.Confidence);
    test->SetDataSource(Data.Source());
    test->SetDataField(TColumnDataSet::FieldName(0));
    test->RefreshStats();
    TReportMaker m(Report, test->AnalysisDetails());
    const int64_t n = test->GetNoOfValues();
    const TMoxAltHypType alternative = Options.Alternative;
    const long double hypothesis = *Options.VarTest;
    m.FigureOf("count", rsDSNoOfValues, n);
    m.Number("variance", rsDSVariance, test->GetVariance());
    TestLevels(m, Options.Confidence);
    m.Interval("confidence_interval", rsDSConfidenceIntervalV, test->GetConfIntervalLow(), test->GetConfIntervalHigh());
    m.Figure("hypothesised_variance", hypothesis);
    m.Restyle(rsNullHypothesis, [hypothesis](const TNumberStyle& Style) { return "S^2 = " + Style(hypothesis); });
    m.Figure("alternative", std::string(kAlternativeName[alternative]));
    m.Restyle(rsAlternateHypothesis, [alternative, hypothesis](const TNumberStyle& Style) {
        return std::string("S^2 ") + kOperatorText[alternative] + Style(hypothesis);
    });
    m.Number("chi_square", rsTestStatistic, test->GetTestStatistic());
    m.Number("p_value", rsPValue, test->GetPValue());
    const long double c1 = test->GetCriticalValue(), c2 = test->GetCriticalValue2();
    m.FigureOf("critical_value", rsRejectionRegion, c1);
    m.FigureOf("critical_value_2", rsRejectionRegion, alternative == ahtNotEqual ? TFigureValue(c2) : TFigureValue());
    m.Restyle(rsRejectionRegion, [alternative, c1, c2](const TNumberStyle& Style) {
        switch (alternative) {
        case ahtLess: return "Chi^2 < " + Style(c1);
        case ahtGreater: return "Chi^2 > " + Style(c1);
        default: return "Chi^2 > " + Style(c1) + " or Chi^2 < " + Style(c2);
        }
    });
    m.Decision();
    if (n < 2) {
        m.Figure("df", TFigureValue());
        TestBound(m, std::nullopt, "variance");
        return;
    }
    m.Figure("df", n - 1);
    m.Count("Degrees of freedom", n - 1);
    TestBound(m, VarianceBound(alternative, test->GetVariance(), n, Options.Confidence), "variance");
}

std::string TitleOf(const TReportRequest& Request)
{
    switch (Request.Kind) {
    case TReportRequest::TKind::Descriptive: return "Descriptive statistics of " + Request.Fields[0];
    case TReportRequest::TKind::Regression:
        return "Linear regression of " + Request.Fields[1] + " on " + Request.Fields[0];
    case TReportRequest::TKind::MeanTest: return "Test of the mean of " + Request.Fields[0];
    case TReportRequest::TKind::VarianceTest: return "Test of the variance of " + Request.Fields[0];
    }
    return {};
}

const char* KindName(TReportRequest::TKind Kind)
{
    switch (Kind) {
    case TReportRequest::TKind::Descriptive: return "descriptive";
    case TReportRequest::TKind::Regression: return "regression";
    case TReportRequest::TKind::MeanTest: return "mean_test";
    case TReportRequest::TKind::VarianceTest: return "variance_test";
    }
    return "";
}

}  // namespace

TReport BuildReport(const TReportRequest& Request, const TReportRows& Rows, const TStatsOptions& Options,
                    TProgressLine& Progress)
{
    TReport report;
    report.Kind = KindName(Request.Kind);
    report.Title = TitleOf(Request);
    report.Fields = Request.Fields;
    report.Rows = Rows.Columns.empty() ? 0 : static_cast<int64_t>(Rows.Columns.front().size());
    report.NullRows = Rows.NullRows;
    report.BadRows = Rows.BadRows;
    const TRowsData data(Rows, Progress, report.Title);
    switch (Request.Kind) {
    case TReportRequest::TKind::Descriptive: Describe(report, data, Options); break;
    case TReportRequest::TKind::Regression: Regress(report, data, Options); break;
    case TReportRequest::TKind::MeanTest: TestMean(report, data, Options); break;
    case TReportRequest::TKind::VarianceTest: TestVariance(report, data, Options); break;
    }
    report.Figures.push_back({"rows_with_nulls", report.NullRows});
    report.Figures.push_back({"rows_not_numbers", report.BadRows});
    return report;
}

}  // namespace moxlyr::stats
