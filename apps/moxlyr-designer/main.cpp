// moxlyr-designer: plays the IDE for a design package. Loads the package
// (either IDE version), lets it register, and then runs the commands of a
// script file or of standard input on a designed form (see
// DesignerSession.h for the commands).
#include "DesignerScript.h"
#include "DesignerSession.h"

#include "vcl/design/Host.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace {

using namespace moxlyr::designer;

const char* const Usage =
    "usage: moxlyr-designer --package PATH [SCRIPT]\n"
    "\n"
    "Loads the design-time package PATH (libmoxlyr_dt_c6.so or libmoxlyr_dt_c5.so),\n"
    "calls its Register, and runs the commands of SCRIPT (standard input when it\n"
    "is missing or '-') on a designed form:\n"
    "\n"
    "  palette [FILE.png]     the palette pages; with a file, their bitmaps as one picture\n"
    "  new CLASS [NAME]       drop a component of a palette class on the form\n"
    "  set NAME.PROP VALUE    give the property's editor a text\n"
    "  get NAME[.PROP]        the editor's text of a property, or of all of them\n"
    "  values NAME.PROP       the editor's list of values\n"
    "  edit NAME.PROP         the editor's dialog (the calculator) or next value\n"
    "  verb NAME [N]          the component editor's verbs, or run verb N\n"
    "  dialog ACTION          an answer for the dialog the next command opens:\n"
    "                         click CONTROL, page SHEET, type TEXT, press KEY,\n"
    "                         show, snapshot FILE.png, ok, cancel\n"
    "  locale NAME            en-US, en-GB, de-DE or fr-FR formats\n"
    "  list                   the form's components\n"
    "  save FILE, open FILE   the form file\n"
    "  snapshot FILE.png      a picture of the form\n"
    "\n"
    "Lines starting with # are comments. A mistake in the script (an unknown\n"
    "command, class, component or property) stops the run with exit status 2,\n"
    "a command that fails with exit status 1.\n";

struct TOptions {
    std::string Package;
    std::string Script;
};

int Fail(int Status, const std::string& Message)
{
    std::cerr << "moxlyr-designer: " << Message << '\n';
    return Status;
}

int RunScript(TDesignerSession& Session, std::istream& In, const std::string& ScriptName)
{
    TScriptReader reader(In);
    const auto where = [&] { return ScriptName + ":" + std::to_string(reader.GetLineNumber()) + ": "; };
    try {
        while (auto line = reader.Next())
            Session.Execute(*line);
        Session.Finish();
    } catch (const EScriptError& e) {
        return Fail(2, where() + e.what());
    } catch (const vcl::Exception& e) {
        return Fail(1, where() + e.what());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    TOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::cout << Usage;
            return 0;
        }
        if (arg == "--package") {
            if (i + 1 >= argc)
                return Fail(2, "--package needs a path\n" + std::string(Usage));
            options.Package = argv[++i];
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return Fail(2, "unknown option " + arg + "\n" + Usage);
        } else if (options.Script.empty()) {
            options.Script = arg;
        } else {
            return Fail(2, "more than one script: " + arg);
        }
    }
    if (options.Package.empty())
        return Fail(2, "no package: give --package PATH\n" + std::string(Usage));

    std::unique_ptr<vcl::design::TDesignPackage> package;
    try {
        package = vcl::design::LoadDesignPackage(vcl::Utf8ToAnsi(options.Package));
    } catch (const vcl::Exception& e) {
        return Fail(1, e.what());
    }
    for (const vcl::String& error : package->GetRegisterErrors())
        std::cerr << "moxlyr-designer: warning: " << vcl::AnsiToUtf8(error) << '\n';

    std::ifstream file;
    const bool fromStdin = options.Script.empty() || options.Script == "-";
    if (!fromStdin) {
        file.open(options.Script);
        if (!file)
            return Fail(1, "cannot read the script " + options.Script);
    }
    int status = 0;
    {
        TDesignerSession session(*package, std::cout);
        status = RunScript(session, fromStdin ? std::cin : file, fromStdin ? "<stdin>" : options.Script);
    }
    std::cout.flush();
    return status;
}
