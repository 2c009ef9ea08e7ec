#include "vcl/data/SQLiteDS.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace vcl {

namespace {

const String SDatabaseNameMissing = "Database name missing";
const String STableNameMissing = "Missing TableName property";
const String SNoResultSet = "The SQL statement returns no rows";
const String SRecordChanged = "The record was changed or deleted by another user";
const String SParamsNeedOneStatement = "Parameters can be bound to a single statement only";
const String SParamCount = "%d parameters given for %d placeholders";
const String SBadColumnValue = "Value '%s' of column '%s' cannot be read as %s";
const String SColumnsChanged = "The columns of the query changed; close and open the dataset";

// Identifiers are quoted, never spliced: a name with a quote in it stays a
// name.
std::string QuoteIdent(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string Upper(const char* text)
{
    std::string s = text ? text : "";
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool SameIdent(const char* a, const char* b) { return a && b && sqlite3_stricmp(a, b) == 0; }

// Owns a prepared statement.
class Statement {
public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(FHandle); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt*& Handle() { return FHandle; }
    sqlite3_stmt* Get() const { return FHandle; }

private:
    sqlite3_stmt* FHandle = nullptr;
};

// One write inside a savepoint: released when committed, rolled back when
// the write fails. Works inside and outside a caller's transaction.
class Savepoint {
public:
    explicit Savepoint(sqlite3* db) : FDb(db) { FOpen = sqlite3_exec(db, "SAVEPOINT vcl_post", nullptr, nullptr, nullptr) == SQLITE_OK; }
    ~Savepoint()
    {
        if (!FOpen)
            return;
        sqlite3_exec(FDb, "ROLLBACK TO vcl_post", nullptr, nullptr, nullptr);
        sqlite3_exec(FDb, "RELEASE vcl_post", nullptr, nullptr, nullptr);
    }
    Savepoint(const Savepoint&) = delete;
    Savepoint& operator=(const Savepoint&) = delete;
    bool Opened() const { return FOpen; }
    bool Commit()
    {
        if (sqlite3_exec(FDb, "RELEASE vcl_post", nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        FOpen = false;
        return true;
    }

private:
    sqlite3* FDb;
    bool FOpen;
};

// A column value as SQLite returned it.
struct RawValue {
    int Type = SQLITE_NULL;
    int64_t Int = 0;
    double Float = 0;
    std::string Bytes;
};

RawValue ReadRaw(sqlite3_stmt* st, int column)
{
    RawValue v;
    v.Type = sqlite3_column_type(st, column);
    switch (v.Type) {
    case SQLITE_INTEGER:
        v.Int = sqlite3_column_int64(st, column);
        break;
    case SQLITE_FLOAT:
        v.Float = sqlite3_column_double(st, column);
        break;
    case SQLITE_TEXT:
    case SQLITE_BLOB: {
        const void* data = v.Type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, column))
                                                 : sqlite3_column_blob(st, column);
        v.Bytes.assign(static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(st, column)));
        break;
    }
    default:
        break;
    }
    return v;
}

// The field type of a declared column type, after SQLite's own affinity
// rules, with the date, boolean and money names the platform knows.
TFieldType MapDeclaredType(const std::string& decl, int32_t& size)
{
    auto has = [&](const char* word) { return decl.find(word) != std::string::npos; };
    auto number = [&](size_t from, int32_t& out) {
        while (from < decl.size() && (decl[from] == ' ' || decl[from] == '('))
            ++from;
        const auto res = std::from_chars(decl.data() + from, decl.data() + decl.size(), out);
        return res.ec == std::errc() ? static_cast<size_t>(res.ptr - decl.data()) : std::string::npos;
    };
    size = 0;
    if (has("BOOL"))
        return ftBoolean;
    if (has("MONEY") || has("CURRENCY"))
        return ftCurrency;
    if (has("DATETIME") || has("TIMESTAMP"))
        return ftDateTime;
    if (has("DATE"))
        return ftDate;
    if (has("TIME"))
        return ftTime;
    if (has("INT")) {
        if (has("BIGINT") || has("INT8"))
            return ftLargeint;
        if (has("SMALLINT") || has("TINYINT") || has("INT2"))
            return ftSmallint;
        return ftInteger;
    }
    if (has("CHAR") || has("CLOB") || has("TEXT")) {
        const size_t paren = decl.find('(');
        int32_t n = 0;
        if (paren != std::string::npos && number(paren, n) != std::string::npos && n > 0) {
            size = n;
            return ftString;
        }
        return ftMemo;
    }
    if (has("BLOB"))
        return ftBlob;
    if (has("REAL") || has("FLOA") || has("DOUB"))
        return ftFloat;
    if (has("NUMERIC") || has("DECIMAL")) {
        // DECIMAL(p, s) keeps s decimal places, at most the four of Currency.
        size = 4;
        const size_t comma = decl.find(',');
        int32_t scale = 0;
        if (comma != std::string::npos && number(comma + 1, scale) != std::string::npos)
            size = std::clamp(scale, 0, 4);
        return ftBCD;
    }
    return ftFloat;  // NUMERIC affinity
}

// The field type of an undeclared column (an expression), from its values.
TFieldType TypeOfValues(const std::vector<std::vector<RawValue>>& rows, size_t column, int32_t& size)
{
    size = 0;
    for (const auto& row : rows) {
        switch (row[column].Type) {
        case SQLITE_INTEGER:
            return ftLargeint;
        case SQLITE_FLOAT:
            return ftFloat;
        case SQLITE_BLOB:
            return ftBlob;
        case SQLITE_TEXT:
            for (const auto& r : rows)
                size = std::max<int32_t>(size, static_cast<int32_t>(Utf8ToAnsi(r[column].Bytes).size()));
            return ftString;
        default:
            break;
        }
    }
    size = TStringField::DefaultSize;
    return ftString;
}

bool FitsInt32(const std::vector<std::vector<RawValue>>& rows, size_t column)
{
    for (const auto& row : rows) {
        const RawValue& v = row[column];
        if (v.Type == SQLITE_INTEGER
            && (v.Int < std::numeric_limits<int32_t>::min() || v.Int > std::numeric_limits<int32_t>::max()))
            return false;
    }
    return true;
}

std::string Digits(int value, int width)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, value);
    return buf;
}

std::string IsoDate(TDateTime value)
{
    Word y, m, d;
    DecodeDate(value, y, m, d);
    return Digits(y, 4) + "-" + Digits(m, 2) + "-" + Digits(d, 2);
}

std::string IsoTime(TDateTime value)
{
    Word h, n, s, ms;
    DecodeTime(value, h, n, s, ms);
    std::string text = Digits(h, 2) + ":" + Digits(n, 2) + ":" + Digits(s, 2);
    if (ms)
        text += "." + Digits(ms, 3);
    return text;
}

std::string IsoText(TDateTime value, TFieldType type)
{
    if (type == ftDate)
        return IsoDate(value);
    if (type == ftTime)
        return IsoTime(value);
    return IsoDate(value) + " " + IsoTime(value);
}

// Reads "YYYY-MM-DD", "HH:MM[:SS[.fff]]" or both separated by ' ' or 'T'.
bool ParseIso(const std::string& text, TFieldType type, double& out)
{
    size_t pos = 0;
    auto num = [&](int digits, int& value) {
        value = 0;
        for (int i = 0; i < digits; ++i, ++pos) {
            if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
                return false;
            value = value * 10 + (text[pos] - '0');
        }
        return true;
    };
    auto lit = [&](char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    };
    double date = 0, time = 0;
    bool hasDate = false, hasTime = false;
    int y, m, d;
    const size_t start = pos;
    if (num(4, y) && lit('-') && num(2, m) && lit('-') && num(2, d)) {
        TDateTime encoded;
        if (!TryEncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d), encoded))
            return false;
        date = encoded;
        hasDate = true;
        if (pos < text.size() && !lit(' ') && !lit('T'))
            return false;
    } else {
        pos = start;
    }
    if (pos < text.size()) {
        int h, n, s = 0, ms = 0;
        if (!num(2, h) || !lit(':') || !num(2, n))
            return false;
        if (lit(':')) {
            if (!num(2, s))
                return false;
            if (lit('.')) {
                // Fractions are kept to milliseconds.
                int digits = 0;
                while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                    if (digits < 3)
                        ms = ms * 10 + (text[pos] - '0');
                    ++digits;
                    ++pos;
                }
                for (; digits < 3; ++digits)
                    ms *= 10;
            }
        }
        TDateTime encoded;
        if (pos != text.size()
            || !TryEncodeTime(static_cast<Word>(h), static_cast<Word>(n), static_cast<Word>(s), static_cast<Word>(ms), encoded))
            return false;
        time = encoded;
        hasTime = true;
    }
    if (!hasDate && !hasTime)
        return false;
    if ((type == ftDate && !hasDate) || (type == ftTime && hasDate))
        return false;
    out = type == ftDate ? date : type == ftTime ? time : date + (date < 0 ? -time : time);
    return true;
}

bool ParseDecimal(const std::string& text, Currency& out)
{
    // The database's text of a number uses '.', whatever the locale says.
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size())
        return false;
    try {
        out = Currency(value);
    } catch (const EMathError&) {
        return false;
    }
    return true;
}

std::string DecimalText(Currency value)
{
    const int64_t scaled = value.Scaled();
    const uint64_t magnitude = scaled < 0 ? 0 - static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    std::string text = std::to_string(magnitude / 10000) + "." + Digits(static_cast<int>(magnitude % 10000), 4);
    return scaled < 0 ? "-" + text : text;
}

}  // namespace

// ---------------------------------------------------------------- TSQLiteDataSet

TSQLiteDataSet::TSQLiteDataSet(TComponent* AOwner)
    : TCustomMemDataSet(AOwner), FSQL(new TStringList())
{
}

TSQLiteDataSet::~TSQLiteDataSet()
{
    CloseConnection();
    FSQL->Free();
}

void TSQLiteDataSet::SetDatabaseName(const String& Value)
{
    if (FDatabaseName == Value)
        return;
    CheckInactive();
    CloseConnection();
    FDatabaseName = Value;
}

void TSQLiteDataSet::SetTableName(const String& Value)
{
    CheckInactive();
    FTableName = Value;
}

void TSQLiteDataSet::SetSQL(TStrings* Value)
{
    CheckInactive();
    FSQL->Assign(Value);
}

bool TSQLiteDataSet::GetCanModify() const { return TCustomMemDataSet::GetCanModify() && !FWriteTable.empty(); }

sqlite3* TSQLiteDataSet::Connection()
{
    if (FConnection)
        return FConnection;
    if (FDatabaseName.empty())
        DatabaseError(SDatabaseNameMissing, this);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(AnsiToUtf8(FDatabaseName).c_str(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const String message = Utf8ToAnsi(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        DatabaseError(message, this);
    }
    FConnection = db;
    return db;
}

void TSQLiteDataSet::CloseConnection()
{
    sqlite3_close_v2(FConnection);
    FConnection = nullptr;
}

void TSQLiteDataSet::RaiseSQLite() const { DatabaseError(Utf8ToAnsi(sqlite3_errmsg(FConnection)), this); }

namespace {

// Binds a field's value to a statement parameter in the database's form.
void BindValue(sqlite3_stmt* st, int index, const TFieldData& value, TFieldType type)
{
    if (value.IsNull) {
        sqlite3_bind_null(st, index);
    } else if (IsWholeNumberFieldType(type) || type == ftBoolean) {
        sqlite3_bind_int64(st, index, value.Int);
    } else if (type == ftFloat || type == ftCurrency) {
        sqlite3_bind_double(st, index, value.Float);
    } else if (type == ftBCD) {
        sqlite3_bind_text(st, index, DecimalText(Currency::FromScaled(value.Int)).c_str(), -1, SQLITE_TRANSIENT);
    } else if (type == ftDate || type == ftTime || type == ftDateTime) {
        sqlite3_bind_text(st, index, IsoText(value.Float, type).c_str(), -1, SQLITE_TRANSIENT);
    } else if (IsTextFieldType(type)) {
        const std::string utf8 = AnsiToUtf8(value.Bytes);
        sqlite3_bind_text(st, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_blob(st, index, value.Bytes.data(), static_cast<int>(value.Bytes.size()), SQLITE_TRANSIENT);
    }
}

void BindVariant(sqlite3_stmt* st, int index, const Variant& value)
{
    switch (value.Type()) {
    case varEmpty:
    case varNull:
        sqlite3_bind_null(st, index);
        break;
    case varSmallint:
    case varInteger:
    case varInt64:
        sqlite3_bind_int64(st, index, value.AsInt64());
        break;
    case varBoolean:
        sqlite3_bind_int64(st, index, value.AsBoolean() ? 1 : 0);
        break;
    case varDouble:
    case varSingle:
        sqlite3_bind_double(st, index, value.AsDouble());
        break;
    case varCurrency:
        sqlite3_bind_text(st, index, DecimalText(value.AsCurrency()).c_str(), -1, SQLITE_TRANSIENT);
        break;
    case varDate: {
        const TDateTime d = value.AsDateTime();
        sqlite3_bind_text(st, index, IsoText(d, d == std::trunc(d) ? ftDate : ftDateTime).c_str(), -1,
                          SQLITE_TRANSIENT);
        break;
    }
    default: {
        const std::string utf8 = AnsiToUtf8(value.AsString());
        sqlite3_bind_text(st, index, utf8.data(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
    }
    }
}

// Converts a column value into the field's storage; nullopt-like failure
// is reported by the caller with the column's name.
bool ConvertValue(const RawValue& raw, TFieldType type, int32_t size, TFieldData& out)
{
    out = TFieldData::Null();
    if (raw.Type == SQLITE_NULL)
        return true;
    if (IsTextFieldType(type)) {
        // Characters Windows-1252 cannot hold read as replacements; such a
        // field is written back only when it is changed.
        String text = Utf8ToAnsi(raw.Type == SQLITE_INTEGER ? std::to_string(raw.Int)
                                 : raw.Type == SQLITE_FLOAT ? FloatToStr(raw.Float)
                                                            : raw.Bytes);
        if (type != ftMemo && type != ftFmtMemo && size > 0 && text.size() > static_cast<size_t>(size))
            text.resize(static_cast<size_t>(size));
        if (!text.empty())
            out = TFieldData::OfBytes(std::move(text));
        return true;
    }
    if (type == ftBlob || type == ftGraphic || type == ftBytes || type == ftVarBytes || type == ftTypedBinary) {
        if (raw.Type != SQLITE_TEXT && raw.Type != SQLITE_BLOB)
            return false;
        if (!raw.Bytes.empty())
            out = TFieldData::OfBytes(raw.Bytes);
        return true;
    }
    if (IsWholeNumberFieldType(type)) {
        int64_t v = raw.Int;
        if (raw.Type == SQLITE_FLOAT) {
            if (raw.Float != std::trunc(raw.Float) || std::fabs(raw.Float) > 9.2e18)
                return false;
            v = static_cast<int64_t>(raw.Float);
        } else if (raw.Type != SQLITE_INTEGER) {
            const auto res = std::from_chars(raw.Bytes.data(), raw.Bytes.data() + raw.Bytes.size(), v);
            if (res.ec != std::errc() || res.ptr != raw.Bytes.data() + raw.Bytes.size())
                return false;
        }
        const bool narrow = type != ftLargeint;
        const int64_t lo = type == ftSmallint ? -32768 : type == ftWord ? 0 : std::numeric_limits<int32_t>::min();
        const int64_t hi = type == ftSmallint ? 32767 : type == ftWord ? 65535 : std::numeric_limits<int32_t>::max();
        if (narrow && (v < lo || v > hi))
            return false;
        out = TFieldData::OfInt(v);
        return true;
    }
    if (type == ftBoolean) {
        if (raw.Type == SQLITE_INTEGER) {
            out = TFieldData::OfInt(raw.Int != 0);
            return true;
        }
        const std::string t = Upper(raw.Bytes.c_str());
        if (t == "TRUE" || t == "T" || t == "YES" || t == "Y" || t == "1")
            out = TFieldData::OfInt(1);
        else if (t == "FALSE" || t == "F" || t == "NO" || t == "N" || t == "0")
            out = TFieldData::OfInt(0);
        else
            return false;
        return true;
    }
    if (type == ftFloat || type == ftCurrency) {
        double v = raw.Type == SQLITE_INTEGER ? static_cast<double>(raw.Int) : raw.Float;
        if (raw.Type == SQLITE_TEXT || raw.Type == SQLITE_BLOB) {
            const auto res = std::from_chars(raw.Bytes.data(), raw.Bytes.data() + raw.Bytes.size(), v);
            if (res.ec != std::errc() || res.ptr != raw.Bytes.data() + raw.Bytes.size())
                return false;
        }
        out = TFieldData::OfFloat(v);
        return true;
    }
    if (type == ftBCD) {
        Currency c;
        if (raw.Type == SQLITE_INTEGER) {
            if (raw.Int > 922337203685477 || raw.Int < -922337203685477)
                return false;
            c = Currency::FromScaled(raw.Int * Currency::Scale);
        } else if (raw.Type == SQLITE_FLOAT) {
            try {
                c = Currency(raw.Float);
            } catch (const EMathError&) {
                return false;
            }
        } else if (!ParseDecimal(raw.Bytes, c)) {
            return false;
        }
        out = TFieldData::OfInt(c.Scaled());
        return true;
    }
    if (type == ftDate || type == ftTime || type == ftDateTime) {
        double v = 0;
        if (raw.Type != SQLITE_TEXT || !ParseIso(raw.Bytes, type, v))
            return false;
        out = TFieldData::OfFloat(v);
        return true;
    }
    return false;
}

std::string RawText(const RawValue& raw)
{
    switch (raw.Type) {
    case SQLITE_INTEGER:
        return std::to_string(raw.Int);
    case SQLITE_FLOAT:
        return std::to_string(raw.Float);
    default:
        return raw.Bytes;
    }
}

}  // namespace

std::string TSQLiteDataSet::SelectText() const
{
    std::string columns;
    for (const TColumn& c : FColumns)
        columns += (columns.empty() ? "" : ", ") + QuoteIdent(c.Name);
    return "SELECT " + columns + " FROM " + QuoteIdent(FWriteTable);
}

std::string TSQLiteDataSet::KeyCondition() const
{
    if (FUseRowId)
        return " WHERE rowid = ?";
    std::string where;
    for (const TColumn& c : FColumns)
        if (c.Key)
            where += (where.empty() ? " WHERE " : " AND ") + QuoteIdent(c.Name) + " = ?";
    return where;
}

void TSQLiteDataSet::BindKey(sqlite3_stmt* Statement, int32_t FirstIndex, const TRecordData& Record, int64_t Id) const
{
    if (FUseRowId) {
        sqlite3_bind_int64(Statement, FirstIndex, Id);
        return;
    }
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (FColumns[i].Key)
            BindValue(Statement, FirstIndex++, Record[i], GetFieldDefs()->GetItems(static_cast<int32_t>(i))->GetDataType());
}

void TSQLiteDataSet::InternalOpen() { LoadRows(true); }

void TSQLiteDataSet::InternalRefresh() { LoadRows(false); }

void TSQLiteDataSet::LoadRows(bool Define)
{
    sqlite3* db = Connection();
    const bool query = !Trim(FSQL->GetText()).empty();
    if (!query && FTableName.empty())
        DatabaseError(STableNameMissing, this);

    std::string sql;
    bool isTable = false;
    bool hasRowId = false;
    if (query) {
        sql = AnsiToUtf8(FSQL->GetText());
    } else {
        const std::string table = AnsiToUtf8(FTableName);
        Statement kind;
        if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE", -1, &kind.Handle(),
                               nullptr) != SQLITE_OK)
            RaiseSQLite();
        sqlite3_bind_text(kind.Get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        isTable = sqlite3_step(kind.Get()) == SQLITE_ROW
                  && SameIdent(reinterpret_cast<const char*>(sqlite3_column_text(kind.Get(), 0)), "table");
        // A table WITHOUT ROWID (or a view) has no rowid to select.
        Statement probe;
        hasRowId = isTable
                   && sqlite3_prepare_v2(db, ("SELECT rowid FROM " + QuoteIdent(table) + " LIMIT 0").c_str(), -1,
                                         &probe.Handle(), nullptr)
                          == SQLITE_OK;
        sql = "SELECT " + std::string(hasRowId ? "rowid, " : "") + "* FROM " + QuoteIdent(table);
    }

    Statement st;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st.Handle(), &tail) != SQLITE_OK)
        RaiseSQLite();
    if (!st.Get() || sqlite3_column_count(st.Get()) == 0)
        DatabaseError(SNoResultSet, this);
    const int first = hasRowId ? 1 : 0;
    const int count = sqlite3_column_count(st.Get()) - first;

    std::vector<std::vector<RawValue>> rows;
    std::vector<int64_t> rowIds;
    int rc;
    while ((rc = sqlite3_step(st.Get())) == SQLITE_ROW) {
        std::vector<RawValue> row;
        row.reserve(static_cast<size_t>(count));
        for (int c = 0; c < count; ++c)
            row.push_back(ReadRaw(st.Get(), c + first));
        rows.push_back(std::move(row));
        rowIds.push_back(hasRowId ? sqlite3_column_int64(st.Get(), 0) : static_cast<int64_t>(rows.size()));
    }
    if (rc != SQLITE_DONE)
        RaiseSQLite();
    TFieldDefs* defs = GetFieldDefs();
    if (!Define && count != defs->GetCount())
        DatabaseError(SColumnsChanged, this);
    if (Define) {

        // The columns: their field types, and where they come from.
        struct Origin {
            const char* Database;
            const char* Table;
            const char* Column;
            int NotNull = 0, PrimaryKey = 0;
        };
        std::vector<Origin> origins(static_cast<size_t>(count));
        int keyColumns = 0;
        for (int c = 0; c < count; ++c) {
            Origin& o = origins[static_cast<size_t>(c)];
            o.Database = sqlite3_column_database_name(st.Get(), c + first);
            o.Table = sqlite3_column_table_name(st.Get(), c + first);
            o.Column = sqlite3_column_origin_name(st.Get(), c + first);
            if (o.Table && o.Column)
                sqlite3_table_column_metadata(db, o.Database, o.Table, o.Column, nullptr, nullptr, &o.NotNull,
                                              &o.PrimaryKey, nullptr);
            keyColumns += o.PrimaryKey ? 1 : 0;
        }

        defs->Clear();
        FColumns.clear();
        for (int c = 0; c < count; ++c) {
            const Origin& o = origins[static_cast<size_t>(c)];
            const char* decl = sqlite3_column_decltype(st.Get(), c + first);
            int32_t size = 0;
            TFieldType type = decl ? MapDeclaredType(Upper(decl), size) : TypeOfValues(rows, static_cast<size_t>(c), size);
            // The rowid alias (INTEGER PRIMARY KEY) is numbered by SQLite.
            const bool rowIdAlias = o.PrimaryKey && keyColumns == 1 && decl && Upper(decl) == "INTEGER";
            if (rowIdAlias)
                type = ftAutoInc;
            // SQLite's integers have 64 bits; a 32-bit column holding a larger
            // value is read as a large integer rather than refused.
            if ((type == ftInteger || type == ftAutoInc) && !FitsInt32(rows, static_cast<size_t>(c)))
                type = ftLargeint;
            defs->Add(Utf8ToAnsi(sqlite3_column_name(st.Get(), c + first)), type, size, o.NotNull && !rowIdAlias);
            FColumns.push_back(TColumn{o.Column ? o.Column : "", o.PrimaryKey != 0});
        }

        // Where the rows are written back: the table itself; or, for a query,
        // the one table all columns come from, when its whole key is selected.
        FWriteTable.clear();
        FUseRowId = false;
        if (!query) {
            if (isTable) {
                FWriteTable = AnsiToUtf8(FTableName);
                FUseRowId = hasRowId;
            }
        } else if (count > 0 && origins[0].Table) {
            bool oneTable = true;
            for (const Origin& o : origins)
                oneTable = oneTable && o.Table && SameIdent(o.Table, origins[0].Table)
                           && SameIdent(o.Database, origins[0].Database);
            int tableKeys = 0;
            if (oneTable) {
                Statement info;
                const std::string pragma = "PRAGMA " + QuoteIdent(origins[0].Database) + ".table_info("
                                           + QuoteIdent(origins[0].Table) + ")";
                if (sqlite3_prepare_v2(db, pragma.c_str(), -1, &info.Handle(), nullptr) == SQLITE_OK)
                    while (sqlite3_step(info.Get()) == SQLITE_ROW)
                        tableKeys += sqlite3_column_int(info.Get(), 5) > 0 ? 1 : 0;
            }
            if (oneTable && tableKeys > 0 && tableKeys == keyColumns)
                FWriteTable = origins[0].Table;
        }
    }

    // Converted in full before the store changes, so that a value that
    // cannot be read leaves the records as they were.
    std::vector<TRecordData> records;
    records.reserve(rows.size());
    for (const auto& row : rows) {
        TRecordData values(static_cast<size_t>(count));
        for (int c = 0; c < count; ++c) {
            const TFieldDef* def = defs->GetItems(c);
            const RawValue& raw = row[static_cast<size_t>(c)];
            if (!ConvertValue(raw, def->GetDataType(), def->GetSize(), values[static_cast<size_t>(c)]))
                DatabaseErrorFmt(SBadColumnValue, {Utf8ToAnsi(RawText(raw)), def->GetName(), FieldTypeName(def->GetDataType())},
                                 this);
        }
        records.push_back(std::move(values));
    }
    ClearStore();
    for (size_t r = 0; r < records.size(); ++r)
        AddStoredRecord(std::move(records[r]), rowIds[r]);
}

void TSQLiteDataSet::InternalClose()
{
    ClearStore();
    FWriteTable.clear();
    FColumns.clear();
}

void TSQLiteDataSet::ReloadRow(TRecordData& Values, int64_t Id) const
{
    Statement st;
    if (sqlite3_prepare_v2(FConnection, (SelectText() + KeyCondition()).c_str(), -1, &st.Handle(), nullptr) != SQLITE_OK)
        RaiseSQLite();
    BindKey(st.Get(), 1, Values, Id);
    const int rc = sqlite3_step(st.Get());
    if (rc == SQLITE_DONE)
        return;  // a trigger took the row away; keep what was written
    if (rc != SQLITE_ROW)
        RaiseSQLite();
    TFieldDefs* defs = GetFieldDefs();
    for (size_t c = 0; c < FColumns.size(); ++c) {
        const TFieldDef* def = defs->GetItems(static_cast<int32_t>(c));
        const RawValue raw = ReadRaw(st.Get(), static_cast<int>(c));
        TFieldData value;
        if (!ConvertValue(raw, def->GetDataType(), def->GetSize(), value))
            DatabaseErrorFmt(SBadColumnValue, {Utf8ToAnsi(RawText(raw)), def->GetName(), FieldTypeName(def->GetDataType())},
                             this);
        Values[c] = std::move(value);
    }
}

void TSQLiteDataSet::WriteRecord(const TRecordData* Stored, TRecordData& Values, int64_t& Id)
{
    if (FWriteTable.empty())
        DatabaseError(SDataSetReadOnly, this);
    TFieldDefs* defs = GetFieldDefs();
    // Only the fields that differ from the stored row are written, so a
    // value read with replacement characters is never written back unless
    // the user changed it.
    std::vector<size_t> written;
    for (size_t c = 0; c < FColumns.size(); ++c) {
        const bool changed = Stored ? !(Values[c] == (*Stored)[c]) : !Values[c].IsNull;
        if (changed)
            written.push_back(c);
    }
    if (Stored && written.empty())
        return;

    sqlite3* db = FConnection;
    Savepoint savepoint(db);
    if (!savepoint.Opened())
        RaiseSQLite();
    std::string sql;
    if (Stored) {
        sql = "UPDATE " + QuoteIdent(FWriteTable) + " SET ";
        for (size_t i = 0; i < written.size(); ++i)
            sql += (i ? ", " : "") + QuoteIdent(FColumns[written[i]].Name) + " = ?";
        sql += KeyCondition();
    } else if (written.empty()) {
        sql = "INSERT INTO " + QuoteIdent(FWriteTable) + " DEFAULT VALUES";
    } else {
        std::string names, marks;
        for (size_t i = 0; i < written.size(); ++i) {
            names += (i ? ", " : "") + QuoteIdent(FColumns[written[i]].Name);
            marks += i ? ", ?" : "?";
        }
        sql = "INSERT INTO " + QuoteIdent(FWriteTable) + " (" + names + ") VALUES (" + marks + ")";
    }
    Statement st;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st.Handle(), nullptr) != SQLITE_OK)
        RaiseSQLite();
    int index = 1;
    for (size_t c : written)
        BindValue(st.Get(), index++, Values[c], defs->GetItems(static_cast<int32_t>(c))->GetDataType());
    if (Stored)
        BindKey(st.Get(), index, *Stored, Id);
    if (sqlite3_step(st.Get()) != SQLITE_DONE)
        RaiseSQLite();
    if (Stored && sqlite3_changes(db) != 1)
        DatabaseError(SRecordChanged, this);

    TRecordData result = Values;
    if (!Stored) {
        const int64_t rowId = sqlite3_last_insert_rowid(db);
        if (FUseRowId)
            Id = rowId;
        for (size_t c = 0; c < FColumns.size(); ++c)
            if (defs->GetItems(static_cast<int32_t>(c))->GetDataType() == ftAutoInc && result[c].IsNull)
                result[c] = TFieldData::OfInt(rowId);
    }
    ReloadRow(result, Id);
    if (!savepoint.Commit())
        RaiseSQLite();
    Values = std::move(result);
}

void TSQLiteDataSet::EraseRecord(const TRecordData& Stored, int64_t Id)
{
    if (FWriteTable.empty())
        DatabaseError(SDataSetReadOnly, this);
    Savepoint savepoint(FConnection);
    if (!savepoint.Opened())
        RaiseSQLite();
    Statement st;
    if (sqlite3_prepare_v2(FConnection, ("DELETE FROM " + QuoteIdent(FWriteTable) + KeyCondition()).c_str(), -1,
                           &st.Handle(), nullptr)
        != SQLITE_OK)
        RaiseSQLite();
    BindKey(st.Get(), 1, Stored, Id);
    if (sqlite3_step(st.Get()) != SQLITE_DONE)
        RaiseSQLite();
    if (sqlite3_changes(FConnection) != 1)
        DatabaseError(SRecordChanged, this);
    if (!savepoint.Commit())
        RaiseSQLite();
}

int32_t TSQLiteDataSet::ExecSQL(const String& SQL, const std::vector<Variant>& Params)
{
    sqlite3* db = Connection();
    const std::string text = AnsiToUtf8(SQL);
    const char* tail = text.c_str();
    int32_t changes = 0;
    bool first = true;
    while (*tail) {
        Statement st;
        const char* next = nullptr;
        if (sqlite3_prepare_v2(db, tail, -1, &st.Handle(), &next) != SQLITE_OK)
            RaiseSQLite();
        tail = next;
        if (!st.Get())
            continue;  // only blanks or a comment
        if (Params.size() > 0) {
            const std::string rest = Trim(String(tail));
            if (!first || !(rest.empty() || rest == ";"))
                DatabaseError(SParamsNeedOneStatement, this);
            const int placeholders = sqlite3_bind_parameter_count(st.Get());
            if (placeholders != static_cast<int>(Params.size()))
                DatabaseErrorFmt(SParamCount, {static_cast<int32_t>(Params.size()), placeholders}, this);
            int index = 1;
            for (const Variant& p : Params)
                BindVariant(st.Get(), index++, p);
        }
        first = false;
        int rc;
        while ((rc = sqlite3_step(st.Get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            RaiseSQLite();
        changes = sqlite3_changes(db);
    }
    return changes;
}

// ---------------------------------------------------------------- published properties

void TSQLiteDataSet::RegisterProperties(TypInfo::ClassBuilder<TSQLiteDataSet>& c)
{
    c.Property("DatabaseName", &TSQLiteDataSet::GetDatabaseName, &TSQLiteDataSet::SetDatabaseName);
    c.Property("SQL", &TSQLiteDataSet::GetSQL);
    c.Property("TableName", &TSQLiteDataSet::GetTableName, &TSQLiteDataSet::SetTableName);
}

namespace {

const bool kSQLiteDSRegistered = [] {
    RegisterClass<TSQLiteDataSet>();
    return true;
}();

}  // namespace

}  // namespace vcl
