#include "vcl/design/DesignEditors.h"
#include "vcl/design/DsgnIntf.h"

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vcl;
using vcl::testing::ThrowsWithMessage;
using TypInfo::ClassBuilder;
using TypInfo::ClassInfoOf;

namespace {

enum TLetterCase { lcLower, lcUpper, lcTitle };
enum TPart { ptHead, ptBody, ptTail };
using TParts = Set<TPart>;
const auto& kCaseType = TypInfo::RegisterEnum<TLetterCase>("TLetterCase", {"lcLower", "lcUpper", "lcTitle"});
const auto& kPartType = TypInfo::RegisterEnum<TPart>("TPart", {"ptHead", "ptBody", "ptTail"});
const auto& kPartsType = TypInfo::RegisterSet<TPart>("TParts");

// Classes TComponent <- TBase <- TDerived with Double properties, and TPlain,
// an unrelated component with a Value of its own.
class TBase : public TComponent {
public:
    using inherited = TComponent;
    using TComponent::TComponent;
    double GetValue() const { return FValue; }
    void SetValue(double v) { FValue = v; }
    double GetOther() const { return FOther; }
    void SetOther(double v) { FOther = v; }
    double GetWhen() const { return FWhen; }
    void SetWhen(double v) { FWhen = v; }
    static void RegisterProperties(ClassBuilder<TBase>& c)
    {
        c.Property("Value", &TBase::GetValue, &TBase::SetValue);
        c.Property("Other", &TBase::GetOther, &TBase::SetOther);
        c.Property("When", &TBase::GetWhen, &TBase::SetWhen).TypeName(vcl::TypInfo::DateTimeType);
    }

private:
    double FValue = 0, FOther = 0, FWhen = 0;
};

class TDerived : public TBase {
public:
    using inherited = TBase;
    using TBase::TBase;
    static void RegisterProperties(ClassBuilder<TDerived>&) {}
};

class TPlain : public TComponent {
public:
    using inherited = TComponent;
    using TComponent::TComponent;
    double GetValue() const { return FValue; }
    void SetValue(double v) { FValue = v; }
    static void RegisterProperties(ClassBuilder<TPlain>& c) { c.Property("Value", &TPlain::GetValue, &TPlain::SetValue); }

private:
    double FValue = 0;
};

// One published property of every kind.
class TKinds : public TComponent {
public:
    using inherited = TComponent;
    explicit TKinds(TComponent* AOwner) : TComponent(AOwner), FLines(new TStringList) {}

    int32_t GetInt() const { return FInt; }
    void SetInt(int32_t v) { FInt = v; }
    uint8_t GetSmall() const { return FSmall; }
    void SetSmall(uint8_t v) { FSmall = v; }
    char GetLetter() const { return FLetter; }
    void SetLetter(char v) { FLetter = v; }
    TLetterCase GetCase() const { return FCase; }
    void SetCase(TLetterCase v) { FCase = v; }
    bool GetFlag() const { return FFlag; }
    void SetFlag(bool v) { FFlag = v; }
    TParts GetParts() const { return FParts; }
    void SetParts(TParts v) { FParts = v; }
    float GetSingle() const { return FSingle; }
    void SetSingle(float v) { FSingle = v; }
    double GetDouble() const { return FDouble; }
    void SetDouble(double v) { FDouble = v; }
    long double GetExtended() const { return FExtended; }
    void SetExtended(long double v) { FExtended = v; }
    Currency GetMoney() const { return FMoney; }
    void SetMoney(Currency v) { FMoney = v; }
    const String& GetText() const { return FText; }
    void SetText(const String& v) { FText = v; }
    int64_t GetBig() const { return FBig; }
    void SetBig(int64_t v) { FBig = v; }
    TStringList* GetLines() const { return FLines.get(); }
    TKinds* GetBuddy() const { return FBuddy; }
    void SetBuddy(TKinds* v) { FBuddy = v; }
    const TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& v) { FOnChange = v; }
    const TNotifyEvent& GetOnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent& v) { FOnClick = v; }
    const Variant& GetData() const { return FData; }
    void SetData(const Variant& v) { FData = v; }

    static void RegisterProperties(ClassBuilder<TKinds>& c)
    {
        c.Property("Int", &TKinds::GetInt, &TKinds::SetInt);
        c.Property("Small", &TKinds::GetSmall, &TKinds::SetSmall);
        c.Property("Letter", &TKinds::GetLetter, &TKinds::SetLetter);
        c.Property("Case", &TKinds::GetCase, &TKinds::SetCase);
        c.Property("Flag", &TKinds::GetFlag, &TKinds::SetFlag);
        c.Property("Parts", &TKinds::GetParts, &TKinds::SetParts);
        c.Property("Single", &TKinds::GetSingle, &TKinds::SetSingle);
        c.Property("Double", &TKinds::GetDouble, &TKinds::SetDouble);
        c.Property("Extended", &TKinds::GetExtended, &TKinds::SetExtended);
        c.Property("Money", &TKinds::GetMoney, &TKinds::SetMoney);
        c.Property("Text", &TKinds::GetText, &TKinds::SetText);
        c.Property("Big", &TKinds::GetBig, &TKinds::SetBig);
        c.Property("Lines", &TKinds::GetLines);
        c.Property("Buddy", &TKinds::GetBuddy, &TKinds::SetBuddy);
        c.Property("OnChange", &TKinds::GetOnChange, &TKinds::SetOnChange);
        c.Property("OnClick", &TKinds::GetOnClick, &TKinds::SetOnClick);
        c.Property("Data", &TKinds::GetData, &TKinds::SetData);
    }

private:
    int32_t FInt = 0;
    uint8_t FSmall = 0;
    char FLetter = 'A';
    TLetterCase FCase = lcLower;
    bool FFlag = false;
    TParts FParts;
    float FSingle = 0;
    double FDouble = 0;
    long double FExtended = 0;
    Currency FMoney;
    String FText;
    int64_t FBig = 0;
    Owned<TStringList> FLines;
    TKinds* FBuddy = nullptr;
    TNotifyEvent FOnChange, FOnClick;
    Variant FData;
};

// A designed root that publishes one handler.
class TRoot : public TComponent {
public:
    using inherited = TComponent;
    using TComponent::TComponent;
    void Kinds1Click(TObject*) { ++Clicks; }
    static void RegisterProperties(ClassBuilder<TRoot>& c) { c.Method("Kinds1Click", &TRoot::Kinds1Click); }
    int Clicks = 0;
};

// Remembers whether it was being designed inside its constructor.
class TProbe : public TComponent {
public:
    using inherited = TComponent;
    explicit TProbe(TComponent* AOwner) : TComponent(AOwner)
    {
        DesignedAtBirth = GetComponentState().Contains(csDesigning);
    }
    static void RegisterProperties(ClassBuilder<TProbe>&) {}
    bool DesignedAtBirth = false;
};

// Their class records exist from the start, as a unit's classes do.
const bool kClassesKnown = [] {
    ClassInfoOf<TDerived>();
    ClassInfoOf<TPlain>();
    ClassInfoOf<TKinds>();
    ClassInfoOf<TRoot>();
    ClassInfoOf<TProbe>();
    return true;
}();

template <int N>
class TTagEditor : public ide6::TPropertyEditor {
public:
    using TPropertyEditor::TPropertyEditor;
};

template <int N>
class TTagComponentEditor : public ide6::TComponentEditor {
public:
    using TComponentEditor::TComponentEditor;
};

// A fresh designer over a fresh root; every registration of a test is in a
// group of its own and goes with it.
class DesignerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FGroup = design::NewRegistrationGroup();
        FRoot.reset(new TRoot(nullptr));
        FRoot->SetName("Root1");
    }
    void TearDown() override
    {
        design::UnregisterGroup(FGroup);
        design::SetCurrentGroup(0);
    }

    template <class T>
    T* Add(const String& Name)
    {
        T* c = new T(FRoot.get());
        c->SetName(Name);
        return c;
    }

    Owned<design::TPropertyEditorBase> Editor(design::TFormDesigner& Designer, std::vector<TPersistent*> Selection,
                                              const String& Property)
    {
        return design::CreatePropertyEditor(Designer, Selection, TypInfo::GetPropInfo(Selection[0], Property));
    }

    int32_t FGroup = 0;
    Owned<TRoot> FRoot;
};

TEST_F(DesignerTest, PalettePagesKeepRegistrationOrderAndTheFirstSpelling)
{
    RegisterComponents("A", {&ClassInfoOf<TBase>(), &ClassInfoOf<TDerived>()});
    RegisterComponents("B", {&ClassInfoOf<TPlain>()});
    RegisterComponents("a", {&ClassInfoOf<TKinds>()});
    std::vector<std::string> shown;
    for (const design::TPalettePage& page : design::GetPalette()) {
        std::string line = page.Name + ":";
        for (const TypInfo::TClassInfo* c : page.Classes)
            line += " " + c->GetClassName();
        shown.push_back(line);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"A: TBase TDerived TKinds", "B: TPlain"}));
    // The form reader knows the palette's classes.
    EXPECT_EQ(GetClass("TKinds"), &ClassInfoOf<TKinds>());
    design::UnregisterGroup(FGroup);
    EXPECT_TRUE(design::GetPalette().empty());
}

TEST_F(DesignerTest, RegisterComponentsOutsideADesignerRaises)
{
    const ScopedValue noDesigner(RegisterComponentsProc, TRegisterComponentsProc());
    EXPECT_TRUE(ThrowsWithMessage<EComponentError>([] { RegisterComponents("A", {&ClassInfoOf<TBase>()}); },
                                                   "Invalid component registration"));
}

// The vectors of the IDE's matching rule: registrations R1 (Double, any, any,
// E1), R2 (Double, TBase, any, E2), R3 (Double, any, "Value", E3), R4
// (Double, TDerived, "Value", E4), and X (Double, any, any).
TEST_F(DesignerTest, PropertyEditorMatchingFollowsTheIdeRule)
{
    const TypInfo::TTypeInfo* dbl = &TypInfo::FloatTypeInfo(TypInfo::ftDouble);
    struct Registration {
        const TypInfo::TClassInfo* Class;
        const char* Name;
        ide6::TPropertyEditorClass Editor;
    };
    const Registration R1{nullptr, "", ide6::PropertyEditorClass<TTagEditor<1>>()};
    const Registration R2{&ClassInfoOf<TBase>(), "", ide6::PropertyEditorClass<TTagEditor<2>>()};
    const Registration R3{nullptr, "Value", ide6::PropertyEditorClass<TTagEditor<3>>()};
    const Registration R4{&ClassInfoOf<TDerived>(), "Value", ide6::PropertyEditorClass<TTagEditor<4>>()};
    const Registration X{nullptr, "", ide6::PropertyEditorClass<TTagEditor<5>>()};
    struct Case {
        const char* Name;
        std::vector<Registration> Registered;  // oldest first
        const TypInfo::TClassInfo* Class;
        const char* Property;
        ide6::TPropertyEditorClass Expected;
    };
    const Case cases[] = {
        {"DerivedValueTakesTheMostSpecific", {R1, R2, R3, R4}, &ClassInfoOf<TDerived>(), "Value", R4.Editor},
        {"OlderClassRegistrationBeatsNewerNameOne", {R1, R2, R3, R4}, &ClassInfoOf<TBase>(), "Value", R2.Editor},
        {"OlderNameRegistrationBeatsNewerClassOne", {R1, R3, R2}, &ClassInfoOf<TBase>(), "Value", R3.Editor},
        {"ClassRegistrationForAnotherProperty", {R1, R2, R3}, &ClassInfoOf<TBase>(), "Other", R2.Editor},
        {"NameRegistrationOnAnyClass", {R1, R2, R3}, &ClassInfoOf<TPlain>(), "Value", R3.Editor},
        {"LatestOfEqualsWins", {R1, X}, &ClassInfoOf<TBase>(), "Other", X.Editor},
        {"LatestOfEqualsWinsTheOtherWayRound", {X, R1}, &ClassInfoOf<TBase>(), "Other", R1.Editor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const int32_t group = design::NewRegistrationGroup();
        for (const Registration& r : c.Registered)
            ide6::RegisterPropertyEditor(dbl, r.Class, r.Name, r.Editor);
        EXPECT_EQ(design::FindPropertyEditor(6, *c.Class, c.Class->FindProperty(c.Property)), c.Expected);
        // An editor serves designers of its own version only.
        EXPECT_EQ(design::FindPropertyEditor(5, *c.Class, c.Class->FindProperty(c.Property)), nullptr);
        design::UnregisterGroup(group);
    }
}

TEST_F(DesignerTest, DistinctTypesAreNotCaughtByTheirBaseType)
{
    ide6::RegisterPropertyEditor(&TypInfo::FloatTypeInfo(TypInfo::ftDouble), nullptr, "",
                                 ide6::PropertyEditorClass<TTagEditor<1>>());
    const TypInfo::TClassInfo& base = ClassInfoOf<TBase>();
    EXPECT_NE(design::FindPropertyEditor(6, base, base.FindProperty("Value")), nullptr);
    EXPECT_EQ(design::FindPropertyEditor(6, base, base.FindProperty("When")), nullptr);  // TDateTime
    // A class-typed registration serves properties of descendant classes.
    ide6::RegisterPropertyEditor(&TypInfo::ValueTraits<TComponent*>::Info(), nullptr, "",
                                 ide6::PropertyEditorClass<TTagEditor<2>>());
    const TypInfo::TClassInfo& kinds = ClassInfoOf<TKinds>();
    EXPECT_EQ(design::FindPropertyEditor(6, kinds, kinds.FindProperty("Buddy")),
              ide6::PropertyEditorClass<TTagEditor<2>>());
}

TEST_F(DesignerTest, ComponentEditorOfTheMostDerivedRegisteredAncestor)
{
    ide6::RegisterComponentEditor(&ClassInfoOf<TBase>(), ide6::ComponentEditorClass<TTagComponentEditor<1>>());
    ide6::RegisterComponentEditor(&ClassInfoOf<TDerived>(), ide6::ComponentEditorClass<TTagComponentEditor<2>>());
    ide6::RegisterComponentEditor(&ClassInfoOf<TBase>(), ide6::ComponentEditorClass<TTagComponentEditor<3>>());
    EXPECT_EQ(design::FindComponentEditor(6, ClassInfoOf<TDerived>()),
              ide6::ComponentEditorClass<TTagComponentEditor<2>>());
    EXPECT_EQ(design::FindComponentEditor(6, ClassInfoOf<TBase>()),
              ide6::ComponentEditorClass<TTagComponentEditor<3>>());
    design::TFormDesigner designer(FRoot.get(), 6);
    EXPECT_EQ(design::CreateComponentEditor(designer, Add<TPlain>("Plain1"))->ClassName(), "TDefaultEditor");
}

TEST_F(DesignerTest, UnregisteredPropertiesGetTheStandardEditorOfTheirKind)
{
    TKinds* kinds = Add<TKinds>("Kinds1");
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"Int", "TIntegerProperty"},   {"Small", "TIntegerProperty"}, {"Letter", "TCharProperty"},
        {"Case", "TEnumProperty"},     {"Flag", "TBoolProperty"},     {"Parts", "TSetProperty"},
        {"Single", "TFloatProperty"},  {"Money", "TFloatProperty"},   {"Text", "TStringProperty"},
        {"Big", "TInt64Property"},     {"Lines", "TClassProperty"},   {"Buddy", "TComponentProperty"},
        {"OnChange", "TMethodProperty"}, {"Data", "TVariantProperty"},
    };
    for (int32_t version : {6, 5}) {
        design::TFormDesigner designer(FRoot.get(), version);
        for (const auto& [property, editor] : expected) {
            SCOPED_TRACE(std::string(property) + " in IDE " + std::to_string(version));
            // IDE 5 has no TBoolProperty: a Boolean is an enumeration there.
            const std::string wanted = version == 5 && std::string(editor) == "TBoolProperty" ? "TEnumProperty" : editor;
            EXPECT_EQ(Editor(designer, {kinds}, property)->ClassName(), wanted);
        }
    }
}

TEST_F(DesignerTest, StandardEditorsShowAndParseAsTheVclDoes)
{
    TKinds* kinds = Add<TKinds>("Kinds1");
    design::TFormDesigner designer(FRoot.get(), 6);
    struct Case {
        const char* Property;
        const char* Typed;
        const char* Shown;
    };
    const Case cases[] = {
        {"Single", "0.333333333333", "0.3333333"},
        {"Double", "0.333333333333333333", "0.333333333333333"},
        {"Extended", "0.3333333333333333333333", "0.333333333333333333"},
        {"Double", "1000000000000000", "1E15"},
        {"Double", "0.000001", "1E-6"},
        {"Money", "1234.5", "1234.5"},
        {"Small", "$FF", "255"},
        {"Letter", "#9", "#9"},
        {"Letter", "x", "x"},
        {"Case", "LCTITLE", "lcTitle"},
        {"Flag", "true", "True"},
        {"Parts", "[ptTail, ptHead]", "[ptHead,ptTail]"},
        {"Text", "  kept as typed ", "  kept as typed "},
        {"Big", "-9000000000", "-9000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Property) + " = " + c.Typed);
        auto editor = Editor(designer, {kinds}, c.Property);
        editor->SetValue(c.Typed);
        EXPECT_EQ(editor->GetValue(), c.Shown);
    }
    LocaleGuard german("de-DE");
    auto editor = Editor(designer, {kinds}, "Double");
    editor->SetValue("1,25");
    EXPECT_EQ(kinds->GetDouble(), 1.25);
    EXPECT_EQ(editor->GetValue(), "1,25");
}

TEST_F(DesignerTest, RefusedTextsKeepTheValueAndSayWhy)
{
    TKinds* kinds = Add<TKinds>("Kinds1");
    kinds->SetSmall(7);
    kinds->SetDouble(2.5);
    design::TFormDesigner designer(FRoot.get(), 6);
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { Editor(designer, {kinds}, "Double")->SetValue("2.5.1"); },
                                                 "'2.5.1' is not a valid floating point value"));
    EXPECT_TRUE(ThrowsWithMessage<EPropertyError>([&] { Editor(designer, {kinds}, "Small")->SetValue("256"); },
                                                  "Value must be between 0 and 255"));
    EXPECT_TRUE(ThrowsWithMessage<EPropertyError>([&] { Editor(designer, {kinds}, "Case")->SetValue("lcWavy"); },
                                                  "Invalid property value"));
    EXPECT_TRUE(ThrowsWithMessage<EPropertyError>([&] { Editor(designer, {kinds}, "Buddy")->SetValue("Nobody"); },
                                                  "Invalid property value"));
    EXPECT_EQ(kinds->GetSmall(), 7);
    EXPECT_EQ(kinds->GetDouble(), 2.5);
    EXPECT_EQ(designer.GetModifiedCount(), 0);
}

TEST_F(DesignerTest, AttributesHaveTheIdeBitValues)
{
    TKinds* kinds = Add<TKinds>("Kinds1");
    design::TFormDesigner designer(FRoot.get(), 5);
    EXPECT_EQ(Editor(designer, {kinds}, "Int")->GetAttributes().Bits(), 136u);
    EXPECT_EQ(Editor(designer, {kinds}, "Case")->GetAttributes().Bits(), 169u);
    EXPECT_EQ(Editor(designer, {kinds}, "Parts")->GetAttributes().Bits(), 202u);
    EXPECT_EQ(Editor(designer, {kinds}, "Int")->GetEditLimit(), 63);
    EXPECT_EQ(Editor(designer, {kinds}, "Text")->GetEditLimit(), 255);
}

TEST_F(DesignerTest, SeveralSelectedComponentsAreWrittenTogetherAndModifiedOnce)
{
    TKinds* a = Add<TKinds>("Kinds1");
    TKinds* b = Add<TKinds>("Kinds2");
    a->SetDouble(1);
    b->SetDouble(2);
    design::TFormDesigner designer(FRoot.get(), 6);
    auto editor = Editor(designer, {a, b}, "Double");
    EXPECT_FALSE(editor->AllEqual());
    editor->SetValue("3");
    EXPECT_EQ(a->GetDouble(), 3);
    EXPECT_EQ(b->GetDouble(), 3);
    EXPECT_TRUE(editor->AllEqual());
    EXPECT_EQ(designer.GetModifiedCount(), 1);
    a->SetText("x");
    b->SetText("X");
    EXPECT_FALSE(Editor(designer, {a, b}, "Text")->AllEqual());
}

TEST_F(DesignerTest, EditStepsThroughTheSortedValuesAndWraps)
{
    TKinds* kinds = Add<TKinds>("Kinds1");
    design::TFormDesigner designer(FRoot.get(), 6);
    auto editor = Editor(designer, {kinds}, "Case");
    std::vector<String> shown;
    for (int i = 0; i < 3; ++i) {
        editor->Edit();
        shown.push_back(editor->GetValue());
    }
    EXPECT_EQ(shown, (std::vector<String>{"lcTitle", "lcUpper", "lcLower"}));
}

TEST_F(DesignerTest, ComponentReferencesAreChosenByName)
{
    TKinds* a = Add<TKinds>("Kinds1");
    Add<TKinds>("Kinds2");
    Add<TPlain>("Plain1");
    design::TFormDesigner designer(FRoot.get(), 6);
    auto editor = Editor(designer, {a}, "Buddy");
    std::vector<String> values;
    editor->GetValues(design::TGetStrProc([&](const String& s) { values.push_back(s); }));
    EXPECT_EQ(values, (std::vector<String>{"Kinds1", "Kinds2"}));
    editor->SetValue("kinds2");
    EXPECT_EQ(editor->GetValue(), "Kinds2");
    editor->SetValue("");
    EXPECT_EQ(a->GetBuddy(), nullptr);
}

TEST_F(DesignerTest, DroppedComponentsAreDesignedFromTheirConstructorOn)
{
    design::TFormDesigner designer(FRoot.get(), 6);
    auto* first = static_cast<TProbe*>(designer.CreateComponent(ClassInfoOf<TProbe>()));
    auto* second = static_cast<TProbe*>(designer.CreateComponent(ClassInfoOf<TProbe>()));
    EXPECT_TRUE(first->DesignedAtBirth);
    EXPECT_EQ(first->GetName(), "Probe1");
    EXPECT_EQ(second->GetName(), "Probe2");
    EXPECT_EQ(designer.GetModifiedCount(), 2);
    // Taken off the designed form, a component is no longer designed.
    FRoot->RemoveComponent(second);
    EXPECT_FALSE(second->GetComponentState().Contains(csDesigning));
    second->Free();
}

TEST_F(DesignerTest, DoubleClickOpensTheBestEventsHandler)
{
    TKinds* kinds = Add<TKinds>("Kinds1");
    for (int32_t version : {6, 5}) {
        SCOPED_TRACE(version);
        kinds->SetOnClick(TNotifyEvent());
        design::TFormDesigner designer(FRoot.get(), version);
        design::CreateComponentEditor(designer, kinds)->Edit();
        // OnChange beats OnClick; the root publishes no Kinds1Change, so the
        // handler is only named and shown.
        EXPECT_EQ(designer.GetShownMethods(), (std::vector<String>{"Kinds1Change"}));
        EXPECT_TRUE(designer.MethodExists("Kinds1Change"));
        // A published handler is bound.
        auto onClick = Editor(designer, {kinds}, "OnClick");
        onClick->Edit();
        EXPECT_EQ(onClick->GetValue(), "Kinds1Click");
        kinds->GetOnClick()(kinds);
        EXPECT_EQ(FRoot->Clicks, version == 6 ? 1 : 2);
    }
}

TEST_F(DesignerTest, ComponentEditorDoubleClickRunsTheFirstVerb)
{
    struct TVerbEditor : ide5::TComponentEditor {
        using TComponentEditor::TComponentEditor;
        int32_t GetVerbCount() override { return 2; }
        String GetVerb(int32_t Index) override { return "Verb " + IntToStr(Index); }
        void ExecuteVerb(int32_t Index) override { Ran.push_back(Index); }
        std::vector<int32_t> Ran;
    };
    design::TFormDesigner designer(FRoot.get(), 5);
    Owned<TVerbEditor> editor(new TVerbEditor(Add<TPlain>("Plain1"), ide5::IFormDesigner(designer)));
    editor->Edit();
    EXPECT_EQ(editor->Ran, (std::vector<int32_t>{0}));
    EXPECT_EQ(editor->GetDesigner().GetForm(), nullptr);  // the root is no form
}

}  // namespace
