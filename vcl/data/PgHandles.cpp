#include "vcl/data/PgHandles.h"

#include <libpq-fe.h>

#include <utility>

namespace vcl::pg {

namespace {

const String SLostTransaction = "The connection to the server was lost inside a transaction; its work was rolled back";
const String SCopyNotSupported = "COPY to or from the client is not supported";
const String SNoConnection = "Not connected to a server";

// The server's own message (its primary text), or libpq's for a failure of
// the connection: its first line, without the severity in front.
String MessageOf(const PGresult* failed, const PGconn* conn)
{
    const char* primary = failed ? PQresultErrorField(failed, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    std::string text = primary ? primary : conn ? PQerrorMessage(conn) : "";
    if (const size_t end = text.find('\n'); end != std::string::npos)
        text.resize(end);
    for (const char* severity : {"ERROR:  ", "FATAL:  ", "PANIC:  "})
        if (text.rfind(severity, 0) == 0)
            text.erase(0, std::char_traits<char>::length(severity));
    if (text.empty() && failed)
        text = PQresStatus(PQresultStatus(failed));
    return Utf8ToAnsi(text);
}

bool Succeeded(const PGresult* result)
{
    switch (PQresultStatus(result)) {
    case PGRES_COMMAND_OK:
    case PGRES_TUPLES_OK:
    case PGRES_SINGLE_TUPLE:
    case PGRES_EMPTY_QUERY:
        return true;
    default:
        return false;
    }
}

bool IsCopy(const PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH;
}

// The library reports nothing on its own; notices (a DROP ... IF EXISTS
// that found nothing) are not errors.
void IgnoreNotice(void*, const char*) {}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------- Result

Result::~Result() { PQclear(FHandle); }

Result::Result(Result&& Other) noexcept : FHandle(std::exchange(Other.FHandle, nullptr)) {}

Result& Result::operator=(Result&& Other) noexcept
{
    if (this != &Other) {
        PQclear(FHandle);
        FHandle = std::exchange(Other.FHandle, nullptr);
    }
    return *this;
}

int32_t Result::Rows() const { return FHandle ? PQntuples(FHandle) : 0; }

int32_t Result::Columns() const { return FHandle ? PQnfields(FHandle) : 0; }

bool Result::IsNull(int32_t Row, int32_t Column) const { return PQgetisnull(FHandle, Row, Column) != 0; }

std::string_view Result::Value(int32_t Row, int32_t Column) const
{
    return std::string_view(PQgetvalue(FHandle, Row, Column), static_cast<size_t>(PQgetlength(FHandle, Row, Column)));
}

std::string Result::ColumnName(int32_t Column) const
{
    const char* name = PQfname(FHandle, Column);
    return name ? name : "";
}

Oid Result::ColumnType(int32_t Column) const { return PQftype(FHandle, Column); }

int32_t Result::ColumnModifier(int32_t Column) const { return PQfmod(FHandle, Column); }

Oid Result::ColumnTable(int32_t Column) const { return PQftable(FHandle, Column); }

int32_t Result::ColumnTableColumn(int32_t Column) const { return PQftablecol(FHandle, Column); }

int32_t Result::AffectedRows() const
{
    const char* count = FHandle ? PQcmdTuples(FHandle) : "";
    int32_t rows = 0;
    for (; *count >= '0' && *count <= '9'; ++count)
        rows = rows * 10 + (*count - '0');
    return rows;
}

std::string Result::CommandStatus() const { return FHandle ? PQcmdStatus(FHandle) : ""; }

// ---------------------------------------------------------------- Connection

void Connection::Open(const std::string& ConnInfo)
{
    Close();
    PGconn* conn = PQconnectdb(ConnInfo.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        const String message = MessageOf(nullptr, conn);
        PQfinish(conn);
        DatabaseError(message, FOwner);
    }
    FConn = conn;
    PQsetNoticeProcessor(FConn, &IgnoreNotice, nullptr);
    try {
        ApplySessionSettings();
    } catch (...) {
        Close();
        throw;
    }
}

void Connection::ApplySessionSettings()
{
    if (PQsetClientEncoding(FConn, "UTF8") != 0)
        Raise(nullptr);
    Exec("SET DateStyle = 'ISO, MDY'; SET extra_float_digits = 3; SET bytea_output = 'hex'");
}

void Connection::Close() noexcept
{
    PQfinish(FConn);
    FConn = nullptr;
}

bool Connection::IsBroken() const { return FConn && PQstatus(FConn) == CONNECTION_BAD; }

void Connection::Revive()
{
    if (!FConn)
        DatabaseError(SNoConnection, FOwner);
    if (PQstatus(FConn) != CONNECTION_BAD)
        return;
    PQreset(FConn);
    if (PQstatus(FConn) != CONNECTION_OK)
        Raise(nullptr);
    ApplySessionSettings();
}

bool Connection::InTransaction() const
{
    const PGTransactionStatusType status = FConn ? PQtransactionStatus(FConn) : PQTRANS_IDLE;
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

Result Connection::Check(PGresult* Handle, bool OpenBefore)
{
    Result result(Handle);
    if (Handle && Succeeded(Handle))
        return result;
    if (Handle && IsCopy(Handle)) {
        // Leave the copy state, so that the connection stays usable: end
        // what the server waits for, drop what it sends.
        if (PQresultStatus(Handle) == PGRES_COPY_OUT) {
            char* data = nullptr;
            while (PQgetCopyData(FConn, &data, 0) > 0)
                PQfreemem(data);
        } else {
            PQputCopyEnd(FConn, "not supported");
        }
        while (PGresult* rest = PQgetResult(FConn))
            PQclear(rest);
        DatabaseError(SCopyNotSupported, FOwner);
    }
    if (OpenBefore && PQstatus(FConn) == CONNECTION_BAD)
        DatabaseError(SLostTransaction, FOwner);
    Raise(Handle);
}

Result Connection::Exec(const std::string& Sql)
{
    if (!FConn)
        DatabaseError(SNoConnection, FOwner);
    const bool open = InTransaction();
    return Check(PQexec(FConn, Sql.c_str()), open);
}

Result Connection::Exec(const std::string& Sql, const std::vector<Param>& Params)
{
    if (!FConn)
        DatabaseError(SNoConnection, FOwner);
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    std::vector<Oid> types;
    for (const Param& p : Params) {
        values.push_back(p.IsNull ? nullptr : p.Bytes.data());
        lengths.push_back(static_cast<int>(p.Bytes.size()));
        formats.push_back(p.Binary ? 1 : 0);
        types.push_back(p.Binary ? 17 : 0);  // bytea; text is typed by the server from its place
    }
    const bool open = InTransaction();
    return Check(PQexecParams(FConn, Sql.c_str(), static_cast<int>(Params.size()), types.data(), values.data(),
                              lengths.data(), formats.data(), 0),
                 open);
}

bool Connection::TryExec(const char* Sql) noexcept
{
    if (!FConn || PQstatus(FConn) != CONNECTION_OK)
        return false;
    PGresult* result = PQexec(FConn, Sql);
    const bool ok = result && Succeeded(result);
    PQclear(result);
    return ok;
}

Result Connection::Describe(const std::string& Sql)
{
    if (!FConn)
        DatabaseError(SNoConnection, FOwner);
    const bool open = InTransaction();
    Check(PQprepare(FConn, "", Sql.c_str(), 0, nullptr), open);
    return Check(PQdescribePrepared(FConn, ""), open);
}

void Connection::Raise(const pg_result* Failed) const { DatabaseError(MessageOf(Failed, FConn), FOwner); }

// ---------------------------------------------------------------- RowStream

RowStream::RowStream(Connection& Owner, const std::string& Sql) : FOwner(Owner)
{
    if (!PQsendQueryParams(FOwner.FConn, Sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0)) {
        FDone = true;
        FOwner.Raise(nullptr);
    }
    // Without single-row mode the rows arrive in one result; Next serves
    // both.
    PQsetSingleRowMode(FOwner.FConn);
}

RowStream::~RowStream()
{
    if (!FDone)
        Drain(true);
}

bool RowStream::Next(Result& Row)
{
    while (!FDone) {
        PGresult* handle = PQgetResult(FOwner.FConn);
        if (!handle) {
            FDone = true;
            break;
        }
        Result result(handle);
        if (!Succeeded(handle)) {
            Drain(false);
            FOwner.Raise(handle);
        }
        if (result.Rows() > 0) {
            Row = std::move(result);
            return true;
        }
    }
    return false;
}

void RowStream::Drain(bool Cancel) noexcept
{
    FDone = true;
    if (PGcancel* cancel = Cancel ? PQgetCancel(FOwner.FConn) : nullptr) {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
    }
    while (PGresult* rest = PQgetResult(FOwner.FConn))
        PQclear(rest);
}

bool DecodeByteaHex(std::string_view Text, std::string& Bytes)
{
    if (Text.size() < 2 || Text[0] != '\\' || Text[1] != 'x' || Text.size() % 2 != 0)
        return false;
    Bytes.clear();
    Bytes.reserve((Text.size() - 2) / 2);
    for (size_t i = 2; i < Text.size(); i += 2) {
        const int high = HexDigit(Text[i]), low = HexDigit(Text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        Bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

}  // namespace vcl::pg
