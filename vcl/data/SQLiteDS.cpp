#include "vcl/data/SQLiteDS.h"

#include "vcl/data/SQLValues.h"
#include "vcl/data/SQLiteHandles.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vcl {

using sqlite::RawValue;
using namespace sqlvalues;

namespace {

const String SDatabaseNameMissing = "Database name missing";
const String STableNameMissing = "Missing TableName property";
const String SNoResultSet = "The SQL statement returns no rows";
const String SParamsNeedOneStatement = "Parameters can be bound to a single statement only";
const String SParamCount = "%d parameters given for %d placeholders";
const String SColumnsChanged = "The columns of the query changed; close and open the dataset";

std::string Upper(const char* text)
{
    std::string s = text ? text : "";
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool SameIdent(const char* a, const char* b) { return a && b && sqlite3_stricmp(a, b) == 0; }

// The field type of a declared column type, after SQLite's own affinity
// rules, with the date, boolean and money names the platform knows.
TFieldType MapDeclaredType(const std::string& decl, int32_t& size)
{
    auto has = [&](const char* word) { return decl.find(word) != std::string::npos; };
    auto number = [&](size_t from, int32_t& out) {
        while (from < decl.size() && (decl[from] == ' ' || decl[from] == '('))
            ++from;
        const auto res = std::from_chars(decl.data() + from, decl.data() + decl.size(), out);
        return res.ec == std::errc();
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
        if (paren != std::string::npos && number(paren, n) && n > 0) {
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
        if (comma != std::string::npos && number(comma + 1, scale))
            size = std::clamp(scale, 0, 4);
        return ftBCD;
    }
    return ftFloat;  // NUMERIC affinity
}

}  // namespace

// The rows a statement returned, before conversion: each value's storage
// class and number, or where its bytes lie in one pool shared by all text
// and blobs, row after row; and each row's rowid (0 without one). Sixteen
// bytes a value, and no allocation per row.
class TSQLiteDataSet::TRawRows {
public:
    TRawRows(int32_t FirstColumn, int32_t Count) : FFirstColumn(FirstColumn), FCount(static_cast<size_t>(Count)) {}

    // 1 when the rowid comes first.
    int32_t FirstColumn() const { return FFirstColumn; }
    // The columns after it.
    size_t ColumnCount() const { return FCount; }
    size_t RowCount() const { return FRowIds.size(); }
    int64_t RowId(size_t Row) const { return FRowIds[Row]; }
    RawValue Value(size_t Row, size_t Column) const
    {
        const TCell& cell = FCells[Row * FCount + Column];
        RawValue v;
        v.Type = cell.Type;
        if (cell.Type == SQLITE_TEXT || cell.Type == SQLITE_BLOB)
            v.Bytes = std::string_view(FBytes).substr(cell.Offset, cell.Size);
        else if (cell.Type == SQLITE_FLOAT)
            v.Float = cell.Float;
        else
            v.Int = cell.Int;
        return v;
    }

    // The field type of an undeclared column (an expression), from its
    // values.
    TFieldType TypeOfValues(size_t Column, int32_t& Size) const
    {
        Size = 0;
        for (size_t r = 0; r < RowCount(); ++r) {
            switch (Value(r, Column).Type) {
            case SQLITE_INTEGER:
                return ftLargeint;
            case SQLITE_FLOAT:
                return ftFloat;
            case SQLITE_BLOB:
                return ftBlob;
            case SQLITE_TEXT:
                for (size_t t = 0; t < RowCount(); ++t)
                    Size = std::max<int32_t>(Size, static_cast<int32_t>(Utf8ToAnsi(String(Value(t, Column).Bytes)).size()));
                return ftString;
            default:
                break;
            }
        }
        Size = TStringField::DefaultSize;
        return ftString;
    }

    // Whether every integer of the column fits 32 bits.
    bool FitsInt32(size_t Column) const
    {
        for (size_t r = 0; r < RowCount(); ++r)
            if (!FitsIntegerType(Value(r, Column).Int, ftInteger))
                return false;
        return true;
    }

    // Reads the statement's current row.
    void Add(const sqlite::Statement& Result)
    {
        FRowIds.push_back(FFirstColumn > 0 ? Result.Int(0) : 0);
        for (size_t c = 0; c < FCount; ++c) {
            const int32_t column = static_cast<int32_t>(c) + FFirstColumn;
            TCell cell;
            cell.Type = Result.Type(column);
            if (cell.Type == SQLITE_INTEGER) {
                cell.Int = Result.Int(column);
            } else if (cell.Type == SQLITE_FLOAT) {
                cell.Float = Result.Float(column);
            } else if (cell.Type == SQLITE_TEXT || cell.Type == SQLITE_BLOB) {
                const std::string_view bytes = Result.Bytes(column);
                cell.Offset = FBytes.size();
                cell.Size = static_cast<uint32_t>(bytes.size());
                FBytes.append(bytes);
            }
            FCells.push_back(cell);
        }
    }

private:
    struct TCell {
        int32_t Type = SQLITE_NULL;
        uint32_t Size = 0;
        union {
            int64_t Int = 0;
            double Float;
            size_t Offset;
        };
    };

    int32_t FFirstColumn;
    size_t FCount;
    std::vector<TCell> FCells;
    std::string FBytes;
    std::vector<int64_t> FRowIds;
};

namespace {

// Binds a field's value to a statement parameter in the database's form.
void BindValue(sqlite::Statement& st, int32_t index, const TFieldData& value, TFieldType type)
{
    if (value.IsNull())
        st.BindNull(index);
    else if (IsWholeNumberFieldType(type) || type == ftBoolean)
        st.BindInt(index, value.Int());
    else if (type == ftFloat || type == ftCurrency)
        st.BindFloat(index, value.Float());
    else if (type == ftBCD || IsDateOrTimeType(type) || IsTextFieldType(type))
        st.BindText(index, FieldDataText(value, type));
    else
        st.BindBlob(index, value.Bytes());
}

void BindVariant(sqlite::Statement& st, int32_t index, const Variant& value)
{
    switch (value.Type()) {
    case varEmpty:
    case varNull:
        st.BindNull(index);
        break;
    case varSmallint:
    case varInteger:
    case varInt64:
        st.BindInt(index, value.AsInt64());
        break;
    case varBoolean:
        st.BindInt(index, value.AsBoolean() ? 1 : 0);
        break;
    case varDouble:
    case varSingle:
        st.BindFloat(index, value.AsDouble());
        break;
    case varCurrency:
        st.BindText(index, DecimalText(value.AsCurrency()));
        break;
    case varDate: {
        const TDateTime d = value.AsDateTime();
        st.BindText(index, IsoText(d, d == std::trunc(d) ? ftDate : ftDateTime));
        break;
    }
    default:
        st.BindText(index, AnsiToUtf8(value.AsString()));
    }
}

// Converts a column value into the field's storage; false when the value is
// no value of the field's type.
bool ConvertValue(const RawValue& raw, TFieldType type, int32_t size, TFieldData& out)
{
    // The common cases first, before the type's traits are looked up.
    if (raw.Type == SQLITE_FLOAT && (type == ftFloat || type == ftCurrency)) {
        out = TFieldData::OfFloat(raw.Float);
        return true;
    }
    if (raw.Type == SQLITE_INTEGER && (type == ftLargeint || type == ftInteger || type == ftAutoInc)) {
        if (!FitsIntegerType(raw.Int, type))
            return false;
        out = TFieldData::OfInt(raw.Int);
        return true;
    }
    out = TFieldData::Null();
    switch (raw.Type) {
    case SQLITE_NULL:
        return true;
    case SQLITE_TEXT:
        return FieldDataFromText(raw.Bytes, type, size, out);
    case SQLITE_BLOB:
        if (!IsBinaryType(type))
            return FieldDataFromText(raw.Bytes, type, size, out);
        if (!raw.Bytes.empty())
            out = TFieldData::OfBytes(String(raw.Bytes));
        return true;
    default:
        break;
    }
    // An integer or a float.
    if (IsTextFieldType(type)) {
        out = TextFieldData(raw.Type == SQLITE_INTEGER ? std::to_string(raw.Int) : FloatToStr(raw.Float), type, size);
        return true;
    }
    if (IsWholeNumberFieldType(type)) {
        int64_t v = raw.Int;
        if (raw.Type == SQLITE_FLOAT) {
            if (raw.Float != std::trunc(raw.Float) || std::fabs(raw.Float) > 9.2e18)
                return false;
            v = static_cast<int64_t>(raw.Float);
        }
        if (!FitsIntegerType(v, type))
            return false;
        out = TFieldData::OfInt(v);
        return true;
    }
    if (type == ftBoolean && raw.Type == SQLITE_INTEGER) {
        out = TFieldData::OfInt(raw.Int != 0);
        return true;
    }
    if (type == ftFloat || type == ftCurrency) {
        out = TFieldData::OfFloat(raw.Type == SQLITE_INTEGER ? static_cast<double>(raw.Int) : raw.Float);
        return true;
    }
    if (type == ftBCD) {
        Currency c;
        if (raw.Type == SQLITE_INTEGER) {
            if (raw.Int > 922337203685477 || raw.Int < -922337203685477)
                return false;
            c = Currency::FromScaled(raw.Int * Currency::Scale);
        } else {
            try {
                c = Currency(raw.Float);
            } catch (const EMathError&) {
                return false;
            }
        }
        out = TFieldData::OfInt(c.Scaled());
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
        return std::string(raw.Bytes);
    }
}

// A number's 64 bits mixed with its class. The mix is a bijection, so two
// numbers of one class never share a digest.
uint64_t NumberDigest(int Kind, uint64_t Bits)
{
    uint64_t z = Bits + static_cast<uint64_t>(Kind) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The value exactly as stored: its class and its bytes.
uint64_t DigestOf(const RawValue& raw)
{
    switch (raw.Type) {
    case SQLITE_INTEGER:
        return NumberDigest(raw.Type, static_cast<uint64_t>(raw.Int));
    case SQLITE_FLOAT:
        return NumberDigest(raw.Type, std::bit_cast<uint64_t>(raw.Float));
    default:
        return CellDigest(raw.Type, raw.Bytes);
    }
}

}  // namespace

// ---------------------------------------------------------------- TSQLiteDataSet

TSQLiteDataSet::TSQLiteDataSet(TComponent* AOwner)
    : TCustomSQLDataSet(AOwner), FConnection(std::make_unique<sqlite::Connection>(this))
{
}

TSQLiteDataSet::~TSQLiteDataSet() = default;

void TSQLiteDataSet::SetBusyTimeout(int32_t Value)
{
    Value = std::max(Value, 0);
    if (FBusyTimeout == Value)
        return;
    FBusyTimeout = Value;
    if (FConnection->IsOpen())
        FConnection->SetBusyTimeout(Value);
}

sqlite::Connection& TSQLiteDataSet::Connection()
{
    if (FConnection->IsOpen())
        return *FConnection;
    if (GetDatabaseName().empty())
        DatabaseError(SDatabaseNameMissing, this);
    FConnection->Open(AnsiToUtf8(GetDatabaseName()));
    FConnection->SetBusyTimeout(FBusyTimeout);
    return *FConnection;
}

void TSQLiteDataSet::CloseConnection() noexcept { FConnection->Close(); }

std::string TSQLiteDataSet::Placeholder(int32_t Index) const { return "?" + std::to_string(Index); }

// ---------------------------------------------------------------- reading

TSQLiteDataSet::TSource TSQLiteDataSet::SourceToSelect()
{
    TSource source;
    if (IsQuery()) {
        source.Sql = AnsiToUtf8(QueryText());
        return source;
    }
    if (GetTableName().empty())
        DatabaseError(STableNameMissing, this);
    sqlite::Connection& db = Connection();
    const std::string table = AnsiToUtf8(GetTableName());
    sqlite::Statement kind = db.Prepare("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE");
    kind.BindText(1, table);
    source.IsTable = kind.Step() && SameIdent(std::string(kind.Bytes(0)).c_str(), "table");
    // A table WITHOUT ROWID (or a view) has no rowid to select.
    source.HasRowId = source.IsTable && db.Compiles("SELECT rowid FROM " + QuoteIdent(table) + " LIMIT 0");
    source.Sql = "SELECT " + std::string(source.HasRowId ? "rowid, " : "") + "* FROM " + QuoteIdent(table);
    return source;
}

void TSQLiteDataSet::LoadRows(bool Define)
{
    const TSource source = SourceToSelect();
    sqlite::Statement result = Connection().Prepare(source.Sql);
    if (result.IsEmpty() || result.ColumnCount() == 0)
        DatabaseError(SNoResultSet, this);

    TRawRows rows(source.HasRowId ? 1 : 0, result.ColumnCount() - (source.HasRowId ? 1 : 0));
    while (result.Step())
        rows.Add(result);

    if (Define)
        DefineFields(result, rows, source);
    else if (static_cast<int32_t>(rows.ColumnCount()) != GetFieldDefs()->GetCount())
        DatabaseError(SColumnsChanged, this);

    // Converted in full before the store changes, so that a value that
    // cannot be read leaves the records as they were.
    TRecordStore store = NewStore(true);
    store.Reserve(rows.RowCount());
    const std::vector<TColumnType> types = ColumnTypes();
    std::vector<RawValue> row(rows.ColumnCount());
    for (size_t r = 0; r < rows.RowCount(); ++r) {
        for (size_t c = 0; c < row.size(); ++c)
            row[c] = rows.Value(r, c);
        ReadRow(row, types, store.Append(0, rows.RowId(r)));
    }
    StoreRows(std::move(store), !Define);
}

void TSQLiteDataSet::DefineFields(const sqlite::Statement& Result, const TRawRows& Rows, const TSource& Source)
{
    // Where each column comes from.
    struct Origin {
        const char* Database;
        const char* Table;
        const char* Column;
        bool NotNull = false, PrimaryKey = false;
    };
    sqlite::Connection& db = Connection();
    const int32_t count = static_cast<int32_t>(Rows.ColumnCount());
    const int32_t first = Rows.FirstColumn();
    std::vector<Origin> origins(static_cast<size_t>(count));
    int32_t keyColumns = 0;
    for (int32_t c = 0; c < count; ++c) {
        Origin& o = origins[static_cast<size_t>(c)];
        o.Database = Result.OriginDatabase(c + first);
        o.Table = Result.OriginTable(c + first);
        o.Column = Result.OriginColumn(c + first);
        if (o.Table && o.Column)
            db.ColumnConstraints(o.Database, o.Table, o.Column, o.NotNull, o.PrimaryKey);
        keyColumns += o.PrimaryKey ? 1 : 0;
    }

    // The field types.
    TFieldDefs* defs = GetFieldDefs();
    defs->Clear();
    TWritePlan plan;
    for (int32_t c = 0; c < count; ++c) {
        const Origin& o = origins[static_cast<size_t>(c)];
        const char* decl = Result.DeclaredType(c + first);
        int32_t size = 0;
        TFieldType type = decl ? MapDeclaredType(Upper(decl), size) : Rows.TypeOfValues(static_cast<size_t>(c), size);
        // The rowid alias (INTEGER PRIMARY KEY) is numbered by SQLite.
        const bool rowIdAlias = o.PrimaryKey && keyColumns == 1 && decl && Upper(decl) == "INTEGER";
        if (rowIdAlias)
            type = ftAutoInc;
        // SQLite's integers have 64 bits; a 32-bit column holding a larger
        // value is read as a large integer rather than refused.
        if ((type == ftInteger || type == ftAutoInc) && !Rows.FitsInt32(static_cast<size_t>(c)))
            type = ftLargeint;
        defs->Add(Utf8ToAnsi(Result.ColumnName(c + first)), type, size, o.NotNull && !rowIdAlias);
        plan.Columns.push_back(TColumn{o.Column ? o.Column : "", o.PrimaryKey});
    }

    // Where the rows are written back: the table itself; or, for a query,
    // the one table all columns come from, when its whole key is selected.
    if (!IsQuery()) {
        if (Source.IsTable) {
            plan.Table = QuoteIdent(AnsiToUtf8(GetTableName()));
            if (Source.HasRowId) {
                plan.Locator = "rowid";
                plan.LocatorIsRecordId = true;
            }
        }
    } else if (count > 0 && origins[0].Table) {
        bool oneTable = true;
        for (const Origin& o : origins)
            oneTable = oneTable && o.Table && SameIdent(o.Table, origins[0].Table)
                       && SameIdent(o.Database, origins[0].Database);
        int32_t tableKeys = 0;
        if (oneTable) {
            sqlite::Statement info = db.Prepare("PRAGMA " + QuoteIdent(origins[0].Database) + ".table_info("
                                                + QuoteIdent(origins[0].Table) + ")");
            while (info.Step())
                tableKeys += info.Int(5) > 0 ? 1 : 0;
        }
        if (oneTable && tableKeys > 0 && tableKeys == keyColumns)
            plan.Table = QuoteIdent(origins[0].Table);
    }
    SetWritePlan(std::move(plan));
}

std::vector<TSQLiteDataSet::TColumnType> TSQLiteDataSet::ColumnTypes() const
{
    std::vector<TColumnType> types;
    const TFieldDefs* defs = GetFieldDefs();
    for (int32_t c = 0; c < defs->GetCount(); ++c)
        types.push_back({defs->GetItems(c)->GetDataType(), defs->GetItems(c)->GetSize()});
    return types;
}

void TSQLiteDataSet::ReadRow(const std::vector<RawValue>& Row, const std::vector<TColumnType>& Types,
                             TRowCells Cells) const
{
    for (size_t c = 0; c < Row.size(); ++c) {
        if (!ConvertValue(Row[c], Types[c].Type, Types[c].Size, Cells.Values[c]))
            RaiseUnreadable(RawText(Row[c]), static_cast<int32_t>(c));
        Cells.Digests[c] = DigestOf(Row[c]);
    }
}

// ---------------------------------------------------------------- writing

void TSQLiteDataSet::BeginWrite()
{
    // Inside a caller's transaction a savepoint keeps the caller's work;
    // otherwise an immediate transaction takes the write lock at once (with
    // the busy timeout), before the row is read to be checked.
    sqlite::Connection& db = Connection();
    FOwnTransaction = !db.InTransaction();
    db.Exec(FOwnTransaction ? "BEGIN IMMEDIATE" : "SAVEPOINT vcl_post");
}

void TSQLiteDataSet::CommitWrite() { Connection().Exec(FOwnTransaction ? "COMMIT" : "RELEASE vcl_post"); }

void TSQLiteDataSet::RollbackWrite() noexcept
{
    // A failed COMMIT leaves the transaction open (SQLite lets a caller
    // retry it); ROLLBACK ends it, so the connection holds no lock after a
    // failed write. Some errors end the transaction by themselves, so only
    // an open one is rolled back.
    if (FOwnTransaction) {
        if (FConnection->InTransaction())
            FConnection->TryExec("ROLLBACK");
    } else if (FConnection->TryExec("ROLLBACK TO vcl_post")) {
        FConnection->TryExec("RELEASE vcl_post");
    }
}

std::optional<TCustomSQLDataSet::TRowImage> TSQLiteDataSet::RunCommand(const TCommand& Command)
{
    sqlite::Statement st = Connection().Prepare(Command.Text);
    int32_t index = 1;
    for (const TArgument& arg : Command.Arguments) {
        if (arg.Value)
            BindValue(st, index++, *arg.Value, arg.Type);
        else
            st.BindInt(index++, arg.Locator);
    }
    std::optional<TRowImage> image;
    if (st.Step() && Command.ReturnsRow) {
        const int32_t first = Command.WithLocator ? 1 : 0;
        std::vector<RawValue> row;
        for (int32_t c = first; c < st.ColumnCount(); ++c)
            row.push_back(st.Value(c));
        image.emplace();
        image->Origin.Locator = Command.WithLocator ? st.Int(0) : 0;
        ReadRow(row, ColumnTypes(), image->Cells(row.size()));
    }
    // A write with RETURNING is complete only when stepped to its end.
    while (st.Step()) {
    }
    return image;
}

int32_t TSQLiteDataSet::ExecSQL(const String& SQL, const std::vector<Variant>& Params)
{
    sqlite::Connection& db = Connection();
    const std::string text = AnsiToUtf8(SQL);
    const char* tail = text.c_str();
    const char* end = tail + text.size();
    int32_t changes = 0;
    bool first = true;
    while (tail < end) {
        const char* next = nullptr;
        sqlite::Statement st = db.Prepare(std::string_view(tail, static_cast<size_t>(end - tail)), &next);
        tail = next;
        if (st.IsEmpty())
            continue;  // only blanks or a comment
        if (!Params.empty()) {
            const std::string rest = Trim(String(tail, end));
            if (!first || !(rest.empty() || rest == ";"))
                DatabaseError(SParamsNeedOneStatement, this);
            const int32_t placeholders = st.ParameterCount();
            if (placeholders != static_cast<int32_t>(Params.size()))
                DatabaseErrorFmt(SParamCount, {static_cast<int32_t>(Params.size()), placeholders}, this);
            int32_t index = 1;
            for (const Variant& p : Params)
                BindVariant(st, index++, p);
        }
        first = false;
        while (st.Step()) {
        }
        changes = db.Changes();
    }
    return changes;
}

// ---------------------------------------------------------------- published properties

void TSQLiteDataSet::RegisterProperties(TypInfo::ClassBuilder<TSQLiteDataSet>& c)
{
    c.Property("BusyTimeout", &TSQLiteDataSet::GetBusyTimeout, &TSQLiteDataSet::SetBusyTimeout, DefaultBusyTimeout);
}

namespace {

const bool kSQLiteDSRegistered = [] {
    RegisterClass<TSQLiteDataSet>();
    return true;
}();

}  // namespace

}  // namespace vcl
