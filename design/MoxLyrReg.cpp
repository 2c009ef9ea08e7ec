#include "design/MoxLyrReg.h"

#include "design/MoxLyrDesignAbout.h"
#include "design/MoxLyrDesignGen.h"
#include "design/MoxLyrDesignTZ.h"
#include "sibling/MoxCurrency.h"
#include "vcl/rtl/Classes.h"
#include "vcl/rtl/TypInfo.h"

#include <algorithm>

namespace moxlyr {

namespace {

using vcl::TypInfo::TTypeInfo;

const char* const kMoxLyrPage[] = {
    "TMoxLyrEdit", "TMoxPosEdit", "TMoxIntEdit", "TMoxPosFloatEdit", "TMoxFloatEdit", "TMoxSciFloatEdit",
    "TMoxPercentEdit", "TMoxIPEdit", "TMoxHexEdit", "TMoxSuperEdit", "TMoxYearEdit", "TMoxDateEdit",
    "TMoxTimeEdit", "TMoxDOWEdit", "TMoxMonthEdit", "TMoxDateTimeEdit", "TMoxCurrEdit", "TMoxLongCurrEdit",
    "TMoxCurrencyEdit", "TMoxComplexEdit", "TMoxFractionEdit", "TMoxFractEdit", "TMoxCheckBox", "TMoxRadioBtn",
    "TMoxGroupBox", "TMoxRadioGroup", "TMoxCheckGroup", "TMoxMemo", "TMoxRichEdit",
};

const char* const kSpinComboPage[] = {
    "TMoxPosSpinEdit", "TMoxIntSpinEdit", "TMoxFloatSpinEdit", "TMoxYearSpinEdit", "TMoxMonthSpinEdit",
    "TMoxDOWSpinEdit", "TMoxComboBox", "TMoxMonthComboBox", "TMoxDOWComboBox", "TMoxTZComboBox",
    "TMoxEMUComboBox", "TMoxCountryComboBox", "TMoxCalcEdit", "TMoxCurrCalcEdit", "TMoxLongCurrCalcEdit",
    "TMoxCurrencyCalcEdit", "TMoxSciCalcEdit", "TMoxBtnEdit", "TMoxCalEdit",
};

const char* const kNonVisualPage[] = {
    "TMoxGlobalSettings", "TMoxDescStats", "TMoxCalculator", "TMoxSciCalculator", "TMoxCalendar",
};

const char* const kVectorPage[] = {"TMoxVectorEdit", "TMoxLabelledVectorEdit", "TMoxMatrixEdit"};

const char* const kMiscPage[] = {
    "TMoxLyrLabel", "TMoxDateTimeLabel", "TMoxTimeStatusLabel", "TMoxMathLabel", "TMoxUrlLabel",
    "TMoxHLine", "TMoxVLine", "TMoxDLine", "TMoxSpeedBtn", "TMoxCalPanel",
};

const char* const kConvertorPage[] = {
    "TMoxTempConvertor", "TMoxDistConvertor", "TMoxMassConvertor", "TMoxVolConvertor", "TMoxAreaConvertor",
    "TMoxPressureConvertor", "TMoxVelocityConvertor", "TMoxAccelConvertor", "TMoxForceConvertor",
    "TMoxEnergyConvertor", "TMoxPowerConvertor", "TMoxFuelConvertor", "TMoxFlowConvertor",
    "TMoxFlowMassConvertor", "TMoxTorqueConvertor", "TMoxRActiveConvertor", "TMoxAngleConvertor",
    "TMoxTimeConvertor",
};

const TPaletteTable kPalette[] = {
    {"MoxLyr", kMoxLyrPage},       {"MoxLyrSpCo", kSpinComboPage}, {"MoxLyrNV", kNonVisualPage},
    {"MoxLyrVE", kVectorPage},     {"MoxLyrMisc", kMiscPage},      {"MoxLyrConv", kConvertorPage},
};

const TTypeInfo& ExtendedType() { return vcl::TypInfo::FloatTypeInfo(vcl::TypInfo::ftExtended); }
const TTypeInfo& DoubleType() { return vcl::TypInfo::FloatTypeInfo(vcl::TypInfo::ftDouble); }
const TTypeInfo& SingleType() { return vcl::TypInfo::FloatTypeInfo(vcl::TypInfo::ftSingle); }
const TTypeInfo& CurrencyType() { return vcl::TypInfo::FloatTypeInfo(vcl::TypInfo::ftCurr); }
const TTypeInfo& MoxCurrencyType() { return vcl::TypInfo::ValueTraits<TMoxCurrency>::Info(); }
const TTypeInfo& MoxLongCurrencyType() { return vcl::TypInfo::ValueTraits<TMoxLongCurrency>::Info(); }
const TTypeInfo& StringType() { return vcl::TypInfo::StringType(); }

const TPropertyEditorTable kPropertyEditors[] = {
    {&ExtendedType, nullptr, "", &ide::PropertyEditorClass<TMoxCalcProperty>},
    {&DoubleType, nullptr, "", &ide::PropertyEditorClass<TMoxCalcProperty>},
    {&SingleType, nullptr, "", &ide::PropertyEditorClass<TMoxCalcProperty>},
    {&MoxCurrencyType, nullptr, "", &ide::PropertyEditorClass<TMoxCurrProperty>},
    {&MoxLongCurrencyType, nullptr, "", &ide::PropertyEditorClass<TMoxLongCurrProperty>},
    {&CurrencyType, nullptr, "", &ide::PropertyEditorClass<TMoxCurrencyProperty>},
    {&StringType, "TMoxTZComboBox", "KeyName", &ide::PropertyEditorClass<TTZKeyNameProperty>},
    {&StringType, "TMoxTZComboBox", "DisplayName", &ide::PropertyEditorClass<TTZDisplayNameProperty>},
    {&StringType, "TMoxTZComboBox", "StandardName", &ide::PropertyEditorClass<TTZStandardNameProperty>},
    {&StringType, "TMoxTZComboBox", "DaylightName", &ide::PropertyEditorClass<TTZDaylightNameProperty>},
    {&StringType, "TMoxTimeStatusLabel", "KeyName", &ide::PropertyEditorClass<TTZKeyNameProperty>},
    {&StringType, "TMoxTimeStatusLabel", "DisplayName", &ide::PropertyEditorClass<TTZDisplayNameProperty>},
};

const char* const kAboutEditorClasses[] = {
    "TMoxCustomEdit", "TMoxCustomLabel", "TMoxCustomPanel", "TMoxCustomComboBox", "TMoxHLine", "TMoxVLine",
    "TMoxDLine", "TMoxCalculator", "TMoxCalendar", "TMoxBaseConvertor", "TMoxGlobalSettings", "TMoxDescStats",
    "TMoxCustomCheckBox", "TMoxRadioBtn", "TMoxGroupBox", "TMoxCustomMemo", "TMoxCustomRichEdit",
};

// Looks classes up by name and remembers the ones the registry lacks.
class ClassFinder {
public:
    const vcl::TypInfo::TClassInfo* Find(const char* Name)
    {
        const vcl::TypInfo::TClassInfo* found = vcl::GetClass(Name);
        if (!found && std::find(FMissing.begin(), FMissing.end(), Name) == FMissing.end())
            FMissing.push_back(Name);
        return found;
    }
    const std::vector<vcl::String>& Missing() const { return FMissing; }

private:
    std::vector<vcl::String> FMissing;
};

bool IsCalculatorRow(const TPropertyEditorTable& Row)
{
    return Row.EditorClass() == ide::PropertyEditorClass<TMoxCalcProperty>();
}

// Works through the tables; with Registering false it only looks the
// classes up.
std::vector<vcl::String> WorkThroughTables(bool Registering)
{
    ClassFinder classes;
    for (const TPaletteTable& page : kPalette) {
        std::vector<const vcl::TypInfo::TClassInfo*> found;
        for (const char* name : page.ClassNames)
            if (const auto* c = classes.Find(name))
                found.push_back(c);
        if (Registering && !found.empty())
            vcl::RegisterComponents(page.Page, found);
    }
    for (const TPropertyEditorTable& row : kPropertyEditors) {
        const vcl::TypInfo::TClassInfo* component = nullptr;
        if (row.ComponentClass && !(component = classes.Find(row.ComponentClass)))
            continue;
        // The calculator is offered for floats only while the setting,
        // read as the package loaded, allows it; otherwise float properties
        // keep the designer's own editor.
        if (Registering && (DesignCalcInFloats || !IsCalculatorRow(row)))
            ide::RegisterPropertyEditor(&row.PropertyType(), component, row.PropertyName, row.EditorClass());
    }
    for (const char* name : kAboutEditorClasses)
        if (const auto* c = classes.Find(name); c && Registering)
            ide::RegisterComponentEditor(c, ide::ComponentEditorClass<TMoxAboutEditor>());
    return classes.Missing();
}

}  // namespace

std::span<const TPaletteTable> PalettePages() { return kPalette; }
std::span<const TPropertyEditorTable> PropertyEditorRegistrations() { return kPropertyEditors; }
std::span<const char* const> AboutEditorClasses() { return kAboutEditorClasses; }

std::vector<vcl::String> MissingRegisteredClasses() { return WorkThroughTables(false); }

void Register()
{
    const std::vector<vcl::String> missing = WorkThroughTables(true);
    if (missing.empty())
        return;
    vcl::String names;
    for (const vcl::String& name : missing)
        names += (names.empty() ? "" : ", ") + name;
    throw vcl::EClassNotFound("Classes not found: " + names);
}

}  // namespace moxlyr
