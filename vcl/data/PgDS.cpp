#include "vcl/data/PgDS.h"

#include "vcl/data/PgHandles.h"
#include "vcl/data/SQLValues.h"

#include <libpq-fe.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace vcl {

using namespace sqlvalues;

namespace {

const String SDatabaseNameMissing = "Database name missing";
const String STableNameMissing = "Missing TableName property";
const String SNoResultSet = "The SQL statement returns no rows";
const String SColumnsChanged = "The columns of the query changed; close and open the dataset";
const String SNotCommitted = "The server did not commit the write";
const String SBadRowAddress = "Unreadable row address '%s'";

// The type numbers of the server's built-in types (pg_type.oid), fixed
// since they were assigned.
enum : pg::Oid {
    kBool = 16,
    kBytea = 17,
    kChar = 18,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpChar = 1042,
    kVarChar = 1043,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestampTz = 1184,
    kTimeTz = 1266,
    kNumeric = 1700,
};

// Currency holds fourteen whole digits and four decimals safely.
constexpr int32_t kBcdMaxScale = 4;
constexpr int32_t kBcdMaxWholeDigits = 14;

// The field type of a server type with its modifier.
TFieldType MapServerType(pg::Oid type, int32_t modifier, int32_t& size)
{
    size = 0;
    switch (type) {
    case kBool:
        return ftBoolean;
    case kBytea:
        return ftBlob;
    case kChar:
        size = 1;
        return ftString;
    case kName:
        size = 63;
        return ftString;
    case kInt2:
        return ftSmallint;
    case kInt4:
        return ftInteger;
    case kInt8:
    case kOid:
        return ftLargeint;
    case kFloat4:
    case kFloat8:
        return ftFloat;
    case kVarChar:
    case kBpChar:
        // The modifier is the length plus four; without one the text is
        // unbounded.
        if (modifier > 4) {
            size = modifier - 4;
            return type == kBpChar ? ftFixedChar : ftString;
        }
        return ftMemo;
    case kDate:
        return ftDate;
    case kTime:
    case kTimeTz:
        return ftTime;
    case kTimestamp:
    case kTimestampTz:
        return ftDateTime;
    case kNumeric: {
        // The modifier packs precision and scale; without one any value
        // fits, and only a float holds them all.
        if (modifier < 4)
            return ftFloat;
        const int32_t precision = ((modifier - 4) >> 16) & 0xFFFF;
        const int32_t scale = (modifier - 4) & 0xFFFF;
        if (scale > kBcdMaxScale || precision - scale > kBcdMaxWholeDigits)
            return ftFloat;
        size = scale;
        return ftBCD;
    }
    default:
        return ftMemo;  // read and written as its text
    }
}

// SQLite's placeholders ('?') as the server's ($1, $2, ...), so that one
// text serves both datasets: only when the text has no numbered placeholder
// and exactly as many '?' outside literals, quoted names and comments as
// there are parameters (a '?' may also be a jsonb operator).
std::string NumberedPlaceholders(const std::string& sql, size_t params)
{
    std::vector<size_t> marks;
    bool numbered = false;
    for (size_t i = 0; i < sql.size(); ++i) {
        const char c = sql[i];
        auto skipTo = [&](const std::string& end, size_t from) {
            const size_t at = sql.find(end, from);
            i = at == std::string::npos ? sql.size() : at + end.size() - 1;
        };
        if (c == '\'' || c == '"') {
            // A doubled quote stays inside; an E'...' string escapes with '\\'.
            const bool escapes = c == '\'' && i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e');
            for (++i; i < sql.size(); ++i) {
                if (escapes && sql[i] == '\\')
                    ++i;
                else if (sql[i] == c && (i + 1 >= sql.size() || sql[i + 1] != c))
                    break;
                else if (sql[i] == c)
                    ++i;
            }
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            skipTo("\n", i);
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            skipTo("*/", i + 2);
        } else if (c == '$' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1]))) {
            numbered = true;
        } else if (c == '$') {
            // A dollar-quoted string: $tag$ ... $tag$.
            size_t end = i + 1;
            while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_'))
                ++end;
            if (end < sql.size() && sql[end] == '$')
                skipTo(sql.substr(i, end - i + 1), end + 1);
        } else if (c == '?') {
            marks.push_back(i);
        }
    }
    if (numbered || marks.empty() || marks.size() != params)
        return sql;
    std::string out;
    size_t from = 0;
    for (size_t n = 0; n < marks.size(); ++n) {
        out += sql.substr(from, marks[n] - from) + "$" + std::to_string(n + 1);
        from = marks[n] + 1;
    }
    return out + sql.substr(from);
}

// A row address "(block,offset)" packed into one number, and back.
bool ParseTid(std::string_view text, int64_t& out)
{
    uint32_t block = 0;
    uint16_t offset = 0;
    if (text.size() < 5 || text.front() != '(' || text.back() != ')')
        return false;
    const char* end = text.data() + text.size() - 1;
    auto res = std::from_chars(text.data() + 1, end, block);
    if (res.ec != std::errc() || res.ptr == end || *res.ptr != ',')
        return false;
    res = std::from_chars(res.ptr + 1, end, offset);
    if (res.ec != std::errc() || res.ptr != end)
        return false;
    out = static_cast<int64_t>(block) << 16 | offset;
    return true;
}

std::string TidText(int64_t tid)
{
    return "(" + std::to_string(static_cast<uint64_t>(tid) >> 16) + "," + std::to_string(tid & 0xFFFF) + ")";
}

pg::Param ParamOf(const TFieldData& value, TFieldType type)
{
    if (value.IsNull())
        return pg::Param::Null();
    if (IsBinaryType(type))
        return pg::Param::Blob(value.Bytes());
    return pg::Param::Text(FieldDataText(value, type));
}

pg::Param ParamOf(const Variant& value)
{
    switch (value.Type()) {
    case varEmpty:
    case varNull:
        return pg::Param::Null();
    case varSmallint:
    case varInteger:
    case varInt64:
        return pg::Param::Text(std::to_string(value.AsInt64()));
    case varBoolean:
        return pg::Param::Text(value.AsBoolean() ? "true" : "false");
    case varDouble:
    case varSingle:
        return pg::Param::Text(FloatText(value.AsDouble()));
    case varCurrency:
        return pg::Param::Text(DecimalText(value.AsCurrency()));
    case varDate: {
        const TDateTime d = value.AsDateTime();
        return pg::Param::Text(IsoText(d, d == std::trunc(d) ? ftDate : ftDateTime));
    }
    default:
        return pg::Param::Text(AnsiToUtf8(value.AsString()));
    }
}

// What the catalogue says of one column of a table.
struct TTableColumn {
    std::string Name;
    bool Required = false;  // NOT NULL, no default, not generated
    bool Numbered = false;  // serial or identity
    bool Key = false;       // part of the primary key
};

// What the catalogue says of one table (or view).
struct TTableInfo {
    std::string QualifiedName;  // quoted schema and name
    char Kind = 'r';            // pg_class.relkind
    bool Inherited = false;     // has child tables, whose rows it shows too
    int32_t KeyColumns = 0;
    std::map<int32_t, TTableColumn> Columns;  // by column number
};

// The catalogue entries of the tables Oids names.
std::map<pg::Oid, TTableInfo> ReadTableInfo(pg::Connection& db, const std::set<pg::Oid>& oids)
{
    std::map<pg::Oid, TTableInfo> tables;
    if (oids.empty())
        return tables;
    std::string list;
    for (pg::Oid oid : oids)
        list += (list.empty() ? "{" : ",") + std::to_string(oid);
    const pg::Result info = db.Exec(
        "SELECT c.oid, c.relkind, quote_ident(n.nspname) || '.' || quote_ident(c.relname), a.attnum, a.attname,"
        " a.attnotnull AND NOT a.atthasdef AND a.attidentity = '' AND a.attgenerated = '',"
        " a.attidentity <> '' OR coalesce(pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%', false),"
        " coalesce(a.attnum = ANY (i.indkey), false), c.relhassubclass"
        " FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        " JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped"
        " LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum"
        " LEFT JOIN pg_index i ON i.indrelid = c.oid AND i.indisprimary"
        " WHERE c.oid = ANY ($1::oid[])",
        {pg::Param::Text(list + "}")});
    for (int32_t r = 0; r < info.Rows(); ++r) {
        const pg::Oid oid = static_cast<pg::Oid>(std::stoul(std::string(info.Value(r, 0))));
        TTableInfo& table = tables[oid];
        table.Kind = info.Value(r, 1).empty() ? 'r' : info.Value(r, 1)[0];
        table.QualifiedName = info.Value(r, 2);
        table.Inherited = info.Value(r, 8) == "t";
        TTableColumn column;
        column.Name = info.Value(r, 4);
        column.Required = info.Value(r, 5) == "t";
        column.Numbered = info.Value(r, 6) == "t";
        column.Key = info.Value(r, 7) == "t";
        table.KeyColumns += column.Key ? 1 : 0;
        table.Columns[std::stoi(std::string(info.Value(r, 3)))] = std::move(column);
    }
    return tables;
}

}  // namespace

// What opening selects: the query, or the table (with its row address first
// when it has no primary key).
struct TPgDataSet::TSource {
    std::string Sql;
    pg::Oid Table = 0;    // the table TableName names
    bool WithTid = false;
};

// ---------------------------------------------------------------- TPgDataSet

TPgDataSet::TPgDataSet(TComponent* AOwner)
    : TCustomSQLDataSet(AOwner), FConnection(std::make_unique<pg::Connection>(this))
{
}

TPgDataSet::~TPgDataSet() = default;

bool TPgDataSet::IsConnectionString(const String& Name)
{
    for (const char* prefix : {"postgresql://", "postgres://"})
        if (Name.rfind(prefix, 0) == 0)
            return true;
    // A key=value string starts with one of libpq's keywords.
    const size_t equals = Name.find('=');
    if (equals == String::npos)
        return false;
    const String key = Trim(Name.substr(0, equals));
    PQconninfoOption* options = PQconndefaults();
    bool known = false;
    for (PQconninfoOption* o = options; o && o->keyword && !known; ++o)
        known = key == o->keyword;
    PQconninfoFree(options);
    return known;
}

String TPgDataSet::DisplayName(const String& ConnInfo)
{
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(AnsiToUtf8(ConnInfo).c_str(), &error);
    PQfreemem(error);
    if (!options)
        return "(an unreadable connection string)";
    std::string shown;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        if (!o->val || std::string_view(o->keyword) == "password")
            continue;
        std::string value;
        for (const char* c = o->val; *c; ++c) {
            if (*c == '\'' || *c == '\\')
                value += '\\';
            value += *c;
        }
        const bool plain = !value.empty() && value.find_first_of(" \t\\'") == std::string::npos;
        shown += (shown.empty() ? "" : " ") + std::string(o->keyword) + "=" + (plain ? value : "'" + value + "'");
    }
    PQconninfoFree(options);
    return Utf8ToAnsi(shown);
}

template <class F>
void TPgDataSet::OnLiveConnection(F&& Step)
{
    pg::Connection& live = Connection();
    const bool idle = !live.InTransaction();
    try {
        Step(live);
        return;
    } catch (const EDatabaseError&) {
        if (!idle || !live.IsBroken())
            throw;
    }
    Step(Connection());
}

pg::Connection& TPgDataSet::Connection()
{
    if (!FConnection->IsOpen()) {
        if (GetDatabaseName().empty())
            DatabaseError(SDatabaseNameMissing, this);
        FConnection->Open(AnsiToUtf8(GetDatabaseName()));
    }
    FConnection->Revive();
    return *FConnection;
}

void TPgDataSet::CloseConnection() noexcept { FConnection->Close(); }

std::string TPgDataSet::Placeholder(int32_t Index) const { return "$" + std::to_string(Index); }

// ---------------------------------------------------------------- reading

TPgDataSet::TSource TPgDataSet::SourceToSelect(pg::Connection& Db)
{
    TSource source;
    if (IsQuery()) {
        source.Sql = AnsiToUtf8(QueryText());
        return source;
    }
    if (GetTableName().empty())
        DatabaseError(STableNameMissing, this);
    // The name as it is spelled, or else as SQL reads it (folded to lower
    // case, perhaps with its schema).
    const std::string name = AnsiToUtf8(GetTableName());
    const pg::Result found = Db.Exec("SELECT coalesce(to_regclass(quote_ident($1)), to_regclass($1))::oid",
                                     {pg::Param::Text(name)});
    if (found.Rows() == 0 || found.IsNull(0, 0)) {
        // The server's own words for a missing table.
        source.Sql = "SELECT * FROM " + QuoteIdent(name);
        return source;
    }
    source.Table = static_cast<pg::Oid>(std::stoul(std::string(found.Value(0, 0))));
    const TTableInfo table = ReadTableInfo(Db, {source.Table})[source.Table];
    source.WithTid = table.Kind == 'r' && !table.Inherited && table.KeyColumns == 0;
    source.Sql = std::string("SELECT ") + (source.WithTid ? "ctid, " : "") + "* FROM " + table.QualifiedName;
    return source;
}

void TPgDataSet::LoadRows(bool Define)
{
    pg::Connection* db = nullptr;
    TSource source;
    pg::Result description;
    OnLiveConnection([&](pg::Connection& live) {
        db = &live;
        source = SourceToSelect(live);
        description = live.Describe(source.Sql);
    });
    const int32_t first = source.WithTid ? 1 : 0;
    if (description.Columns() <= first)
        DatabaseError(SNoResultSet, this);
    if (Define)
        DefineFields(*db, description, source);
    else if (description.Columns() - first != GetFieldDefs()->GetCount())
        DatabaseError(SColumnsChanged, this);

    // Converted in full before the store changes, so that a value that
    // cannot be read leaves the records as they were.
    TRecordStore store = NewStore(true);
    {
        pg::RowStream rows(*db, source.Sql);
        pg::Result row;
        while (rows.Next(row))
            for (int32_t r = 0; r < row.Rows(); ++r)
                ReadRow(row, r, source.WithTid, store.Append(0, LocatorOf(row, r, source.WithTid)));
    }
    StoreRows(std::move(store), !Define);
}

void TPgDataSet::DefineFields(pg::Connection& Db, const pg::Result& Description, const TSource& Source)
{
    const int32_t first = Source.WithTid ? 1 : 0;
    const int32_t count = Description.Columns() - first;
    std::set<pg::Oid> oids;
    for (int32_t c = 0; c < count; ++c)
        if (const pg::Oid table = Description.ColumnTable(c + first))
            oids.insert(table);
    const std::map<pg::Oid, TTableInfo> tables = ReadTableInfo(Db, oids);
    auto columnOf = [&](int32_t c) -> const TTableColumn* {
        const auto table = tables.find(Description.ColumnTable(c + first));
        if (table == tables.end())
            return nullptr;
        const auto column = table->second.Columns.find(Description.ColumnTableColumn(c + first));
        return column == table->second.Columns.end() ? nullptr : &column->second;
    };

    TFieldDefs* defs = GetFieldDefs();
    defs->Clear();
    FForms.clear();
    TWritePlan plan;
    int32_t keysSelected = 0;
    for (int32_t c = 0; c < count; ++c) {
        const pg::Oid type = Description.ColumnType(c + first);
        TColumnForm form;
        form.Type = MapServerType(type, Description.ColumnModifier(c + first), form.Size);
        form.Bytea = type == kBytea;
        form.WithZone = type == kTimestampTz || type == kTimeTz;
        const TTableColumn* origin = columnOf(c);
        if (origin && origin->Numbered && form.Type == ftInteger)
            form.Type = ftAutoInc;
        defs->Add(Utf8ToAnsi(Description.ColumnName(c + first)), form.Type, form.Size, origin && origin->Required);
        FForms.push_back(form);
        plan.Columns.push_back(TColumn{origin ? origin->Name : "", origin && origin->Key});
        keysSelected += origin && origin->Key ? 1 : 0;
    }

    // Where the rows are written back: one table (not a view) all columns
    // come from, found by its whole primary key or, for a table opened by
    // name without one, by row address. A table with child tables is not
    // written: its key does not keep the children's rows apart, nor a row
    // address the tables.
    const pg::Oid table = count > 0 ? Description.ColumnTable(first) : 0;
    bool oneTable = table != 0 && (!Source.Table || Source.Table == table);
    for (int32_t c = 0; c < count && oneTable; ++c)
        oneTable = Description.ColumnTable(c + first) == table && columnOf(c);
    const auto info = tables.find(table);
    if (oneTable && info != tables.end()
        && (info->second.Kind == 'p' || (info->second.Kind == 'r' && !info->second.Inherited))) {
        if (info->second.KeyColumns > 0 && keysSelected == info->second.KeyColumns) {
            plan.Table = info->second.QualifiedName;
        } else if (Source.WithTid) {
            plan.Table = info->second.QualifiedName;
            plan.Locator = "ctid";
        }
    }
    SetWritePlan(std::move(plan));
}

int64_t TPgDataSet::LocatorOf(const pg::Result& Row, int32_t Index, bool WithLocator) const
{
    int64_t locator = 0;
    if (WithLocator && !ParseTid(Row.Value(Index, 0), locator))
        DatabaseErrorFmt(SBadRowAddress, {String(Row.Value(Index, 0))}, this);
    return locator;
}

void TPgDataSet::ReadRow(const pg::Result& Row, int32_t Index, bool WithLocator, TRowCells Cells) const
{
    const int32_t first = WithLocator ? 1 : 0;
    std::string bytes;
    for (size_t c = 0; c < FForms.size(); ++c) {
        const int32_t column = static_cast<int32_t>(c) + first;
        if (Row.IsNull(Index, column)) {
            Cells.Digests[c] = CellDigest(0, {});
            continue;
        }
        const std::string_view text = Row.Value(Index, column);
        const TColumnForm& form = FForms[c];
        bool ok;
        if (form.Bytea) {
            ok = pg::DecodeByteaHex(text, bytes);
            if (ok && !bytes.empty())
                Cells.Values[c] = TFieldData::OfBytes(bytes);
        } else {
            ok = FieldDataFromText(text, form.Type, form.Size, Cells.Values[c], form.WithZone);
        }
        if (!ok)
            RaiseUnreadable(std::string(text), static_cast<int32_t>(c));
        Cells.Digests[c] = CellDigest(1, text);
    }
}

// ---------------------------------------------------------------- writing

void TPgDataSet::BeginWrite()
{
    OnLiveConnection([&](pg::Connection& live) {
        FOwnTransaction = !live.InTransaction();
        live.Exec(FOwnTransaction ? "BEGIN" : "SAVEPOINT vcl_post");
    });
}

void TPgDataSet::CommitWrite()
{
    if (!FOwnTransaction) {
        FConnection->Exec("RELEASE SAVEPOINT vcl_post");
        return;
    }
    // COMMIT of a transaction the server aborted answers ROLLBACK, not an
    // error; that is no success.
    if (FConnection->Exec("COMMIT").CommandStatus() != "COMMIT")
        DatabaseError(SNotCommitted, this);
}

void TPgDataSet::RollbackWrite() noexcept
{
    if (FOwnTransaction) {
        FConnection->TryExec("ROLLBACK");
    } else if (FConnection->TryExec("ROLLBACK TO SAVEPOINT vcl_post")) {
        FConnection->TryExec("RELEASE SAVEPOINT vcl_post");
    }
}

std::optional<TCustomSQLDataSet::TRowImage> TPgDataSet::RunCommand(const TCommand& Command)
{
    std::vector<pg::Param> params;
    params.reserve(Command.Arguments.size());
    for (const TArgument& arg : Command.Arguments)
        params.push_back(arg.Value ? ParamOf(*arg.Value, arg.Type) : pg::Param::Text(TidText(arg.Locator)));
    const pg::Result result = FConnection->Exec(Command.Text, params);
    if (!Command.ReturnsRow || result.Rows() == 0)
        return std::nullopt;
    TRowImage image;
    image.Origin.Locator = LocatorOf(result, 0, Command.WithLocator);
    ReadRow(result, 0, Command.WithLocator, image.Cells(FForms.size()));
    return image;
}

int32_t TPgDataSet::ExecSQL(const String& SQL, const std::vector<Variant>& Params)
{
    pg::Connection& db = Connection();
    const std::string text = AnsiToUtf8(SQL);
    if (Params.empty())
        return db.Exec(text).AffectedRows();
    std::vector<pg::Param> params;
    params.reserve(Params.size());
    for (const Variant& p : Params)
        params.push_back(ParamOf(p));
    return db.Exec(NumberedPlaceholders(text, params.size()), params).AffectedRows();
}

// ---------------------------------------------------------------- published properties

void TPgDataSet::RegisterProperties(TypInfo::ClassBuilder<TPgDataSet>&) {}

namespace {

const bool kPgDSRegistered = [] {
    RegisterClass<TPgDataSet>();
    return true;
}();

}  // namespace

}  // namespace vcl
