#include "design/MoxLyrDesignAbout.h"

#include "design/MoxLyrDesignGen.h"
#include "vcl/rtl/Registry.h"
#include "vcl/rtl/Streaming.h"

#include <span>

namespace moxlyr {

// Made by moxlyr-rc.
std::span<const vcl::PackageResource> CompiledResources();

TDesAboutForm* DesAboutForm = nullptr;

namespace {

vcl::String FormResource(const char* Name)
{
    for (const vcl::PackageResource& r : CompiledResources())
        if (vcl::SameText(r.Type, "RCDATA") && vcl::SameText(r.Name, Name))
            return vcl::String(r.Data.begin(), r.Data.end());
    throw vcl::EReadError(vcl::String("Resource ") + Name + " not found");
}

vcl::Owned<vcl::TRegistryIniFile> OpenDesignSettings()
{
    return vcl::Owned<vcl::TRegistryIniFile>(new vcl::TRegistryIniFile(DesignSettingsKey));
}

}  // namespace

void LoadDesignSettings()
{
    auto ini = OpenDesignSettings();
    DesignThousandSeparators = ini->ReadBool(DesignSettingsSection, ThousandSeparatorsValue, DesignThousandSeparators);
    DesignCurrencySymbol = ini->ReadBool(DesignSettingsSection, CurrencySymbolValue, DesignCurrencySymbol);
    DesignCalcInFloats = ini->ReadBool(DesignSettingsSection, CalcInFloatsValue, DesignCalcInFloats);
}

void SaveDesignSettings()
{
    auto ini = OpenDesignSettings();
    ini->WriteBool(DesignSettingsSection, ThousandSeparatorsValue, DesignThousandSeparators);
    ini->WriteBool(DesignSettingsSection, CurrencySymbolValue, DesignCurrencySymbol);
    ini->WriteBool(DesignSettingsSection, CalcInFloatsValue, DesignCalcInFloats);
}

// ---------------------------------------------------------------- TDesAboutForm

TDesAboutForm::TDesAboutForm(vcl::TComponent* AOwner) : TForm(AOwner)
{
    vcl::ReadComponentTextInto(this, FormResource("TDESABOUTFORM"));
    Bind(Panel1, "Panel1");
    Bind(PC, "PC");
    Bind(AboutTS, "AboutTS");
    Bind(TabSheet2, "TabSheet2");
    Bind(ThousandsCB, "ThousandsCB");
    Bind(CurrSymbolCB, "CurrSymbolCB");
    Bind(MoxLyrLabel1, "MoxLyrLabel1");
    Bind(Panel2, "Panel2");
    Bind(BitBtn1, "BitBtn1");
    Bind(BitBtn2, "BitBtn2");
    Bind(MoxLyrLabel2, "MoxLyrLabel2");
    Bind(Label1, "Label1");
    Bind(MoxLyrLabel3, "MoxLyrLabel3");
    Bind(MoxHLine1, "MoxHLine1");
    Bind(AllowCalcCB, "AllowCalcCB");
    Bind(Label2, "Label2");
    Bind(LangLbl, "LangLbl");
    DoCreate();
}

template <class T>
void TDesAboutForm::Bind(T*& Field, const char* Name)
{
    Field = dynamic_cast<T*>(FindComponent(Name));
    if (!Field)
        throw vcl::EReadError(vcl::String("The form resource of TDesAboutForm has no ") + Name + " ("
                              + vcl::DemangledClassName(typeid(T)) + ")");
}

void TDesAboutForm::FormCreate(vcl::TObject*)
{
    ThousandsCB->SetChecked(DesignThousandSeparators);
    CurrSymbolCB->SetChecked(DesignCurrencySymbol);
    AllowCalcCB->SetChecked(DesignCalcInFloats);
    PC->SetActivePage(AboutTS);
    LangLbl->SetCaption(LanguageCaption);
}

void TDesAboutForm::ThousandsCBClick(vcl::TObject*) { DesignThousandSeparators = ThousandsCB->GetChecked(); }

void TDesAboutForm::CurrSymbolCBClick(vcl::TObject*) { DesignCurrencySymbol = CurrSymbolCB->GetChecked(); }

void TDesAboutForm::AllowCalcCBClick(vcl::TObject*) { DesignCalcInFloats = AllowCalcCB->GetChecked(); }

void TDesAboutForm::RegisterProperties(vcl::TypInfo::ClassBuilder<TDesAboutForm>& c)
{
    c.Method("ThousandsCBClick", &TDesAboutForm::ThousandsCBClick);
    c.Method("FormCreate", &TDesAboutForm::FormCreate);
    c.Method("CurrSymbolCBClick", &TDesAboutForm::CurrSymbolCBClick);
    c.Method("AllowCalcCBClick", &TDesAboutForm::AllowCalcCBClick);
}

void MoxDoAbout()
{
    vcl::Owned<TDesAboutForm> form(new TDesAboutForm(vcl::Application));
    if (form->ShowModal() == vcl::mrOk)
        SaveDesignSettings();
}

// ---------------------------------------------------------------- TMoxAboutEditor

void TMoxAboutEditor::ExecuteVerb(vcl::Integer)
{
    MoxDoAbout();
    GetDesigner().Modified();
}

vcl::String TMoxAboutEditor::GetVerb(vcl::Integer) { return AboutVerb; }

vcl::Integer TMoxAboutEditor::GetVerbCount() { return 1; }

namespace {

const bool kAboutFormKnown = (vcl::RegisterClass<TDesAboutForm>(), true);

}  // namespace

void MoxLyrDesignAboutInitialization() { LoadDesignSettings(); }

}  // namespace moxlyr
