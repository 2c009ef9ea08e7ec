// CSV input: a small reader of RFC 4180 records, and the rows of a CSV
// file as a row source.
#pragma once

#include "RowSource.h"

#include <istream>
#include <optional>

namespace moxlyr::stats {

// Reads records from a stream: fields separated by commas, records ended by
// CR LF or LF (or the end of the input); a field in double quotes may hold
// commas, line breaks and doubled quotes. A UTF-8 byte-order mark at the
// start and lines with nothing on them are skipped. A field is null when it
// is empty, quoted or not. Malformed input raises EStatsInput naming Name
// and the line: a quote that is never closed, anything but a comma or a
// line end after a closing quote, a quote inside an unquoted field, a NUL
// byte.
class TCsvReader {
public:
    TCsvReader(std::istream& In, std::string Name);

    // The next record's fields; false at the end of the input.
    bool Next(std::vector<std::optional<std::string>>& Fields);
    // The line on which the last record began (from 1).
    int64_t GetRecordLine() const { return FRecordLine; }

private:
    int Get();
    int Peek();
    [[noreturn]] void Fail(int64_t Line, const std::string& What) const;
    // Reads one field after its first character; returns the character
    // that ended it (a comma, a line end or EOF).
    int ReadQuoted(std::string& Field);
    int ReadPlain(int First, std::string& Field);
    bool AtLineEnd(int c);

    std::streambuf& FIn;
    std::string FName;
    std::string FPending;  // bytes read ahead while looking for a byte-order mark
    size_t FNextPending = 0;
    int64_t FLine = 1;
    int64_t FRecordLine = 0;
};

// The rows of CSV text: the header row names the columns (each name once,
// none empty), every other row must have as many fields. The rows are held
// in an in-memory SQLite table whose columns have NUMERIC affinity, so
// numeric text becomes a number by SQLite's own rules, a --where condition
// works as on a database, and a row is described by its line.
std::unique_ptr<TRowSource> OpenCsvSource(std::istream& In, const std::string& Name);

}  // namespace moxlyr::stats
