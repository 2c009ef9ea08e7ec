// The demo's inventory database: where it lives, how it is made on first
// run, and how a product reads back from the file.
#pragma once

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

// Creates the database with the products table and its rows when no file
// exists at Path; an existing file is never touched. Returns true when it
// created the file. The file appears complete or not at all.
bool EnsureInventoryDatabase(const std::filesystem::path& Path);

// One product as the database file holds it.
struct TProductRow {
    int64_t Id = 0;
    std::string Name;
    std::string Category;
    int64_t Quantity = 0;
    double UnitPrice = 0;
    double WeightGrams = 0;
    double Discount = 0;
};

// Reads the product from the file through its own connection, so what it
// returns is what was committed, not what a dataset holds in memory.
std::optional<TProductRow> ReadProduct(const std::filesystem::path& Path, int64_t Id);
std::string DescribeRow(const TProductRow& Row);

}  // namespace moxlyr::demo
