// Answers for the dialog that the next command opens, given in the script
// before that command:
//
//     dialog page TabSheet2
//     dialog click CurrSymbolCB
//     dialog ok
//     verb MoxCurrEdit1 0
//
// A dialog is modal, and headless nobody sits in front of it: the answers
// act on it as its user would (clicks on its controls, keys, the page of a
// page control, OK or Cancel), and may show its state or take its picture.
#pragma once

#include "DesignerScript.h"

#include "vcl/controls/Forms.h"

#include <memory>
#include <ostream>
#include <vector>

namespace moxlyr::designer {

class TDialogScript {
public:
    // Takes one "dialog ..." line; raises EScriptError for an unknown action
    // or a missing argument.
    void Add(const TScriptLine& Line);
    bool Empty() const { return FActions.empty(); }

    // Hands the answers given so far to the application for the next modal
    // form, and forgets them. Returns a flag that says, once the command
    // ran, whether a dialog took them.
    std::shared_ptr<const bool> Install(std::ostream& Out);

private:
    enum class Kind { Click, Page, Type, Press, Show, Snapshot, Ok, Cancel };
    struct Action {
        Kind What;
        vcl::String Argument;
    };
    static void Run(const Action& A, vcl::TCustomForm& Form, std::ostream& Out);

    std::vector<Action> FActions;
};

// The control of that name on the dialog; EScriptError when there is none.
vcl::TControl& DialogControl(vcl::TCustomForm& Form, const vcl::String& Name);
// Parses "Enter", "Esc", "F9", "Ctrl+L", "Shift+Tab", "a" ... into a key and
// its modifiers; raises EScriptError for anything else.
void ParseKey(const vcl::String& Text, vcl::Word& Key, vcl::TShiftState& Shift);

}  // namespace moxlyr::designer
