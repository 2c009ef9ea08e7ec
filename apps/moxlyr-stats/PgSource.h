// A table (or view) on a PostgreSQL server as a row source.
//
// libpq is loaded only when a server is named: the program's start-up on a
// file stays free of libpq and the TLS and Kerberos libraries it brings.
#pragma once

#include "RowSource.h"

#include <memory>

namespace moxlyr::stats {

struct TLibPq;

class TPgSource : public TRowSource {
public:
    // True for the URIs libpq takes ("postgresql://…", "postgres://…").
    static bool IsServerUri(const std::string& Input);
    // Uri with its password left out, for what the program prints.
    static std::string WithoutPassword(const std::string& Uri);

    // Connects to the server of Uri and finds Table among the tables and
    // views on its search path (the exact spelling first, else ASCII
    // letters compared without case; "schema.table" names one outside the
    // path). Every statement then runs in a read-only transaction. Raises
    // EStatsInput when libpq is missing, the server refuses, or the table
    // is not there; messages never show the password.
    static std::unique_ptr<TPgSource> Open(const std::string& Uri, const std::string& Table);
    ~TPgSource() override;

    const std::string& GetName() const override { return FName; }
    std::string Describe() const override { return "table " + FName; }
    const std::vector<std::string>& GetColumnNames() const override { return FColumns; }
    // Condition is SQL, the WHERE clause of one statement that the server
    // checks before any row is read; the read-only transaction refuses any
    // write it attempts.
    void SetCondition(const std::string& Condition) override;
    void ReadRows(const std::vector<size_t>& Columns, const TVisitor& Visit) override;
    std::string DescribeRow(int64_t RowId) const override { return "row " + std::to_string(RowId); }

private:
    struct TConnection;
    TPgSource(std::unique_ptr<TConnection> Connection, std::string Name, std::string TableSQL);

    std::unique_ptr<TConnection> FConnection;
    std::string FName;
    std::string FTableSQL;  // the quoted, schema-qualified name
    std::vector<std::string> FColumns;
    std::string FCondition;
};

}  // namespace moxlyr::stats
