#include "StatsSource.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <filesystem>

namespace moxlyr::stats {

using vcl::String;

EStatsInput::EStatsInput(const std::string& Utf8Message)
    : vcl::Exception(vcl::Utf8ToAnsi(Utf8Message))
{
}

String QuoteIdent(const String& Name)
{
    String quoted = "\"";
    for (char c : Name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// ---------------------------------------------------------------- TProgressLine

void TProgressLine::Start(const std::string& Label, int64_t Total, int64_t Threshold)
{
    FLabel = Label;
    FTotal = Total;
    FDone = 0;
    FShownPercent = -1;
    FActive = Total >= Threshold && Total > 0;
    Step();
}

void TProgressLine::Announce(const std::string& Label)
{
    FLabel = Label;
    FActive = true;
    FShownPercent = -1;
    FOut << "moxlyr-stats: " << FLabel << "..." << std::flush;
}

void TProgressLine::Step()
{
    if (!FActive)
        return;
    const int percent = static_cast<int>(std::min<int64_t>(100, FDone * 100 / FTotal));
    ++FDone;
    if (percent == FShownPercent)
        return;
    FShownPercent = percent;
    FOut << "\rmoxlyr-stats: " << FLabel << ": " << percent << "%" << std::flush;
}

void TProgressLine::Finish()
{
    if (!FActive)
        return;
    FOut << "\rmoxlyr-stats: " << FLabel << ": done\n" << std::flush;
    FActive = false;
}

// ---------------------------------------------------------------- TStatsSource

namespace {

std::string Utf8(const String& Text) { return vcl::AnsiToUtf8(Text); }

// Rows where one of the fields is null are left out: a null is a missing
// measurement, not a zero.
String NotNullCondition(const std::vector<String>& Names)
{
    String condition;
    for (const String& name : Names)
        condition += (condition.empty() ? "" : " AND ") + QuoteIdent(name) + " IS NOT NULL";
    return condition;
}

}  // namespace

TStatsSource::TStatsSource(const std::string& DatabasePath, const std::string& Table,
                           const std::vector<std::string>& Fields, TProgressLine& Progress)
    : FPath(DatabasePath)
    , FTable(vcl::Utf8ToAnsi(Table))
    , FProgress(Progress)
    , FDataSet(new vcl::TSQLiteDataSet(nullptr))
    , FDataSource(new vcl::TDataSource(nullptr))
{
    // SQLite creates a missing file on open; a typing mistake must not
    // leave an empty database behind.
    std::error_code error;
    if (!std::filesystem::is_regular_file(DatabasePath, error))
        throw EStatsInput("no such database file: " + DatabasePath);
    FDataSet->SetDatabaseName(vcl::Utf8ToAnsi(DatabasePath));
    FDataSource->SetDataSet(FDataSet.get());
    ResolveFields(Fields);
    CountRows();
    OpenRows();
    CheckNumeric();
}

void TStatsSource::OpenQuery(const String& SQL)
{
    FDataSet->Close();
    FDataSet->GetSQL()->SetText(SQL);
    try {
        FDataSet->Open();
    } catch (const vcl::EDatabaseError& e) {
        if (vcl::Pos("no such table", e.Message()) > 0)
            throw EStatsInput("no such table: " + Utf8(FTable));
        throw EStatsInput(FPath + ": " + e.what());
    }
}

// Looks the names up in the table's columns before any name reaches a
// query as a column: SQLite reads a double-quoted name that matches no
// column as a string literal, which would make a mistyped field a column of
// text instead of an error.
void TStatsSource::ResolveFields(const std::vector<std::string>& Fields)
{
    OpenQuery("SELECT * FROM " + QuoteIdent(FTable) + " LIMIT 0");
    for (const std::string& name : Fields) {
        vcl::TField* field = FDataSet->FindField(vcl::Utf8ToAnsi(name));
        if (!field)
            throw EStatsInput("no such field: " + Utf8(FTable) + "." + name);
        FFieldNames.push_back(field->GetFieldName());
    }
}

void TStatsSource::CountRows()
{
    OpenQuery("SELECT count(*) AS total, total(" + NotNullCondition(FFieldNames) + ") AS used FROM "
              + QuoteIdent(FTable));
    const auto total = static_cast<int64_t>(FDataSet->FieldByName("total")->GetAsFloat());
    FRowCount = static_cast<int64_t>(FDataSet->FieldByName("used")->GetAsFloat());
    FSkippedRows = total - FRowCount;
    if (total == 0)
        throw EStatsInput("table " + Utf8(FTable) + " is empty");
    if (FRowCount == 0)
        throw EStatsInput("table " + Utf8(FTable) + " has no row where every field named holds a value");
}

void TStatsSource::OpenRows()
{
    // A field named twice (a regression of a field on itself) is one column.
    String columns;
    std::vector<String> selected;
    for (const String& name : FFieldNames)
        if (std::find(selected.begin(), selected.end(), name) == selected.end()) {
            selected.push_back(name);
            columns += (columns.empty() ? "" : ", ") + QuoteIdent(name);
        }
    if (FRowCount >= ProgressThreshold)
        FProgress.Announce("loading " + std::to_string(FRowCount) + " rows of " + Utf8(FTable));
    OpenQuery("SELECT " + columns + " FROM " + QuoteIdent(FTable) + " WHERE " + NotNullCondition(FFieldNames));
    FProgress.Finish();
}

void TStatsSource::CheckNumeric() const
{
    for (const String& name : FFieldNames)
        if (!vcl::IsNumericFieldType(FDataSet->FieldByName(name)->GetDataType()))
            throw EStatsInput("field " + Utf8(FTable) + "." + Utf8(name) + " is not numeric");
}

void TStatsSource::TrackProgress(const std::string& Label)
{
    FProgress.Start(Label, FRowCount, ProgressThreshold);
    FDataSet->SetAfterScroll([this](vcl::TDataSet*) { FProgress.Step(); });
}

}  // namespace moxlyr::stats
