#include "SqliteSource.h"

#include "StatsError.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

namespace moxlyr::stats {

namespace {

bool SameIdent(std::string_view A, std::string_view B)
{
    return A.size() == B.size() && sqlite3_strnicmp(A.data(), B.data(), static_cast<int>(A.size())) == 0;
}

// The name of the table or view Table in the schema, spelt as the database
// spells it; empty when there is none. Also the kind ("table", "view").
std::pair<std::string, std::string> LookUpTable(const TSqliteDatabase& Database, const std::string& Table)
{
    for (const char* comparison : {"", " COLLATE NOCASE"}) {
        TSqliteStatement find = Database.Prepare(
            std::string("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') AND name = ?1")
            + comparison);
        find.BindText(1, Table);
        if (find.Step())
            return {reinterpret_cast<const char*>(sqlite3_column_text(find.Handle(), 0)),
                    reinterpret_cast<const char*>(sqlite3_column_text(find.Handle(), 1))};
    }
    return {};
}

TCell CellOf(sqlite3_stmt* Statement, int Column)
{
    TCell cell;
    switch (sqlite3_column_type(Statement, Column)) {
    case SQLITE_INTEGER:
        cell.Kind = TCell::TKind::Integer;
        cell.Integer = sqlite3_column_int64(Statement, Column);
        break;
    case SQLITE_FLOAT:
        cell.Kind = TCell::TKind::Real;
        cell.Real = sqlite3_column_double(Statement, Column);
        break;
    case SQLITE_TEXT: {
        cell.Kind = TCell::TKind::Text;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(Statement, Column));
        cell.Bytes = std::string_view(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(Statement, Column)));
        break;
    }
    case SQLITE_BLOB: {
        cell.Kind = TCell::TKind::Blob;
        const auto* blob = static_cast<const char*>(sqlite3_column_blob(Statement, Column));
        cell.Bytes = std::string_view(blob ? blob : "", static_cast<size_t>(sqlite3_column_bytes(Statement, Column)));
        break;
    }
    default:
        break;
    }
    return cell;
}

}  // namespace

std::unique_ptr<TSqliteSource> TSqliteSource::OpenFile(const std::string& Path, const std::string& Table)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(Path, error))
        throw EStatsInput("no such database file: " + Path);
    TSqliteDatabase database(Path, TSqliteDatabase::TMode::ReadOnly);
    database.AllowOnlyReads();
    std::pair<std::string, std::string> found;
    try {
        found = LookUpTable(database, Table);
    } catch (const EStatsInput& e) {
        throw EStatsInput(Path + ": " + e.what());
    }
    if (found.first.empty())
        throw EStatsInput("no such table: " + Table);
    auto source = std::make_unique<TSqliteSource>(std::move(database), found.first, "table " + found.first, found.first);
    if (found.second == "view")
        source->FRowIdColumn.clear();
    return source;
}

TSqliteSource::TSqliteSource(TSqliteDatabase Database, std::string Name, std::string Description,
                             const std::string& Table, TRowDescriber DescribeRow)
    : FDatabase(std::move(Database))
    , FName(std::move(Name))
    , FDescription(std::move(Description))
    , FTableSQL(QuoteIdent(Table))
    , FDescribeRow(std::move(DescribeRow))
{
    FDatabase.AllowOnlyReads();
    TSqliteStatement columns = FDatabase.Prepare("SELECT * FROM " + FTableSQL + " LIMIT 0");
    for (int c = 0; c < columns.ColumnCount(); ++c)
        FColumns.push_back(columns.ColumnName(c));
    FindRowIdColumn();
}

// A column of the table's own may take a rowid alias; the first alias left
// free names the rowid. Tables WITHOUT ROWID have none.
void TSqliteSource::FindRowIdColumn()
{
    for (const char* alias : {"rowid", "_rowid_", "oid"}) {
        if (std::any_of(FColumns.begin(), FColumns.end(), [&](const std::string& c) { return SameIdent(c, alias); }))
            continue;
        sqlite3_stmt* probe = nullptr;
        const std::string sql = std::string("SELECT ") + alias + " FROM " + FTableSQL + " LIMIT 0";
        const int rc = sqlite3_prepare_v2(FDatabase.Handle(), sql.c_str(), -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc == SQLITE_OK)
            FRowIdColumn = alias;
        return;
    }
}

void TSqliteSource::SetCondition(const std::string& Condition)
{
    // Compiled once on its own first, so that a malformed condition is
    // reported before any row is read.
    const std::string where = " WHERE (" + Condition + ")";
    FDatabase.Prepare("SELECT 1 FROM " + FTableSQL + where);
    FCondition = where;
}

void TSqliteSource::ReadRows(const std::vector<size_t>& Columns, const TVisitor& Visit)
{
    std::string list = FRowIdColumn.empty() ? "" : FRowIdColumn;
    for (size_t c : Columns)
        list += (list.empty() ? "" : ", ") + QuoteIdent(FColumns.at(c));
    if (list.empty())
        list = "1";
    TSqliteStatement rows = FDatabase.Prepare("SELECT " + list + " FROM " + FTableSQL + FCondition);
    const int first = FRowIdColumn.empty() ? 0 : 1;
    std::vector<TCell> cells(Columns.size());
    int64_t position = 0;
    while (rows.Step()) {
        ++position;
        for (size_t i = 0; i < Columns.size(); ++i)
            cells[i] = CellOf(rows.Handle(), static_cast<int>(i) + first);
        Visit(cells, first ? sqlite3_column_int64(rows.Handle(), 0) : position);
    }
}

std::string TSqliteSource::DescribeRow(int64_t RowId) const
{
    if (FRowIdColumn.empty())
        return "row " + std::to_string(RowId);
    return FDescribeRow ? FDescribeRow(RowId) : "rowid " + std::to_string(RowId);
}

}  // namespace moxlyr::stats
