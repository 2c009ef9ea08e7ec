// One run of the designer over a loaded design package: a designed form,
// the object inspector's editors, the component editors' verbs, and the
// form file. Each script line is one command:
//
//   palette [FILE.png]        the pages and their classes; with a file, the
//                             palette bitmaps as one picture
//   new CLASS                 drops a component of a palette class
//   set NAME.PROP VALUE       the property's editor takes VALUE (SetValue)
//   get NAME[.PROP]           the editor's text of one property, or of all
//   values NAME.PROP          the editor's value list (GetValues)
//   edit NAME.PROP            the editor's Edit (a calculator, the next value)
//   verb NAME [N]             the component editor's verbs, or runs verb N
//   dialog ACTION ...         answers for the dialog the next command opens
//   locale NAME               the locale's formats (en-US, en-GB, de-DE, fr-FR)
//   list                      the form's components
//   save FILE / open FILE     the form file
//   snapshot FILE.png         a picture of the form
//
// NAME is a component of the form or the form itself ("Form1"); PROP may
// name a property of a sub-object ("Font.Name").
#pragma once

#include "DesignerScript.h"
#include "DialogScript.h"

#include "vcl/controls/Forms.h"
#include "vcl/design/Designer.h"
#include "vcl/design/Host.h"

#include <memory>
#include <ostream>

namespace moxlyr::designer {

class TDesignerSession {
public:
    TDesignerSession(const vcl::design::TDesignPackage& Package, std::ostream& Out);
    ~TDesignerSession();
    TDesignerSession(const TDesignerSession&) = delete;
    TDesignerSession& operator=(const TDesignerSession&) = delete;

    // Runs one command. EScriptError for a mistake in the line; any other
    // vcl::Exception when the command could not be carried out.
    void Execute(const TScriptLine& Line);
    // After the last line: dialog answers nothing took are an error.
    void Finish();

    vcl::TForm& GetForm() const { return *FForm; }

private:
    // A property of a component of the form, reached through "NAME.PROP".
    struct Target {
        vcl::TComponent* Component = nullptr;
        vcl::TPersistent* Instance = nullptr;
        vcl::TypInfo::PPropInfo Prop = nullptr;
        vcl::String Path;
    };
    Target Resolve(const vcl::String& Path) const;
    vcl::TComponent& Component(const vcl::String& Name) const;
    vcl::Owned<vcl::design::TPropertyEditorBase> EditorFor(const Target& T);
    void Print(const vcl::String& Text);
    void PrintProperty(const Target& T);

    void Palette(const TScriptLine& Line);
    void New(const TScriptLine& Line);
    void Set(const TScriptLine& Line);
    void Get(const TScriptLine& Line);
    void Values(const TScriptLine& Line);
    void Edit(const TScriptLine& Line);
    void Verb(const TScriptLine& Line);
    void Save(const TScriptLine& Line);
    void Open(const TScriptLine& Line);
    void Snapshot(const TScriptLine& Line);
    void List(const TScriptLine& Line);
    void Locale(const TScriptLine& Line);

    const vcl::design::TDesignPackage& FPackage;
    std::ostream& FOut;
    vcl::Owned<vcl::TForm> FForm;
    std::unique_ptr<vcl::design::TFormDesigner> FDesigner;
    TDialogScript FDialog;
};

}  // namespace moxlyr::designer
