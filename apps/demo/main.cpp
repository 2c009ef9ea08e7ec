// moxlyr-demo: the inventory front end. Without a display it runs its
// scripted visit and prints what a user would have seen.
#include "DemoSession.h"
#include "InventoryDatabase.h"
#include "InventoryForm.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"

#include <cstring>
#include <iostream>

namespace {

using namespace moxlyr::demo;

const char* const Usage =
    "usage: moxlyr-demo [--db PATH|URI] [--snapshot PATH]\n"
    "\n"
    "Opens the inventory database (created with sample products on first run;\n"
    "an existing file is never overwritten), runs a scripted visit on the\n"
    "inventory form, prints each step and the statistics reports, and writes a\n"
    "picture of the form.\n"
    "\n"
    "  --db PATH        the database file (default $XDG_DATA_HOME/moxlyr/inventory.sqlite)\n"
    "  --db URI         a PostgreSQL database instead: postgresql://user@host/dbname\n"
    "                   or 'host=... dbname=...'; its products table is made when missing\n"
    "                   (keep the password in ~/.pgpass or PGPASSWORD, not in the URI)\n"
    "  --snapshot PATH  the PNG picture (default inventory-form.png beside the database\n"
    "                   file, or in $XDG_DATA_HOME/moxlyr for a server);\n"
    "                   an existing file is replaced only if it is an earlier picture\n"
    "  --help           this text\n";

struct TDemoOptions {
    std::string Database;
    std::filesystem::path Snapshot;
    bool Help = false;
};

TDemoOptions ParseOptions(int argc, char** argv)
{
    TDemoOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw EDemoInput(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--help")
            options.Help = true;
        else if (arg == "--db")
            options.Database = value();
        else if (arg == "--snapshot")
            options.Snapshot = value();
        else
            throw EDemoInput("unknown argument " + arg);
    }
    if (options.Database.empty())
        options.Database = DefaultDatabasePath().string();
    if (options.Snapshot.empty()) {
        const TInventoryDatabase database(options.Database);
        const std::filesystem::path folder =
            database.IsServer() ? DefaultDatabasePath().parent_path() : database.File().parent_path();
        options.Snapshot = folder / "inventory-form.png";
    }
    return options;
}

int RunDemo(const TDemoOptions& Options)
{
    const TInventoryDatabase database(Options.Database);
    CheckSnapshotPath(Options.Snapshot, database.File());
    if (database.Ensure())
        std::cout << "Created the inventory database " << database.Shown() << '\n';
    else
        std::cout << "Using the inventory database " << database.Shown() << '\n';

    // The suite's read-only colour defaults to the button face, the form's
    // own colour; the demo gives read-only fields the components' light
    // steel blue so that they stand out. Edits load it when created.
    moxlyr::MoxROColor = moxlyr::TMoxDbCustomEdit::DefaultColorRO;
    vcl::Owned<TInventoryForm> form(new TInventoryForm(nullptr));
    try {
        form->OpenDatabase(database);
    } catch (const vcl::Exception& e) {
        throw EDemoInput(database.Shown() + ": " + e.what());
    }
    form->Show();
    vcl::Application->ProcessMessages();
    TDemoSession visit(*form, database, std::cout);
    return visit.Run(Options.Snapshot) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const TDemoOptions options = ParseOptions(argc, argv);
        if (options.Help) {
            std::cout << Usage;
            return 0;
        }
        return RunDemo(options);
    } catch (const EDemoInput& e) {
        std::cerr << "moxlyr-demo: " << e.what() << '\n';
        return 2;
    } catch (const vcl::Exception& e) {
        std::cerr << "moxlyr-demo: " << e.what() << '\n';
        return 2;
    }
}
