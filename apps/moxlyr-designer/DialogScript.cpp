#include "DialogScript.h"

#include "DesignerFiles.h"

#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/controls/UserInput.h"
#include "vcl/win32/Snapshot.h"

#include <map>

namespace moxlyr::designer {

namespace {

using vcl::String;

String Utf8(const String& Text) { return vcl::AnsiToUtf8(Text); }

String DialogName(vcl::TCustomForm& Form) { return "the dialog '" + Form.GetCaption() + "'"; }

// The button a user presses for OK or Cancel: the first with that modal
// result; the form's own result when it has none.
void CloseWith(vcl::TCustomForm& Form, vcl::TModalResult Result)
{
    for (int32_t i = 0; i < Form.GetComponentCount(); ++i)
        if (auto* button = dynamic_cast<vcl::TButton*>(Form.GetComponents(i));
            button && button->GetModalResult() == Result && button->GetVisible() && button->GetEnabled()) {
            vcl::input::Click(*button);
            return;
        }
    Form.SetModalResult(Result);
}

bool IsShowing(const vcl::TControl& Control)
{
    for (const vcl::TControl* c = &Control; c; c = c->GetParent())
        if (!c->GetVisible())
            return false;
    return true;
}

bool Has(const vcl::TComponent* C, const char* Property) { return vcl::TypInfo::IsPublishedProp(C, Property); }

// What a user reading the dialog sees of its state: pages shown, boxes
// checked, texts and displays.
void Show(vcl::TCustomForm& Form, std::ostream& Out)
{
    Out << "dialog '" << Utf8(Form.GetCaption()) << "'\n";
    for (int32_t i = 0; i < Form.GetComponentCount(); ++i) {
        vcl::TComponent* c = Form.GetComponents(i);
        const String name = c->GetName();
        if (name.empty())
            continue;
        if (Has(c, "ActivePage")) {
            auto* page = dynamic_cast<vcl::TComponent*>(vcl::TypInfo::GetObjectProp(c, "ActivePage"));
            Out << "  " << Utf8(name) << ": page " << Utf8(page ? page->GetName() : String("(none)")) << '\n';
        } else if (Has(c, "Checked")) {
            const bool checked = vcl::TypInfo::GetOrdProp(c, "Checked") != 0;
            Out << "  " << Utf8(name) << ": [" << (checked ? 'x' : ' ') << "] "
                << Utf8(vcl::TypInfo::GetStrProp(c, "Caption")) << '\n';
        } else if (auto* edit = dynamic_cast<vcl::TCustomEdit*>(c)) {
            Out << "  " << Utf8(name) << ": \"" << Utf8(edit->GetText()) << "\"\n";
        } else if (auto* panel = dynamic_cast<vcl::TCustomPanel*>(c); panel && !panel->GetText().empty()) {
            Out << "  " << Utf8(name) << ": \"" << Utf8(panel->GetText()) << "\"\n";
        }
    }
}

}  // namespace

vcl::TControl& DialogControl(vcl::TCustomForm& Form, const String& Name)
{
    auto* control = dynamic_cast<vcl::TControl*>(Form.FindComponent(Name));
    if (!control)
        throw EScriptError("dialog: " + DialogName(Form) + " has no control named '" + Name + "'");
    return *control;
}

void ParseKey(const String& Text, vcl::Word& Key, vcl::TShiftState& Shift)
{
    static const std::map<String, vcl::Word> named = {
        {"ENTER", vcl::VK_RETURN}, {"RETURN", vcl::VK_RETURN}, {"ESC", vcl::VK_ESCAPE}, {"ESCAPE", vcl::VK_ESCAPE},
        {"TAB", vcl::VK_TAB},      {"SPACE", vcl::VK_SPACE},   {"BACKSPACE", vcl::VK_BACK}, {"DELETE", vcl::VK_DELETE},
        {"INSERT", vcl::VK_INSERT}, {"HOME", vcl::VK_HOME},    {"END", vcl::VK_END},     {"PAGEUP", vcl::VK_PRIOR},
        {"PAGEDOWN", vcl::VK_NEXT}, {"LEFT", vcl::VK_LEFT},    {"RIGHT", vcl::VK_RIGHT}, {"UP", vcl::VK_UP},
        {"DOWN", vcl::VK_DOWN},
    };
    Shift = {};
    String rest = Text;
    for (;;) {
        const size_t plus = rest.find('+');
        if (plus == String::npos || plus + 1 == rest.size())
            break;
        const String modifier = vcl::UpperCase(rest.substr(0, plus));
        if (modifier == "CTRL")
            Shift.Include(vcl::ssCtrl);
        else if (modifier == "SHIFT")
            Shift.Include(vcl::ssShift);
        else if (modifier == "ALT")
            Shift.Include(vcl::ssAlt);
        else
            throw EScriptError("dialog press: unknown modifier '" + rest.substr(0, plus) + "'");
        rest = rest.substr(plus + 1);
    }
    const String upper = vcl::UpperCase(rest);
    if (const auto it = named.find(upper); it != named.end()) {
        Key = it->second;
        return;
    }
    if (upper.size() >= 2 && upper[0] == 'F') {
        int32_t n = 0;
        if (vcl::TryStrToInt(upper.substr(1), n) && n >= 1 && n <= 12) {
            Key = static_cast<vcl::Word>(vcl::VK_F1 + n - 1);
            return;
        }
    }
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        Key = static_cast<vcl::Word>(vcl::VkKeyScan(rest[0]) & 0xff);
        return;
    }
    throw EScriptError("dialog press: unknown key '" + Text + "'");
}

void TDialogScript::Add(const TScriptLine& Line)
{
    const String action = vcl::LowerCase(Line.Word(1, "the action"));
    const auto argument = [&](const char* what) {
        Line.ExpectAtMost(3);
        return Line.Word(2, what);
    };
    if (action == "click")
        FActions.push_back({Kind::Click, argument("the control's name")});
    else if (action == "page")
        FActions.push_back({Kind::Page, argument("the page's name")});
    else if (action == "type")
        FActions.push_back({Kind::Type, Line.Rest(2, "the text")});
    else if (action == "press") {
        vcl::Word key;
        vcl::TShiftState shift;
        ParseKey(argument("the key"), key, shift);
        FActions.push_back({Kind::Press, Line.Word(2, "the key")});
    } else if (action == "snapshot")
        FActions.push_back({Kind::Snapshot, argument("the picture's file name")});
    else if (action == "show" || action == "ok" || action == "cancel") {
        Line.ExpectAtMost(2);
        FActions.push_back({action == "show" ? Kind::Show : action == "ok" ? Kind::Ok : Kind::Cancel, String()});
    } else
        throw EScriptError("dialog: unknown action '" + Line.Word(1, "the action")
                           + "' (click, page, type, press, show, snapshot, ok, cancel)");
}

void TDialogScript::Run(const Action& A, vcl::TCustomForm& Form, std::ostream& Out)
{
    switch (A.What) {
    case Kind::Click: {
        vcl::TControl& control = DialogControl(Form, A.Argument);
        // A click lands on whatever the user sees at that point.
        if (!IsShowing(control))
            throw EScriptError("dialog click: '" + A.Argument + "' is not showing (choose its page first)");
        vcl::input::Click(control);
        break;
    }
    case Kind::Page: {
        vcl::TControl& sheet = DialogControl(Form, A.Argument);
        vcl::TWinControl* pages = sheet.GetParent();
        if (!pages || !Has(pages, "ActivePage"))
            throw EScriptError("dialog page: '" + A.Argument + "' is no page of a page control");
        vcl::TypInfo::SetObjectProp(pages, "ActivePage", &sheet);
        vcl::Application->ProcessMessages();
        break;
    }
    case Kind::Type:
        vcl::input::Type(A.Argument);
        break;
    case Kind::Press: {
        vcl::Word key;
        vcl::TShiftState shift;
        ParseKey(A.Argument, key, shift);
        vcl::input::Press(key, shift);
        break;
    }
    case Kind::Show:
        Show(Form, Out);
        break;
    case Kind::Snapshot:
        CheckPictureTarget(A.Argument);
        vcl::Snapshot(Form.GetHandle(), A.Argument);
        break;
    case Kind::Ok:
        CloseWith(Form, vcl::mrOk);
        break;
    case Kind::Cancel:
        CloseWith(Form, vcl::mrCancel);
        break;
    }
}

std::shared_ptr<const bool> TDialogScript::Install(std::ostream& Out)
{
    auto used = std::make_shared<bool>(false);
    vcl::Application->AddModalHandler([actions = std::move(FActions), used, &Out](vcl::TCustomForm& Form) {
        *used = true;
        for (const Action& a : actions) {
            if (Form.GetModalResult() != vcl::mrNone)
                throw EScriptError("dialog: " + DialogName(Form) + " closed before the answers that follow");
            Run(a, Form, Out);
        }
    });
    FActions.clear();
    return used;
}

}  // namespace moxlyr::designer
