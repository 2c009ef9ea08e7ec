#include "CsvSource.h"

#include "SqliteSource.h"
#include "StatsError.h"

#include <sqlite3.h>

#include <memory>

namespace moxlyr::stats {

// ---------------------------------------------------------------- TCsvReader

TCsvReader::TCsvReader(std::istream& In, std::string Name) : FIn(*In.rdbuf()), FName(std::move(Name))
{
    // A byte-order mark is skipped whole; the bytes of a partial one are data.
    static const std::string kByteOrderMark = "\xEF\xBB\xBF";
    while (FPending.size() < kByteOrderMark.size() && FIn.sgetc() == static_cast<unsigned char>(kByteOrderMark[FPending.size()]))
        FPending += static_cast<char>(FIn.sbumpc());
    if (FPending == kByteOrderMark)
        FPending.clear();
}

int TCsvReader::Peek()
{
    if (FNextPending < FPending.size())
        return static_cast<unsigned char>(FPending[FNextPending]);
    const auto c = FIn.sgetc();
    return c == std::streambuf::traits_type::eof() ? EOF : c;
}

void TCsvReader::Fail(int64_t Line, const std::string& What) const
{
    throw EStatsInput(FName + " line " + std::to_string(Line) + ": " + What);
}

int TCsvReader::Get()
{
    int c;
    if (FNextPending < FPending.size()) {
        c = static_cast<unsigned char>(FPending[FNextPending++]);
    } else {
        const auto read = FIn.sbumpc();
        c = read == std::streambuf::traits_type::eof() ? EOF : read;
    }
    if (c == '\0')
        Fail(FLine, "a NUL byte; this is not CSV text");
    return c;
}

// A line ends at LF, at CR LF, or at a CR alone.
bool TCsvReader::AtLineEnd(int c)
{
    if (c == '\r' && Peek() == '\n')
        Get();
    if (c != '\n' && c != '\r')
        return false;
    ++FLine;
    return true;
}

int TCsvReader::ReadQuoted(std::string& Field)
{
    const int64_t opened = FLine;
    for (;;) {
        int c = Get();
        if (c == EOF)
            Fail(opened, "a quoted field is not closed");
        if (c == '"') {
            if (Peek() == '"') {
                Field += static_cast<char>(Get());
                continue;
            }
            c = Get();
            if (c == ',' || c == EOF || AtLineEnd(c))
                return c;
            Fail(FLine, "text after the closing quote of a field");
        }
        // A line break inside quotes is data, kept as it is written.
        Field += static_cast<char>(c);
        if (c == '\r' && Peek() == '\n')
            Field += static_cast<char>(Get());
        if (c == '\n' || c == '\r')
            ++FLine;
    }
}

int TCsvReader::ReadPlain(int First, std::string& Field)
{
    for (int c = First;; c = Get()) {
        if (c == ',' || c == EOF || AtLineEnd(c))
            return c;
        if (c == '"')
            Fail(FLine, "a quote inside a field that does not start with one");
        Field += static_cast<char>(c);
    }
}

bool TCsvReader::Next(std::vector<std::optional<std::string>>& Fields)
{
    Fields.clear();
    int c = Get();
    while (c != EOF && AtLineEnd(c))
        c = Get();
    if (c == EOF)
        return false;
    FRecordLine = FLine;
    for (;;) {
        std::string field;
        const int end = c == '"' ? ReadQuoted(field) : ReadPlain(c, field);
        Fields.push_back(field.empty() ? std::nullopt : std::optional<std::string>(std::move(field)));
        if (end != ',')
            return true;
        c = Get();
    }
}

// ---------------------------------------------------------------- the source

namespace {

const char* const kCsvTable = "csv";

std::vector<std::string> HeaderNames(TCsvReader& Reader, const std::string& Name)
{
    std::vector<std::optional<std::string>> header;
    if (!Reader.Next(header))
        throw EStatsInput(Name + " is empty: a header row naming the columns is needed");
    std::vector<std::string> names;
    for (size_t i = 0; i < header.size(); ++i) {
        if (!header[i])
            throw EStatsInput(Name + ": column " + std::to_string(i + 1) + " of the header row has no name");
        for (const std::string& earlier : names)
            if (earlier.size() == header[i]->size()
                && sqlite3_strnicmp(earlier.data(), header[i]->data(), static_cast<int>(earlier.size())) == 0)
                throw EStatsInput(Name + ": the header row names the column " + *header[i] + " twice");
        names.push_back(*header[i]);
    }
    return names;
}

}  // namespace

std::unique_ptr<TRowSource> OpenCsvSource(std::istream& In, const std::string& Name)
{
    TCsvReader reader(In, Name);
    const std::vector<std::string> names = HeaderNames(reader, Name);

    TSqliteDatabase database("", TSqliteDatabase::TMode::Memory);
    std::string columns, parameters;
    for (const std::string& name : names) {
        columns += (columns.empty() ? "" : ", ") + QuoteIdent(name) + " NUMERIC";
        parameters += parameters.empty() ? "?" : ", ?";
    }
    database.Execute("CREATE TABLE " + QuoteIdent(kCsvTable) + " (" + columns + ")");
    database.Execute("BEGIN");
    // The line of each record, by rowid (1, 2, ...).
    auto lines = std::make_shared<std::vector<int64_t>>();
    {
        TSqliteStatement insert =
            database.Prepare("INSERT INTO " + QuoteIdent(kCsvTable) + " VALUES (" + parameters + ")");
        std::vector<std::optional<std::string>> fields;
        while (reader.Next(fields)) {
            if (fields.size() != names.size())
                throw EStatsInput(Name + " line " + std::to_string(reader.GetRecordLine()) + ": "
                                  + std::to_string(fields.size()) + " fields where the header row has "
                                  + std::to_string(names.size()));
            for (size_t i = 0; i < fields.size(); ++i) {
                if (fields[i])
                    insert.BindText(static_cast<int>(i) + 1, *fields[i]);
                else
                    insert.BindNull(static_cast<int>(i) + 1);
            }
            insert.Step();
            insert.Reset();
            lines->push_back(reader.GetRecordLine());
        }
    }
    database.Execute("COMMIT");
    return std::make_unique<TSqliteSource>(std::move(database), Name, Name, kCsvTable, [lines](int64_t RowId) {
        const size_t index = static_cast<size_t>(RowId - 1);
        return "line " + std::to_string(index < lines->size() ? (*lines)[index] : RowId);
    });
}

}  // namespace moxlyr::stats
