#include "DesignerSession.h"

#include "DesignerFiles.h"
#include "PaletteSheet.h"

#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/win32/Snapshot.h"

#include <map>

namespace moxlyr::designer {

namespace {

using vcl::String;
using vcl::TypInfo::PPropInfo;

constexpr int32_t FormWidth = 480;
constexpr int32_t FormHeight = 360;

String Quote(const String& Text) { return "'" + Text + "'"; }

String KindName(const vcl::TComponent& C) { return C.GetName() + " (" + C.ClassName() + ")"; }

}  // namespace

TDesignerSession::TDesignerSession(const vcl::design::TDesignPackage& Package, std::ostream& Out)
    : FPackage(Package), FOut(Out)
{
    // Message boxes (a component's design-time warning, an editor's error)
    // are shown as lines and answered with their first button.
    vcl::SetDialogHandler([this](const vcl::TShownDialog& Dialog) {
        Print(Dialog.Caption + ": " + Dialog.Text);
        return Dialog.Buttons.Contains(vcl::mbOK) ? vcl::mrOk : vcl::mrNone;
    });
    FForm.reset(new vcl::TForm(nullptr));
    FDesigner = std::make_unique<vcl::design::TFormDesigner>(FForm.get(), FPackage.GetInfo().DesignerVersion);
    FForm->SetName("Form1");
    FForm->SetCaption("Form1");
    FForm->SetBounds(0, 0, FormWidth, FormHeight);
}

TDesignerSession::~TDesignerSession()
{
    FDesigner.reset();
    FForm.reset();
    vcl::SetDialogHandler(vcl::TDialogHandler());
}

void TDesignerSession::Print(const String& Text) { FOut << vcl::AnsiToUtf8(Text) << '\n'; }

// ---------------------------------------------------------------- names

vcl::TComponent& TDesignerSession::Component(const String& Name) const
{
    vcl::TComponent* c = FDesigner->GetComponent(Name);
    if (!c)
        throw EScriptError("no component named " + Quote(Name) + " on " + FForm->GetName());
    return *c;
}

TDesignerSession::Target TDesignerSession::Resolve(const String& Path) const
{
    const size_t dot = Path.find('.');
    if (dot == String::npos || dot + 1 == Path.size())
        throw EScriptError(Quote(Path) + " names no property: write NAME.PROPERTY");
    Target t;
    t.Path = Path;
    t.Component = &Component(Path.substr(0, dot));
    t.Instance = t.Component;
    String rest = Path.substr(dot + 1);
    for (;;) {
        const size_t next = rest.find('.');
        const String name = rest.substr(0, next);
        t.Prop = vcl::TypInfo::GetPropInfo(t.Instance, name);
        if (!t.Prop)
            throw EScriptError("unknown property " + Quote(name) + " of "
                               + (t.Instance == t.Component ? KindName(*t.Component) : Path.substr(0, Path.find(name) - 1)));
        if (next == String::npos)
            return t;
        auto* sub = t.Prop->GetKind() == vcl::TypInfo::tkClass
            ? dynamic_cast<vcl::TPersistent*>(vcl::TypInfo::GetObjectProp(t.Instance, t.Prop))
            : nullptr;
        if (!sub)
            throw EScriptError(Quote(name) + " of " + KindName(*t.Component) + " has no properties of its own");
        t.Instance = sub;
        rest = rest.substr(next + 1);
    }
}

vcl::Owned<vcl::design::TPropertyEditorBase> TDesignerSession::EditorFor(const Target& T)
{
    vcl::TPersistent* selection[] = {T.Instance};
    return vcl::design::CreatePropertyEditor(*FDesigner, selection, T.Prop);
}

void TDesignerSession::PrintProperty(const Target& T)
{
    String text;
    try {
        text = EditorFor(T)->GetValue();
    } catch (const vcl::Exception& e) {
        text = "(cannot show: " + e.Message() + ")";
    }
    Print(T.Path + " = " + text);
}

// ---------------------------------------------------------------- commands

void TDesignerSession::Execute(const TScriptLine& Line)
{
    if (Line.IsBlank())
        return;
    const String command = vcl::LowerCase(Line.GetCommand());
    if (command == "dialog") {
        FDialog.Add(Line);
        return;
    }
    using Handler = void (TDesignerSession::*)(const TScriptLine&);
    static const std::map<String, Handler> commands = {
        {"palette", &TDesignerSession::Palette}, {"new", &TDesignerSession::New},
        {"set", &TDesignerSession::Set},         {"get", &TDesignerSession::Get},
        {"values", &TDesignerSession::Values},   {"edit", &TDesignerSession::Edit},
        {"verb", &TDesignerSession::Verb},       {"save", &TDesignerSession::Save},
        {"open", &TDesignerSession::Open},       {"snapshot", &TDesignerSession::Snapshot},
        {"list", &TDesignerSession::List},       {"locale", &TDesignerSession::Locale},
    };
    const auto it = commands.find(command);
    if (it == commands.end())
        throw EScriptError("unknown command " + Quote(Line.GetCommand()));
    std::shared_ptr<const bool> answered = FDialog.Empty() ? nullptr : FDialog.Install(FOut);
    try {
        (this->*it->second)(Line);
    } catch (...) {
        vcl::Application->ClearModalHandlers();
        throw;
    }
    if (answered && !*answered) {
        vcl::Application->ClearModalHandlers();
        throw EScriptError("the dialog answers before " + Quote(Line.GetCommand()) + " were not used: it opened no dialog");
    }
}

void TDesignerSession::Finish()
{
    if (!FDialog.Empty())
        throw EScriptError("dialog answers at the end of the script: no command follows to open a dialog");
}

void TDesignerSession::Palette(const TScriptLine& Line)
{
    Line.ExpectAtMost(2);
    const std::vector<vcl::design::TPalettePage> pages = vcl::design::GetPalette();
    for (const auto& page : pages) {
        String classes;
        for (const auto* c : page.Classes)
            classes += " " + c->GetClassName();
        Print(page.Name + " (" + vcl::IntToStr(static_cast<int32_t>(page.Classes.size())) + "):" + classes);
    }
    if (Line.GetWordCount() < 2)
        return;
    const String file = Line.Word(1, "the picture's file name");
    CheckPictureTarget(file);
    for (const String& name : WritePaletteSheet(pages, FPackage.GetInfo(), file))
        Print("warning: the package has no palette bitmap for " + name);
    Print("palette sheet written to " + file);
}

void TDesignerSession::New(const TScriptLine& Line)
{
    Line.ExpectAtMost(3);
    const String className = Line.Word(1, "the class");
    const vcl::TypInfo::TClassInfo* cls = vcl::design::FindPaletteClass(className);
    if (!cls)
        throw EScriptError("unknown class " + Quote(className) + ": no palette page holds it");
    vcl::TComponent* component = FDesigner->CreateComponent(*cls);
    if (Line.GetWordCount() == 3) {
        try {
            component->SetName(Line.Word(2, "the name"));
        } catch (...) {
            component->Free();
            throw;
        }
    }
    Print(KindName(*component));
}

void TDesignerSession::Set(const TScriptLine& Line)
{
    const Target t = Resolve(Line.Word(1, "NAME.PROPERTY"));
    const String value = Line.Rest(2, "the value");
    if (!t.Prop->GetWritable())
        throw EScriptError(t.Path + " is read-only");
    auto editor = EditorFor(t);
    if (t.Prop->GetKind() == vcl::TypInfo::tkClass && editor->GetAttributes().Contains(vcl::design::paSubProperties))
        throw EScriptError(t.Path + " is edited through its own properties (" + t.Path + ".NAME)");
    editor->SetValue(value);
    Print(t.Path + " = " + editor->GetValue());
}

void TDesignerSession::Get(const TScriptLine& Line)
{
    Line.ExpectAtMost(2);
    const String name = Line.Word(1, "NAME or NAME.PROPERTY");
    if (name.find('.') != String::npos) {
        PrintProperty(Resolve(name));
        return;
    }
    vcl::TComponent& component = Component(name);
    const vcl::TypInfo::TClassInfo* info = vcl::TypInfo::ClassInfoOf(&component);
    for (PPropInfo prop : info ? info->GetProperties() : vcl::TypInfo::TPropList())
        PrintProperty(Target{&component, &component, prop, component.GetName() + "." + prop->GetName()});
}

void TDesignerSession::Values(const TScriptLine& Line)
{
    Line.ExpectAtMost(2);
    const Target t = Resolve(Line.Word(1, "NAME.PROPERTY"));
    auto editor = EditorFor(t);
    if (!editor->GetAttributes().Contains(vcl::design::paValueList))
        throw EScriptError(t.Path + " offers no list of values");
    editor->GetValues(vcl::design::TGetStrProc([this](const String& s) { Print(s); }));
}

void TDesignerSession::Edit(const TScriptLine& Line)
{
    Line.ExpectAtMost(2);
    const Target t = Resolve(Line.Word(1, "NAME.PROPERTY"));
    auto editor = EditorFor(t);
    editor->Edit();
    Print(t.Path + " = " + editor->GetValue());
}

void TDesignerSession::Verb(const TScriptLine& Line)
{
    Line.ExpectAtMost(3);
    vcl::TComponent& component = Component(Line.Word(1, "the component"));
    auto editor = vcl::design::CreateComponentEditor(*FDesigner, &component);
    const int32_t count = editor->GetVerbCount();
    if (Line.GetWordCount() == 2) {
        for (int32_t i = 0; i < count; ++i)
            Print(vcl::IntToStr(i) + ": " + editor->GetVerb(i));
        return;
    }
    int32_t index = -1;
    if (!vcl::TryStrToInt(Line.Word(2, "the verb's number"), index) || index < 0 || index >= count)
        throw EScriptError(KindName(component) + " has no verb " + Line.Word(2, "the verb's number") + " ("
                           + vcl::IntToStr(count) + " verbs)");
    const String verb = editor->GetVerb(index);
    editor->ExecuteVerb(index);
    Print(component.GetName() + ": " + verb);
}

void TDesignerSession::Save(const TScriptLine& Line)
{
    Line.ExpectAtMost(2);
    const String file = Line.Word(1, "the file name");
    ReplaceTextFile(file, vcl::WriteComponentText(FForm.get()));
    Print(FForm->GetName() + " saved to " + file);
}

void TDesignerSession::Open(const TScriptLine& Line)
{
    Line.ExpectAtMost(2);
    const String file = Line.Word(1, "the file name");
    const String text = ReadTextFile(file);
    // The form is being designed before its components are read, so each
    // of them sees csDesigning while its properties are set.
    vcl::Owned<vcl::TForm> form(new vcl::TForm(nullptr));
    form->SetDesigning(true);
    vcl::ReadComponentTextInto(form.get(), text);
    auto designer = std::make_unique<vcl::design::TFormDesigner>(form.get(), FPackage.GetInfo().DesignerVersion);
    FDesigner = std::move(designer);
    FForm = std::move(form);
    Print(FForm->GetName() + " opened from " + file + " (" + vcl::IntToStr(FForm->GetComponentCount())
          + " components)");
}

void TDesignerSession::Snapshot(const TScriptLine& Line)
{
    Line.ExpectAtMost(2);
    const String file = Line.Word(1, "the picture's file name");
    CheckPictureTarget(file);
    // The designer shows the form only for the picture: its Visible is the
    // form's own property, which the form file keeps.
    const bool shown = FForm->GetVisible();
    FForm->Show();
    struct Restore {
        vcl::TForm& Form;
        bool Shown;
        ~Restore()
        {
            if (!Shown)
                Form.Hide();
        }
    } restore{*FForm, shown};
    vcl::Snapshot(FForm->GetHandle(), file);
    Print(FForm->GetName() + " pictured in " + file);
}

void TDesignerSession::List(const TScriptLine& Line)
{
    Line.ExpectAtMost(1);
    Print(KindName(*FForm));
    for (int32_t i = 0; i < FForm->GetComponentCount(); ++i)
        Print("  " + KindName(*FForm->GetComponents(i)));
}

void TDesignerSession::Locale(const TScriptLine& Line)
{
    Line.ExpectAtMost(2);
    try {
        vcl::LoadLocale(Line.Word(1, "the locale's name"));
    } catch (const vcl::EConvertError& e) {
        throw EScriptError(e.Message());
    }
}

}  // namespace moxlyr::designer
