// moxlyr-demo: the inventory front end. On a display it opens the form in a
// window for a person to use; without one, or with --scripted, it runs its
// scripted visit and prints what a user would have seen.
#include "DemoSession.h"
#include "InventoryDatabase.h"
#include "InventoryForm.h"

#include "sibling/MoxSettings.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/win32/display/Display.h"

#include <cstring>
#include <iostream>

namespace {

using namespace moxlyr::demo;

const char* const Usage =
    "usage: moxlyr-demo [--db PATH|URI] [--scripted] [--snapshot PATH]\n"
    "\n"
    "Opens the inventory database (created with sample products on first run;\n"
    "an existing file is never overwritten) and shows the inventory form in a\n"
    "window when a display is available (MOXLYR_DISPLAY=sdl insists on one,\n"
    "MOXLYR_DISPLAY=headless refuses it). Without a display, or with\n"
    "--scripted, it runs a scripted visit on the form instead, prints each step\n"
    "and the statistics reports, and writes a picture of the form.\n"
    "\n"
    "  --db PATH        the database file (default $XDG_DATA_HOME/moxlyr/inventory.sqlite)\n"
    "  --db URI         a PostgreSQL database instead: postgresql://user@host/dbname\n"
    "                   or 'host=... dbname=...'; its products table is made when missing\n"
    "                   (keep the password in ~/.pgpass or PGPASSWORD, not in the URI)\n"
    "  --scripted       run the scripted visit even when a display is available\n"
    "  --snapshot PATH  the visit's PNG picture (default inventory-form.png beside the database\n"
    "                   file, or in $XDG_DATA_HOME/moxlyr for a server);\n"
    "                   an existing file is replaced only if it is an earlier picture\n"
    "  --help           this text\n";

struct TDemoOptions {
    std::string Database;
    std::filesystem::path Snapshot;
    bool Scripted = false;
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
        else if (arg == "--scripted")
            options.Scripted = true;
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

void OpenInventory(TInventoryForm& Form, const TInventoryDatabase& Database)
{
    try {
        Form.OpenDatabase(Database);
    } catch (const vcl::Exception& e) {
        throw EDemoInput(Database.Shown() + ": " + e.what());
    }
}

// A person uses the form; the program ends when its window closes.
int RunLive(const TInventoryDatabase& Database)
{
    vcl::Owned<TInventoryForm> form(vcl::Application->CreateForm<TInventoryForm>());
    OpenInventory(*form, Database);
    vcl::Application->Run();
    return 0;
}

int RunDemo(const TDemoOptions& Options)
{
    if (!Options.Scripted) {
        vcl::Application->Initialize();
        // A named display that does not answer is said, so that the person
        // who expected a window knows why the visit runs instead.
        if (const vcl::String why = vcl::display::LiveDisplayFailure(); !why.empty())
            std::cerr << "moxlyr-demo: no window: " << vcl::AnsiToUtf8(why) << '\n';
    }
    const TInventoryDatabase database(Options.Database);
    // The picture is the visit's: a person's session writes none.
    if (!vcl::display::IsLive())
        CheckSnapshotPath(Options.Snapshot, database.File());
    if (database.Ensure())
        std::cout << "Created the inventory database " << database.Shown() << '\n';
    else
        std::cout << "Using the inventory database " << database.Shown() << '\n';

    // The suite's read-only colour defaults to the button face, the form's
    // own colour; the demo gives read-only fields the components' light
    // steel blue so that they stand out. Edits load it when created.
    moxlyr::MoxROColor = moxlyr::TMoxDbCustomEdit::DefaultColorRO;
    if (vcl::display::IsLive())
        return RunLive(database);
    vcl::Owned<TInventoryForm> form(new TInventoryForm(nullptr));
    OpenInventory(*form, database);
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
