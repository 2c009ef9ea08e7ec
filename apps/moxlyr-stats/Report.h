// One report of a run, in the form every output reads it: the component's
// text lines with the means to print each figure again in another style,
// the tool's own lines, and every figure by name for the machine formats.
#pragma once

#include "Formatting.h"
#include "Progress.h"
#include "StatsOptions.h"
#include "StatsTable.h"

#include "vcl/rtl/System.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace moxlyr::stats {

// The value part of a text line, in a number style.
using TTextValue = std::function<std::string(const TNumberStyle& Style)>;

struct TInterval {
    std::optional<long double> Lower, Upper;  // an unset bound is unbounded
};

// A figure of the machine formats; monostate when the data leave it
// undefined.
using TFigureValue = std::variant<std::monostate, long double, int64_t, bool, std::string, TInterval>;

struct TFigure {
    std::string Name;
    TFigureValue Value;
};

struct TTextLine {
    std::string Caption;
    TTextValue Value;  // empty: the caption alone
};

struct TReport {
    std::string Kind;                 // descriptive, regression, mean_test, variance_test
    std::string Title;                // "Descriptive statistics of price"
    std::vector<std::string> Fields;  // one, or X and Y
    const TGroupKey* Group = nullptr;
    int64_t Rows = 0;
    int64_t NullRows = 0;
    int64_t BadRows = 0;

    // The component's report as it made it (Windows-1252), caption and
    // value split by a tab, and for each caption with a value the same
    // value in any style.
    std::vector<vcl::String> ComponentLines;
    std::map<vcl::String, TTextValue> Restyled;
    // The tool's own lines after them, then a table (its first row the
    // headings) and sentences.
    std::vector<TTextLine> ToolLines;
    std::vector<std::vector<TTextValue>> Table;
    std::vector<std::string> Notes;

    std::vector<TFigure> Figures;
};

// The kinds of report a run asks for, each over the fields it names.
struct TReportRequest {
    enum class TKind { Descriptive, Regression, MeanTest, VarianceTest };
    TKind Kind;
    std::vector<size_t> Slots;        // columns of the stats table
    std::vector<std::string> Fields;  // as the source spells them
};

// Runs the component of Request over Rows and collects its report.
TReport BuildReport(const TReportRequest& Request, const TReportRows& Rows, const TStatsOptions& Options,
                    TProgressLine& Progress);

}  // namespace moxlyr::stats
