// The demo's inventory database: where it lives (an SQLite file, or a
// PostgreSQL server), how it is made on first run, and how a product reads
// back from it.
#pragma once

#include "vcl/data/SQLDS.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace moxlyr::demo {

// Bad input the user can fix (an unusable --db path or file).
class EDemoInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// $XDG_DATA_HOME/moxlyr/inventory.sqlite, or ~/.local/share/... without it.
std::filesystem::path DefaultDatabasePath();

// One product as the database holds it.
struct TProductRow {
    int64_t Id = 0;
    std::string Name;
    std::string Category;
    int64_t Quantity = 0;
    double UnitPrice = 0;
    double WeightGrams = 0;
    double Discount = 0;
};

std::string DescribeRow(const TProductRow& Row);

// The database --db names: a file path, or a PostgreSQL URI
// ("postgresql://...") or connection string ("host=... dbname=...").
class TInventoryDatabase {
public:
    explicit TInventoryDatabase(std::string Location);

    bool IsServer() const { return FServer; }
    // The file; empty for a server.
    std::filesystem::path File() const { return FServer ? std::filesystem::path() : std::filesystem::path(FLocation); }
    // For people: the path, or the connection string without its password.
    std::string Shown() const;
    // How the visit names what it reads back: "database file", "database".
    const char* Noun() const { return FServer ? "database" : "database file"; }

    // Makes the products table with its rows where there is none: a file is
    // made complete or not at all (an existing file is never touched); on a
    // server the table is made in one transaction when missing, with the
    // same constraints. Returns true when it made it.
    bool Ensure() const;
    // A dataset on the products table, in id order, not yet open.
    vcl::TCustomSQLDataSet* CreateDataSet(vcl::TComponent* Owner) const;
    // Reads the product through a connection of its own, so what it returns
    // is what was committed, not what a dataset holds in memory.
    std::optional<TProductRow> ReadProduct(int64_t Id) const;

private:
    std::string FLocation;
    bool FServer;
};

}  // namespace moxlyr::demo
