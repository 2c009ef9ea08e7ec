#include "PgSource.h"

#include "StatsError.h"

#include <dlfcn.h>
#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace moxlyr::stats {

// The libpq calls the source makes, found in the library when a server is
// first named. The header gives the declarations only; nothing links it.
struct TLibPq {
    decltype(&PQconnectdb) Connectdb;
    decltype(&PQstatus) Status;
    decltype(&PQerrorMessage) ErrorMessage;
    decltype(&PQfinish) Finish;
    decltype(&PQsetClientEncoding) SetClientEncoding;
    decltype(&PQexec) Exec;
    decltype(&PQexecParams) ExecParams;
    decltype(&PQsendQueryParams) SendQueryParams;
    decltype(&PQsetSingleRowMode) SetSingleRowMode;
    decltype(&PQgetResult) GetResult;
    decltype(&PQresultStatus) ResultStatus;
    decltype(&PQresultErrorField) ResultErrorField;
    decltype(&PQclear) Clear;
    decltype(&PQntuples) Ntuples;
    decltype(&PQnfields) Nfields;
    decltype(&PQfname) Fname;
    decltype(&PQftype) Ftype;
    decltype(&PQgetvalue) Getvalue;
    decltype(&PQgetlength) Getlength;
    decltype(&PQgetisnull) Getisnull;

    static const TLibPq& Get()
    {
        static const TLibPq calls = Load();
        return calls;
    }

private:
    static TLibPq Load()
    {
        void* library = dlopen("libpq.so.5", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            throw EStatsInput(std::string("reading from a PostgreSQL server needs libpq: ") + dlerror());
        TLibPq calls{};
        auto find = [library](auto& Call, const char* Name) {
            Call = reinterpret_cast<std::remove_reference_t<decltype(Call)>>(dlsym(library, Name));
            if (!Call)
                throw EStatsInput(std::string("the libpq found lacks ") + Name);
        };
        find(calls.Connectdb, "PQconnectdb");
        find(calls.Status, "PQstatus");
        find(calls.ErrorMessage, "PQerrorMessage");
        find(calls.Finish, "PQfinish");
        find(calls.SetClientEncoding, "PQsetClientEncoding");
        find(calls.Exec, "PQexec");
        find(calls.ExecParams, "PQexecParams");
        find(calls.SendQueryParams, "PQsendQueryParams");
        find(calls.SetSingleRowMode, "PQsetSingleRowMode");
        find(calls.GetResult, "PQgetResult");
        find(calls.ResultStatus, "PQresultStatus");
        find(calls.ResultErrorField, "PQresultErrorField");
        find(calls.Clear, "PQclear");
        find(calls.Ntuples, "PQntuples");
        find(calls.Nfields, "PQnfields");
        find(calls.Fname, "PQfname");
        find(calls.Ftype, "PQftype");
        find(calls.Getvalue, "PQgetvalue");
        find(calls.Getlength, "PQgetlength");
        find(calls.Getisnull, "PQgetisnull");
        return calls;
    }
};

namespace {

// Type oids of the built-in types the source reads as numbers.
constexpr Oid BoolOid = 16, Int8Oid = 20, Int2Oid = 21, Int4Oid = 23, OidOid = 26, Float4Oid = 700,
              Float8Oid = 701, NumericOid = 1700, ByteaOid = 17;

std::string FirstLine(const char* Text)
{
    std::string line = Text ? Text : "";
    line = line.substr(0, line.find('\n'));
    return line.empty() ? "the server gave no reason" : line;
}

// One result, cleared when it goes.
class TResult {
public:
    TResult(const TLibPq& Pq, PGresult* Result) : FPq(Pq), FResult(Result) {}
    ~TResult()
    {
        if (FResult)
            FPq.Clear(FResult);
    }
    TResult(const TResult&) = delete;
    TResult& operator=(const TResult&) = delete;

    PGresult* Get() const { return FResult; }
    ExecStatusType Status() const { return FPq.ResultStatus(FResult); }
    // The server's primary message, or the connection's when the result
    // never came.
    std::string Message(PGconn* Connection) const
    {
        const char* primary = FResult ? FPq.ResultErrorField(FResult, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
        return FirstLine(primary ? primary : FPq.ErrorMessage(Connection));
    }

private:
    const TLibPq& FPq;
    PGresult* FResult;
};

std::string QuoteName(const std::string& Name)
{
    std::string quoted = "\"";
    for (char c : Name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

template <class T>
bool ReadNumber(const char* Text, int Length, T& Value)
{
    const auto [end, error] = std::from_chars(Text, Text + Length, Value);
    return error == std::errc() && end == Text + Length;
}

// A value in PostgreSQL's text form as a cell: numbers by their column's
// type, everything else as the text it is.
TCell CellOf(const char* Text, int Length, Oid Type)
{
    TCell cell;
    switch (Type) {
    case BoolOid:
        cell.Kind = TCell::TKind::Integer;
        cell.Integer = Length > 0 && Text[0] == 't' ? 1 : 0;
        return cell;
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid:
        if (ReadNumber(Text, Length, cell.Integer)) {
            cell.Kind = TCell::TKind::Integer;
            return cell;
        }
        break;
    case Float4Oid:
    case Float8Oid:
    case NumericOid: {
        const std::string_view text(Text, static_cast<size_t>(Length));
        // The server spells the non-finite values in words of its own.
        if (text == "NaN" || text == "Infinity" || text == "-Infinity") {
            cell.Kind = TCell::TKind::Real;
            cell.Real = text == "NaN" ? NAN : text[0] == '-' ? -INFINITY : INFINITY;
            return cell;
        }
        if (ReadNumber(Text, Length, cell.Real)) {
            cell.Kind = TCell::TKind::Real;
            return cell;
        }
        break;
    }
    default:
        break;
    }
    cell.Kind = Type == ByteaOid ? TCell::TKind::Blob : TCell::TKind::Text;
    cell.Bytes = std::string_view(Text, static_cast<size_t>(Length));
    return cell;
}

// The password a URI carries, in its user part or as a parameter; empty
// when it carries none.
std::string PasswordOf(const std::string& Uri)
{
    const size_t start = Uri.find("://");
    if (start == std::string::npos)
        return {};
    const size_t authorityEnd = Uri.find_first_of("/?#", start + 3);
    const std::string authority = Uri.substr(start + 3, authorityEnd == std::string::npos ? std::string::npos
                                                                                          : authorityEnd - start - 3);
    const size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        const size_t colon = authority.find(':');
        if (colon < at)
            return authority.substr(colon + 1, at - colon - 1);
    }
    const size_t query = Uri.find('?');
    for (size_t p = query; p != std::string::npos && p + 1 < Uri.size(); p = Uri.find('&', p + 1)) {
        if (Uri.compare(p + 1, 9, "password=") == 0) {
            const size_t end = Uri.find('&', p + 1);
            return Uri.substr(p + 10, end == std::string::npos ? std::string::npos : end - p - 10);
        }
    }
    return {};
}

// Message with every spelling of Password taken out: some of libpq's
// messages quote the part of a URI they could not read.
std::string Scrubbed(std::string Message, const std::string& Password)
{
    if (Password.empty())
        return Message;
    for (size_t p = Message.find(Password); p != std::string::npos; p = Message.find(Password, p))
        Message.replace(p, Password.size(), "***");
    return Message;
}

}  // namespace

// The connection, and the read-only transaction each statement runs in.
struct TPgSource::TConnection {
    const TLibPq& Pq;
    PGconn* Handle;
    std::string Password;

    TConnection(const TLibPq& Calls, const std::string& Uri) : Pq(Calls), Handle(Calls.Connectdb(Uri.c_str())), Password(PasswordOf(Uri))
    {
        if (!Handle)
            throw EStatsInput("cannot connect to the server: out of memory");
        if (Pq.Status(Handle) != CONNECTION_OK) {
            const std::string why = Scrubbed(FirstLine(Pq.ErrorMessage(Handle)), Password);
            Pq.Finish(Handle);
            throw EStatsInput("cannot connect to the server: " + why);
        }
        if (Pq.SetClientEncoding(Handle, "UTF8") != 0) {
            Pq.Finish(Handle);
            throw EStatsInput("the server cannot send UTF-8");
        }
        Command("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY");
    }
    ~TConnection() { Pq.Finish(Handle); }

    void Command(const char* Sql)
    {
        TResult result(Pq, Pq.Exec(Handle, Sql));
        if (result.Status() != PGRES_COMMAND_OK)
            throw EStatsInput("the server refused " + std::string(Sql) + ": " + result.Message(Handle));
    }

    // The rows of one statement with text parameters, read at once (for
    // the small answers of the catalogue).
    std::unique_ptr<TResult> Query(const std::string& Sql, const std::vector<std::string>& Params,
                                   const std::string& Refusal)
    {
        std::vector<const char*> values;
        for (const std::string& p : Params)
            values.push_back(p.c_str());
        Command("BEGIN TRANSACTION READ ONLY");
        auto result = std::make_unique<TResult>(
            Pq, Pq.ExecParams(Handle, Sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                              nullptr, 0));
        const bool ok = result->Status() == PGRES_TUPLES_OK;
        const std::string message = ok ? std::string() : result->Message(Handle);
        Command("ROLLBACK");
        if (!ok)
            throw EStatsInput(Refusal + message);
        return result;
    }
};

bool TPgSource::IsServerUri(const std::string& Input)
{
    return Input.rfind("postgresql://", 0) == 0 || Input.rfind("postgres://", 0) == 0;
}

std::string TPgSource::WithoutPassword(const std::string& Uri)
{
    const size_t start = Uri.find("://");
    if (start == std::string::npos)
        return Uri;
    const size_t authorityEnd = std::min(Uri.find_first_of("/?#", start + 3), Uri.size());
    std::string authority = Uri.substr(start + 3, authorityEnd - start - 3);
    const size_t at = authority.rfind('@');
    if (const size_t colon = authority.find(':'); at != std::string::npos && colon < at)
        authority.erase(colon, at - colon);
    std::string rest = Uri.substr(authorityEnd);
    const size_t query = rest.find('?');
    if (query != std::string::npos) {
        const size_t fragment = std::min(rest.find('#', query), rest.size());
        std::string kept;
        for (size_t p = query + 1; p < fragment;) {
            const size_t end = std::min(rest.find('&', p), fragment);
            const std::string parameter = rest.substr(p, end - p);
            if (parameter.rfind("password=", 0) != 0)
                kept += (kept.empty() ? "?" : "&") + parameter;
            p = end + 1;
        }
        rest = rest.substr(0, query) + kept + rest.substr(fragment);
    }
    return Uri.substr(0, start + 3) + authority + rest;
}

std::unique_ptr<TPgSource> TPgSource::Open(const std::string& Uri, const std::string& Table)
{
    auto connection = std::make_unique<TConnection>(TLibPq::Get(), Uri);
    // Tables, views, materialised views, partitioned and foreign tables;
    // on the search path, the first one there wins.
    const std::string find =
        "SELECT pg_catalog.quote_ident(n.nspname) || '.' || pg_catalog.quote_ident(c.relname), c.relname"
        " FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace"
        " WHERE c.relkind IN ('r', 'v', 'm', 'p', 'f') AND ";
    const std::string visible = " AND pg_catalog.pg_table_is_visible(c.oid)"
                                " ORDER BY pg_catalog.array_position(pg_catalog.current_schemas(true), n.nspname)"
                                " LIMIT 1";
    std::vector<std::pair<std::string, std::vector<std::string>>> attempts = {
        {find + "c.relname = $1" + visible, {Table}},
        {find + "lower(c.relname) = lower($1)" + visible, {Table}},
    };
    if (const size_t dot = Table.find('.'); dot != std::string::npos) {
        const std::vector<std::string> parts = {Table.substr(0, dot), Table.substr(dot + 1)};
        attempts.push_back({find + "n.nspname = $1 AND c.relname = $2 LIMIT 1", parts});
        attempts.push_back({find + "lower(n.nspname) = lower($1) AND lower(c.relname) = lower($2) LIMIT 1", parts});
    }
    for (const auto& [sql, params] : attempts) {
        const std::unique_ptr<TResult> found = connection->Query(sql, params, "the server cannot list its tables: ");
        if (connection->Pq.Ntuples(found->Get()) == 0)
            continue;
        const std::string quoted = connection->Pq.Getvalue(found->Get(), 0, 0);
        const std::string name = connection->Pq.Getvalue(found->Get(), 0, 1);
        return std::unique_ptr<TPgSource>(new TPgSource(std::move(connection), name, quoted));
    }
    throw EStatsInput("no such table: " + Table);
}

TPgSource::TPgSource(std::unique_ptr<TConnection> Connection, std::string Name, std::string TableSQL)
    : FConnection(std::move(Connection)), FName(std::move(Name)), FTableSQL(std::move(TableSQL))
{
    const std::unique_ptr<TResult> columns =
        FConnection->Query("SELECT * FROM " + FTableSQL + " LIMIT 0", {}, "the server cannot read table " + FName + ": ");
    for (int c = 0; c < FConnection->Pq.Nfields(columns->Get()); ++c)
        FColumns.push_back(FConnection->Pq.Fname(columns->Get(), c));
}

TPgSource::~TPgSource() = default;

void TPgSource::SetCondition(const std::string& Condition)
{
    // Checked on its own first, so that a malformed condition is reported
    // before any row is read. One statement only: the extended protocol
    // refuses a second.
    const std::string where = " WHERE (" + Condition + ")";
    FConnection->Query("SELECT 1 FROM " + FTableSQL + where + " LIMIT 0", {}, "the condition is refused: ");
    FCondition = where;
}

void TPgSource::ReadRows(const std::vector<size_t>& Columns, const TVisitor& Visit)
{
    const TLibPq& pq = FConnection->Pq;
    PGconn* handle = FConnection->Handle;
    std::string list;
    for (size_t c : Columns)
        list += (list.empty() ? "" : ", ") + QuoteName(FColumns.at(c));
    if (list.empty())
        list = "1";
    const std::string sql = "SELECT " + list + " FROM " + FTableSQL + FCondition;
    FConnection->Command("BEGIN TRANSACTION READ ONLY");
    // Rows arrive one at a time, so a large table is never held whole.
    if (!pq.SendQueryParams(handle, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)) {
        const std::string why = FirstLine(pq.ErrorMessage(handle));
        FConnection->Command("ROLLBACK");
        throw EStatsInput("the server refused to send the rows: " + why);
    }
    // Without single-row mode the rows arrive in one result, which is
    // slower to start but the same rows.
    pq.SetSingleRowMode(handle);
    std::string failure;
    std::vector<TCell> cells(Columns.size());
    int64_t position = 0;
    // Every result is taken, also after a visitor's error, so that the
    // connection is ready for the next statement.
    std::exception_ptr visitError;
    for (;;) {
        TResult result(pq, pq.GetResult(handle));
        if (!result.Get())
            break;
        const ExecStatusType status = result.Status();
        const bool rows = status == PGRES_SINGLE_TUPLE || status == PGRES_TUPLES_OK;
        // One row per result in single-row mode; all of them (or none, the
        // closing result) otherwise.
        for (int row = 0; rows && !visitError && row < pq.Ntuples(result.Get()); ++row) {
            for (size_t i = 0; i < Columns.size(); ++i) {
                const int column = static_cast<int>(i);
                cells[i] = pq.Getisnull(result.Get(), row, column)
                               ? TCell{}
                               : CellOf(pq.Getvalue(result.Get(), row, column),
                                        pq.Getlength(result.Get(), row, column), pq.Ftype(result.Get(), column));
            }
            try {
                Visit(cells, ++position);
            } catch (...) {
                visitError = std::current_exception();
            }
        }
        if (!rows && failure.empty())
            failure = result.Message(handle);
    }
    FConnection->Command("ROLLBACK");
    if (visitError)
        std::rethrow_exception(visitError);
    if (!failure.empty())
        throw EStatsInput("the server stopped sending the rows of table " + FName + ": " + failure);
}

}  // namespace moxlyr::stats
