// The PostgreSQL server the tests use, and a schema of its own for each
// test, so that test programs run side by side. `./dev test` starts a
// throwaway server (tools/pg-server) and names it in MOXLYR_PG_CONNINFO;
// without one the PostgreSQL tests skip and say why, unless
// MOXLYR_PG_REQUIRED is set (as `./dev test` does), when they fail instead.
#pragma once

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace datatest {

class PgScratch {
public:
    // Why no server can be used (also recorded as a failure where one is
    // required), or empty when one can. In SetUp:
    //     if (const std::string why = PgScratch::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    static std::string Unavailable()
    {
        static const std::string reason = [] () -> std::string {
            const char* info = std::getenv("MOXLYR_PG_CONNINFO");
            if (!info || !*info)
                return "no PostgreSQL server: MOXLYR_PG_CONNINFO is not set (./dev test starts one)";
            PGconn* conn = PQconnectdb(info);
            std::string why;
            if (PQstatus(conn) != CONNECTION_OK)
                why = std::string("the PostgreSQL server of MOXLYR_PG_CONNINFO refuses: ") + PQerrorMessage(conn);
            PQfinish(conn);
            return why;
        }();
        const char* required = std::getenv("MOXLYR_PG_REQUIRED");
        if (!reason.empty() && required && *required)
            ADD_FAILURE() << reason;
        return reason;
    }

    PgScratch()
    {
        static int counter = 0;
        FSchema = "moxlyr_" + std::to_string(getpid()) + "_" + std::to_string(++counter);
        FConn = PQconnectdb(std::getenv("MOXLYR_PG_CONNINFO"));
        Exec("SET client_min_messages = warning; SET lock_timeout = '20s'; DROP SCHEMA IF EXISTS " + FSchema
             + " CASCADE; CREATE SCHEMA " + FSchema + "; SET search_path = " + FSchema);
    }
    ~PgScratch()
    {
        Exec("DROP SCHEMA IF EXISTS " + FSchema + " CASCADE");
        for (const std::string& role : FRoles)
            Exec("DROP OWNED BY " + role + "; DROP ROLE IF EXISTS " + role);
        PQfinish(FConn);
    }
    PgScratch(const PgScratch&) = delete;
    PgScratch& operator=(const PgScratch&) = delete;

    const std::string& Schema() const { return FSchema; }

    // The server's connection string with the test's schema first on the
    // search path; Extra adds settings ("user=x application_name=y").
    std::string ConnInfo(const std::string& Extra = "") const
    {
        return std::string(std::getenv("MOXLYR_PG_CONNINFO")) + " options=-csearch_path=" + FSchema
               + (Extra.empty() ? "" : " " + Extra);
    }

    // The same as a URI, with Password written into it (the test server
    // trusts its socket and never asks for one).
    std::string Uri(const std::string& Password = "") const
    {
        auto encode = [](const std::string& text) {
            std::string out;
            for (unsigned char c : text) {
                if (std::isalnum(c) || c == '-' || c == '_' || c == '.')
                    out += static_cast<char>(c);
                else {
                    char hex[4];
                    std::snprintf(hex, sizeof hex, "%%%02X", c);
                    out += hex;
                }
            }
            return out;
        };
        std::string host, user, dbname;
        char* error = nullptr;
        PQconninfoOption* options = PQconninfoParse(std::getenv("MOXLYR_PG_CONNINFO"), &error);
        PQfreemem(error);
        for (PQconninfoOption* o = options; o && o->keyword; ++o) {
            const std::string key = o->keyword, value = o->val ? o->val : "";
            if (key == "host")
                host = value;
            else if (key == "user")
                user = value;
            else if (key == "dbname")
                dbname = value;
        }
        PQconninfoFree(options);
        return "postgresql://" + encode(user) + (Password.empty() ? "" : ":" + encode(Password)) + "@" + encode(host)
               + "/" + encode(dbname) + "?options=" + encode("-csearch_path=" + FSchema);
    }

    // A login role of the test's own (dropped with the schema), allowed to
    // use the schema; grant it more with Exec.
    std::string CreateRole(const std::string& Suffix)
    {
        const std::string role = FSchema + "_" + Suffix;
        Exec("CREATE ROLE " + role + " LOGIN; GRANT USAGE ON SCHEMA " + FSchema + " TO " + role);
        FRoles.push_back(role);
        return role;
    }

    // Runs SQL on a connection of the test's own; returns the rows as
    // `psql -At` prints them ('|' between columns, one line each), or the
    // server's message when it fails.
    std::string Exec(const std::string& Sql) const
    {
        PGresult* result = PQexec(FConn, Sql.c_str());
        std::string out;
        const ExecStatusType status = PQresultStatus(result);
        if (status == PGRES_TUPLES_OK) {
            for (int r = 0; r < PQntuples(result); ++r) {
                for (int c = 0; c < PQnfields(result); ++c)
                    out += (c ? "|" : "") + std::string(PQgetvalue(result, r, c));
                out += "\n";
            }
        } else if (status != PGRES_COMMAND_OK) {
            out = PQresultErrorMessage(result);
        }
        PQclear(result);
        return out;
    }

private:
    PGconn* FConn = nullptr;
    std::string FSchema;
    std::vector<std::string> FRoles;
};

}  // namespace datatest
