#include "RowSource.h"

#include "CsvSource.h"
#include "PgSource.h"
#include "SqliteSource.h"
#include "StatsError.h"
#include "StatsOptions.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace moxlyr::stats {

namespace {

bool SameAsciiCaseless(std::string_view A, std::string_view B)
{
    if (A.size() != B.size())
        return false;
    for (size_t i = 0; i < A.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(A[i]) != lower(B[i]))
            return false;
    }
    return true;
}

std::unique_ptr<TRowSource> OpenCsvFile(const std::string& Path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(Path, error))
        throw EStatsInput("no such CSV file: " + Path);
    std::ifstream in(Path, std::ios::binary);
    if (!in)
        throw EStatsInput("cannot read CSV file " + Path);
    return OpenCsvSource(in, Path);
}

}  // namespace

std::unique_ptr<TRowSource> OpenRowSource(const TStatsOptions& Options)
{
    switch (Options.InputKind) {
    case TInputKind::Csv:
        if (Options.Input == "-")
            return OpenCsvSource(std::cin, "standard input");
        return OpenCsvFile(Options.Input);
    case TInputKind::Postgres:
        return TPgSource::Open(Options.Input, Options.Table);
    case TInputKind::Sqlite:
        break;
    }
    return TSqliteSource::OpenFile(Options.Input, Options.Table);
}

size_t FindColumn(const TRowSource& Source, const std::string& Name)
{
    const std::vector<std::string>& columns = Source.GetColumnNames();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == Name)
            return i;
    for (size_t i = 0; i < columns.size(); ++i)
        if (SameAsciiCaseless(columns[i], Name))
            return i;
    throw EStatsInput("no such field: " + Source.GetName() + "." + Name);
}

}  // namespace moxlyr::stats
