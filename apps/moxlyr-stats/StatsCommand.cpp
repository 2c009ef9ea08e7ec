#include "StatsCommand.h"

#include "Output.h"
#include "PgSource.h"
#include "Report.h"
#include "RowSource.h"
#include "StatsError.h"
#include "StatsOptions.h"
#include "StatsTable.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>

namespace moxlyr::stats {

namespace {

using TKind = TReportRequest::TKind;

// The columns a run reads, each once, and the reports over them: the
// descriptive statistics of each field, the regression, then each field's
// tests.
struct TPlan {
    std::vector<size_t> Columns;  // of the source
    std::vector<TReportRequest> Requests;
};

TPlan PlanReports(const TRowSource& Source, const TStatsOptions& Options)
{
    TPlan plan;
    // The slot of a field in the columns read, and its spelling.
    auto slotOf = [&](const std::string& Name) {
        const size_t column = FindColumn(Source, Name);
        const auto found = std::find(plan.Columns.begin(), plan.Columns.end(), column);
        if (found != plan.Columns.end())
            return static_cast<size_t>(found - plan.Columns.begin());
        plan.Columns.push_back(column);
        return plan.Columns.size() - 1;
    };
    auto request = [&](TKind Kind, const std::vector<std::string>& Names) {
        TReportRequest r{Kind, {}, {}};
        for (const std::string& name : Names) {
            r.Slots.push_back(slotOf(name));
            r.Fields.push_back(Source.GetColumnNames()[plan.Columns[r.Slots.back()]]);
        }
        plan.Requests.push_back(std::move(r));
    };
    if (!Options.HasTests())
        for (const std::string& field : Options.Fields)
            request(TKind::Descriptive, {field});
    if (Options.HasRegression())
        request(TKind::Regression, {Options.RegressX, Options.RegressY});
    for (const std::string& field : Options.Fields) {
        if (Options.MeanTest)
            request(TKind::MeanTest, {field});
        if (Options.VarTest)
            request(TKind::VarianceTest, {field});
    }
    return plan;
}

std::string FieldList(const std::vector<std::string>& Fields)
{
    std::string list;
    for (const std::string& field : Fields)
        list += (list.empty() ? "" : " and ") + field;
    return list;
}

void WriteReports(const TStatsOptions& Options, std::ostream& Out, TProgressLine& Progress)
{
    const std::unique_ptr<TRowSource> source = OpenRowSource(Options);
    if (Options.Where) {
        try {
            source->SetCondition(*Options.Where);
        } catch (const EStatsInput& e) {
            throw EStatsInput(std::string("--where: ") + e.what());
        }
    }
    const TPlan plan = PlanReports(*source, Options);
    std::optional<size_t> groupColumn;
    if (Options.GroupBy)
        groupColumn = FindColumn(*source, *Options.GroupBy);

    const TStatsTable table(*source, plan.Columns, groupColumn, Options.SkipBad, Progress);
    if (table.GetRowCount() == 0)
        throw EStatsInput(Options.Where ? "no row of " + source->Describe() + " meets the --where condition"
                                        : source->Describe() + " is empty");
    // Without groups every report needs rows of its own; checked before
    // anything is written.
    if (!groupColumn)
        for (const TReportRequest& request : plan.Requests)
            if (table.Select(table.GetGroups().front(), request.Slots).Columns.front().empty())
                throw EStatsInput(source->Describe() + " has no row where " + FieldList(request.Fields)
                                  + (request.Fields.size() > 1 ? " both hold" : " holds") + " a number");

    TRunInfo run;
    // A server's URI may carry a password; what is printed never does.
    run.Input = Options.InputKind == TInputKind::Postgres ? TPgSource::WithoutPassword(Options.Input) : Options.Input;
    run.SourceName = source->GetName();
    if (Options.InputKind != TInputKind::Csv)
        run.Table = source->GetName();
    run.Where = Options.Where;
    if (groupColumn)
        run.GroupBy = source->GetColumnNames()[*groupColumn];
    const std::unique_ptr<TReportWriter> writer =
        MakeReportWriter(Options.Format, Out, run, TNumberStyle{Options.Decimals, Options.Digits});
    for (const TReportRequest& request : plan.Requests)
        for (const TGroup& group : table.GetGroups()) {
            TReport report = BuildReport(request, table.Select(group, request.Slots), Options, Progress);
            report.Group = group.Key ? &*group.Key : nullptr;
            writer->Write(report);
        }
    writer->Finish();
}

}  // namespace

int Run(int argc, char** argv, std::ostream& Out, std::ostream& Err, bool ErrIsTerminal)
{
    TStatsOptions options;
    try {
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const EStatsInput& e) {
        Err << "moxlyr-stats: " << e.what() << " (moxlyr-stats --help shows the usage)\n";
        return 2;
    }
    if (options.Help) {
        Out << StatsUsage;
        return 0;
    }
    TProgressLine progress(Err, ErrIsTerminal);
    try {
        WriteReports(options, Out, progress);
        return 0;
    } catch (const EStatsInput& e) {
        progress.Finish();
        Err << "moxlyr-stats: " << e.what() << '\n';
    } catch (const vcl::Exception& e) {
        progress.Finish();
        Err << "moxlyr-stats: " << e.what() << '\n';
    }
    return 2;
}

}  // namespace moxlyr::stats
