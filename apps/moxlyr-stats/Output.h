// The four output formats: text for people, CSV, TSV and JSON for scripts
// (one record per figure). The formats are documented in
// docs/moxlyr-stats.md.
#pragma once

#include "Report.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace moxlyr::stats {

// What every report of a run shares.
struct TRunInfo {
    std::string Input;                   // as given: a path or "-"
    std::string SourceName;              // the table or file
    std::optional<std::string> Table;    // set for database input
    std::optional<std::string> Where;
    std::optional<std::string> GroupBy;  // the column as the source spells it
};

class TReportWriter {
public:
    virtual ~TReportWriter() = default;
    virtual void Write(const TReport& Report) = 0;
    // Completes the output (JSON's closing brackets).
    virtual void Finish() {}
};

std::unique_ptr<TReportWriter> MakeReportWriter(TOutputFormat Format, std::ostream& Out, const TRunInfo& Run,
                                                const TNumberStyle& Style);

}  // namespace moxlyr::stats
