#include "InventoryDatabase.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace moxlyr::demo {

namespace {

const char* const Schema = R"sql(
CREATE TABLE products (
    id         INTEGER PRIMARY KEY,
    name       VARCHAR(40) NOT NULL CHECK (length(trim(name)) > 0),
    category   VARCHAR(20) NOT NULL,
    quantity   INTEGER NOT NULL CHECK (quantity >= 0),
    unit_price REAL NOT NULL CHECK (unit_price >= 0),
    weight_g   REAL NOT NULL CHECK (weight_g > 0),
    discount   REAL NOT NULL DEFAULT 0 CHECK (discount >= 0 AND discount <= 0.5)
);
)sql";

struct TSeedRow {
    const char* Name;
    const char* Category;
    int Quantity;
    double UnitPrice;
    double WeightGrams;
    double Discount;
};

const TSeedRow SeedRows[] = {
    {"Claw hammer 16 oz", "Hand tools", 42, 18.90, 680, 0},
    {"Cross-cut saw 22 in", "Hand tools", 17, 24.50, 590, 0.05},
    {"Cordless drill 12 V", "Power tools", 9, 89.00, 1150, 0.10},
    {"Angle grinder 115 mm", "Power tools", 12, 64.90, 1900, 0},
    {"Jigsaw 650 W", "Power tools", 6, 79.50, 2100, 0.15},
    {"Screwdriver set, 6 pcs", "Hand tools", 55, 14.99, 420, 0},
    {"Adjustable wrench 10 in", "Hand tools", 31, 12.40, 310, 0},
    {"Tape measure 5 m", "Measuring", 88, 7.95, 190, 0},
    {"Spirit level 60 cm", "Measuring", 23, 16.80, 450, 0.05},
    {"Digital caliper 150 mm", "Measuring", 14, 29.90, 160, 0},
    {"Wood screws 4x40, 200 pcs", "Fasteners", 140, 6.49, 520, 0},
    {"Hex bolts M8x50, 50 pcs", "Fasteners", 96, 8.75, 1250, 0},
    {"Wall plugs 6 mm, 100 pcs", "Fasteners", 210, 3.99, 180, 0},
    {"Washers M8, 100 pcs", "Fasteners", 175, 2.95, 240, 0},
    {"Wood glue 750 g", "Adhesives", 37, 9.60, 800, 0},
    {"Epoxy two-part 25 ml", "Adhesives", 49, 7.20, 60, 0.20},
    {"Masking tape 50 m", "Adhesives", 120, 3.49, 150, 0},
    {"Interior paint white 2.5 l", "Paint", 28, 34.90, 3600, 0.10},
    {"Wood stain oak 750 ml", "Paint", 19, 15.50, 900, 0},
    {"Paint roller set", "Paint", 33, 11.90, 540, 0},
    {"Brush set, 5 pcs", "Paint", 44, 9.99, 230, 0},
    {"Sandpaper assorted, 25 sheets", "Abrasives", 67, 8.40, 310, 0},
    {"Sanding block", "Abrasives", 52, 4.50, 120, 0},
    {"Safety glasses", "Safety", 75, 6.90, 45, 0},
    {"Work gloves, size L", "Safety", 90, 5.49, 110, 0},
    {"Ear defenders", "Safety", 26, 19.90, 250, 0.05},
    {"Dust masks FFP2, 10 pcs", "Safety", 60, 12.90, 90, 0},
    {"Extension cord 10 m", "Electrical", 21, 17.40, 1300, 0},
    {"Work lamp LED 20 W", "Electrical", 15, 27.90, 980, 0.10},
    {"Cable ties 200 mm, 100 pcs", "Electrical", 130, 4.20, 140, 0},
    {"Tool box 19 in", "Storage", 18, 22.90, 1700, 0},
    {"Parts organiser 24 drawers", "Storage", 11, 31.50, 2400, 0.05},
    {"Step ladder 3 steps", "Storage", 8, 45.00, 4800, 0},
    {"Utility knife", "Hand tools", 64, 5.95, 95, 0},
    {"Chisel set, 4 pcs", "Hand tools", 13, 26.40, 720, 0},
    {"Hand plane No. 4", "Hand tools", 5, 58.00, 1850, 0.10},
};

using TConnection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using TStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

TConnection Open(const std::filesystem::path& Path, int Flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(Path.c_str(), &db, Flags, nullptr);
    TConnection connection(db, &sqlite3_close);
    if (rc != SQLITE_OK)
        throw EDemoInput("cannot open " + Path.string() + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    return connection;
}

void Check(sqlite3* Db, int Rc)
{
    if (Rc != SQLITE_OK && Rc != SQLITE_DONE && Rc != SQLITE_ROW)
        throw EDemoInput(sqlite3_errmsg(Db));
}

TStatement Prepare(sqlite3* Db, const char* Sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(Db, sqlite3_prepare_v2(Db, Sql, -1, &statement, nullptr));
    return TStatement(statement, &sqlite3_finalize);
}

void Fill(sqlite3* Db)
{
    Check(Db, sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr));
    Check(Db, sqlite3_exec(Db, Schema, nullptr, nullptr, nullptr));
    TStatement insert = Prepare(Db, "INSERT INTO products (name, category, quantity, unit_price, weight_g, discount)"
                                    " VALUES (?, ?, ?, ?, ?, ?)");
    for (const TSeedRow& row : SeedRows) {
        sqlite3_bind_text(insert.get(), 1, row.Name, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 2, row.Category, -1, SQLITE_STATIC);
        sqlite3_bind_int(insert.get(), 3, row.Quantity);
        sqlite3_bind_double(insert.get(), 4, row.UnitPrice);
        sqlite3_bind_double(insert.get(), 5, row.WeightGrams);
        sqlite3_bind_double(insert.get(), 6, row.Discount);
        Check(Db, sqlite3_step(insert.get()));
        sqlite3_reset(insert.get());
    }
    Check(Db, sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr));
}

std::string Text(sqlite3_stmt* Statement, int Column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(Statement, Column));
    return text ? text : "";
}

}  // namespace

std::filesystem::path DefaultDatabasePath()
{
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        throw EDemoInput("neither XDG_DATA_HOME nor HOME is set; give the database with --db PATH");
    return base / "moxlyr" / "inventory.sqlite";
}

bool EnsureInventoryDatabase(const std::filesystem::path& Path)
{
    std::error_code error;
    if (std::filesystem::exists(Path, error))
        return false;
    const std::filesystem::path folder = Path.has_parent_path() ? Path.parent_path() : ".";
    std::filesystem::create_directories(folder, error);
    if (error)
        throw EDemoInput("cannot create the folder " + folder.string() + ": " + error.message());

    // Build the file under a private name, then link it into place: link()
    // refuses an existing name, so a file that appeared meanwhile survives.
    std::string pattern = (folder / ".inventory-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        throw EDemoInput("cannot create a file in " + folder.string());
    close(fd);
    const std::filesystem::path scratch = pattern;
    try {
        Fill(Open(scratch, SQLITE_OPEN_READWRITE).get());
    } catch (...) {
        std::filesystem::remove(scratch, error);
        throw;
    }
    const bool linked = link(scratch.c_str(), Path.c_str()) == 0;
    std::filesystem::remove(scratch, error);
    if (!linked && !std::filesystem::exists(Path, error))
        throw EDemoInput("cannot create " + Path.string());
    return linked;
}

std::optional<TProductRow> ReadProduct(const std::filesystem::path& Path, int64_t Id)
{
    TConnection db = Open(Path, SQLITE_OPEN_READONLY);
    TStatement select = Prepare(db.get(), "SELECT id, name, category, quantity, unit_price, weight_g, discount"
                                          " FROM products WHERE id = ?");
    sqlite3_bind_int64(select.get(), 1, Id);
    if (sqlite3_step(select.get()) != SQLITE_ROW)
        return std::nullopt;
    TProductRow row;
    row.Id = sqlite3_column_int64(select.get(), 0);
    row.Name = Text(select.get(), 1);
    row.Category = Text(select.get(), 2);
    row.Quantity = sqlite3_column_int64(select.get(), 3);
    row.UnitPrice = sqlite3_column_double(select.get(), 4);
    row.WeightGrams = sqlite3_column_double(select.get(), 5);
    row.Discount = sqlite3_column_double(select.get(), 6);
    return row;
}

std::string DescribeRow(const TProductRow& Row)
{
    char figures[160];
    std::snprintf(figures, sizeof figures, "quantity %lld, unit price %.2f, weight %g g, discount %g",
                  static_cast<long long>(Row.Quantity), Row.UnitPrice, Row.WeightGrams, Row.Discount);
    return "id " + std::to_string(Row.Id) + ": \"" + Row.Name + "\" (" + Row.Category + "), " + figures;
}

}  // namespace moxlyr::demo
