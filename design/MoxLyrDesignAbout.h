// The about/configuration dialog of the suite's components and the design
// settings' persistence: the settings are loaded from the registry when the
// package loads (this unit's initialization) and saved when the dialog
// closes with OK.
#pragma once

#include "design/MoxLyrDesignIde.h"
#include "sibling/MoxLabels.h"
#include "sibling/MoxLines.h"
#include "vcl/controls/Buttons.h"
#include "vcl/controls/ComCtrls.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/Forms.h"
#include "vcl/controls/StdCtrls.h"

namespace moxlyr {

// Where the settings live: the current user's registry, as an INI file.
constexpr const char* DesignSettingsKey = "\\Software\\Moxworks";
constexpr const char* DesignSettingsSection = "MoxLyr";
constexpr const char* ThousandSeparatorsValue = "ThousSep";
constexpr const char* CurrencySymbolValue = "CurrSymbol";
constexpr const char* CalcInFloatsValue = "CalcInFloats";

// Reads the three settings, each with its current value as the default, so
// a value missing from the registry keeps it. Registry errors propagate
// after the INI object is freed.
void LoadDesignSettings();
// Writes the three settings.
void SaveDesignSettings();

// The about/configuration dialog: the product on one page, the design
// settings on the other. Its layout is the form resource TDESABOUTFORM (the
// text of MoxLyrDesignAbout.dfm), read by the constructor; a check box
// changes its setting at the moment it is clicked.
class TDesAboutForm : public vcl::TForm {
public:
    using inherited = vcl::TForm;
    static constexpr const char* LanguageCaption = "English International";

    explicit TDesAboutForm(vcl::TComponent* AOwner);

    // Published fields, bound to the form resource's components by name.
    vcl::TPanel* Panel1 = nullptr;
    vcl::TPageControl* PC = nullptr;
    vcl::TTabSheet* AboutTS = nullptr;
    vcl::TTabSheet* TabSheet2 = nullptr;
    vcl::TCheckBox* ThousandsCB = nullptr;
    vcl::TCheckBox* CurrSymbolCB = nullptr;
    TMoxLyrLabel* MoxLyrLabel1 = nullptr;
    vcl::TPanel* Panel2 = nullptr;
    vcl::TBitBtn* BitBtn1 = nullptr;
    vcl::TBitBtn* BitBtn2 = nullptr;
    TMoxLyrLabel* MoxLyrLabel2 = nullptr;
    TMoxLyrLabel* Label1 = nullptr;
    TMoxLyrLabel* MoxLyrLabel3 = nullptr;
    TMoxHLine* MoxHLine1 = nullptr;
    vcl::TCheckBox* AllowCalcCB = nullptr;
    vcl::TLabel* Label2 = nullptr;
    TMoxLyrLabel* LangLbl = nullptr;

    // Published event handlers.
    void ThousandsCBClick(vcl::TObject* Sender);
    void FormCreate(vcl::TObject* Sender);
    void CurrSymbolCBClick(vcl::TObject* Sender);
    void AllowCalcCBClick(vcl::TObject* Sender);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TDesAboutForm>& c);

protected:
    ~TDesAboutForm() override = default;

private:
    // The resource's component of that name and class; EReadError when the
    // resource has none.
    template <class T>
    void Bind(T*& Field, const char* Name);
};

// The form variable of the unit; MoxDoAbout makes its own instance.
extern TDesAboutForm* DesAboutForm;

// Shows the dialog modally (owned by the application) and saves the
// settings when it closes with OK; the dialog is freed in every case.
void MoxDoAbout();

// The component editor of the suite's components: one verb, which opens
// the dialog and then tells the designer the form was modified.
class TMoxAboutEditor : public ide::TDefaultEditor {
public:
    static constexpr const char* AboutVerb = "Abo&ut/Config MoxLyr";
    using TDefaultEditor::TDefaultEditor;

    void ExecuteVerb(vcl::Integer Index) override;
    vcl::String GetVerb(vcl::Integer Index) override;
    vcl::Integer GetVerbCount() override;

protected:
    ~TMoxAboutEditor() override = default;
};

// The unit's initialization section, run by the package loader.
void MoxLyrDesignAboutInitialization();

}  // namespace moxlyr
