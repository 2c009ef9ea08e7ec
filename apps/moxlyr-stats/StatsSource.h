// The rows a statistics report reads: named numeric columns of one table of
// an SQLite database file, opened through TSQLiteDataSet.
#pragma once

#include "vcl/data/DB.h"
#include "vcl/data/SQLiteDS.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace moxlyr::stats {

// Bad input the user can fix: a missing file, table or field, a field that
// is not numeric, a table without values.
class EStatsInput : public vcl::Exception {
public:
    explicit EStatsInput(const std::string& Utf8Message);
};

// Double-quotes an identifier for SQL, doubling the quotes inside it.
vcl::String QuoteIdent(const vcl::String& Name);

// One progress line on a stream, rewritten in place as a walk advances.
class TProgressLine {
public:
    explicit TProgressLine(std::ostream& Out) : FOut(Out) {}
    // Starts a walk over Total steps; shown only when Total is at least
    // Threshold.
    void Start(const std::string& Label, int64_t Total, int64_t Threshold);
    // A step without a count (loading): the label, then "done".
    void Announce(const std::string& Label);
    void Step();
    void Finish();

private:
    std::ostream& FOut;
    std::string FLabel;
    int64_t FTotal = 0;
    int64_t FDone = 0;
    int FShownPercent = -1;
    bool FActive = false;
};

// The rows of Table whose Fields are all non-null, open for reading.
class TStatsSource {
public:
    // Tables with more rows than this show progress while they are read.
    static constexpr int64_t ProgressThreshold = 1'000'000;

    // All names are UTF-8 as given on the command line. Raises EStatsInput
    // for a missing file, table or field, a non-numeric field, an empty
    // table or one whose fields hold only nulls.
    TStatsSource(const std::string& DatabasePath, const std::string& Table,
                 const std::vector<std::string>& Fields, TProgressLine& Progress);
    TStatsSource(const TStatsSource&) = delete;
    TStatsSource& operator=(const TStatsSource&) = delete;

    vcl::TDataSource* GetDataSource() const { return FDataSource.get(); }
    // The field names as the database spells them.
    const vcl::String& GetFieldName(size_t Index) const { return FFieldNames.at(Index); }
    int64_t GetRowCount() const { return FRowCount; }
    int64_t GetSkippedRows() const { return FSkippedRows; }
    // Reports each record visited from here on to the progress line.
    void TrackProgress(const std::string& Label);

private:
    void ResolveFields(const std::vector<std::string>& Fields);
    void CountRows();
    void OpenRows();
    void CheckNumeric() const;
    // Opens the dataset on a query, turning "no such table" into input error.
    void OpenQuery(const vcl::String& SQL);

    std::string FPath;
    vcl::String FTable;
    std::vector<vcl::String> FFieldNames;
    TProgressLine& FProgress;
    vcl::Owned<vcl::TSQLiteDataSet> FDataSet;
    vcl::Owned<vcl::TDataSource> FDataSource;
    int64_t FRowCount = 0;
    int64_t FSkippedRows = 0;
};

}  // namespace moxlyr::stats
