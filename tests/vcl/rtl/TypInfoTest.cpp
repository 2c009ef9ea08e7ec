#include "vcl/rtl/TypInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vcl;
using namespace vcl::TypInfo;

namespace {

enum TShape { shCircle, shSquare, shTriangle };
enum TEdge { edLeft, edTop, edRight, edBottom };
using TEdges = Set<TEdge>;

const auto& kShapeType = RegisterEnum<TShape>("TShape", {"shCircle", "shSquare", "shTriangle"});
const auto& kEdgeType = RegisterEnum<TEdge>("TEdge", {"edLeft", "edTop", "edRight", "edBottom"});
const auto& kEdgesType = RegisterSet<TEdge>("TEdges");

using TCountEvent = Event<void(TObject* Sender, int32_t& Count)>;

// A component with one published property of every kind.
class TWidget : public TComponent {
public:
    using inherited = TComponent;
    static constexpr int32_t DefaultWidth = 10;
    static constexpr TShape DefaultShape = shSquare;
    static constexpr bool DefaultEnabled = true;

    explicit TWidget(TComponent* owner) : TComponent(owner) {}

    int32_t GetWidth() const { return FWidth; }
    void SetWidth(int32_t v) { FWidth = v; }
    TShape GetShape() const { return FShape; }
    void SetShape(TShape v) { FShape = v; }
    TEdges GetEdges() const { return FEdges; }
    void SetEdges(TEdges v) { FEdges = v; }
    double GetRatio() const { return FRatio; }
    void SetRatio(double v) { FRatio = v; }
    double GetWhen() const { return FWhen; }
    void SetWhen(double v) { FWhen = v; }
    Currency GetPrice() const { return FPrice; }
    void SetPrice(Currency v) { FPrice = v; }
    const String& GetCaption() const { return FCaption; }
    void SetCaption(const String& v) { FCaption = v; }
    int64_t GetBig() const { return FBig; }
    void SetBig(int64_t v) { FBig = v; }
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool v) { FEnabled = v; }
    char GetLetter() const { return FLetter; }
    void SetLetter(char v) { FLetter = v; }
    uint8_t GetSmall() const { return FSmall; }
    void SetSmall(uint8_t v) { FSmall = v; }
    TComponent* GetBuddy() const { return FBuddy; }
    void SetBuddy(TComponent* v) { FBuddy = v; }
    const TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TNotifyEvent& v) { FOnChange = v; }
    const TCountEvent& GetOnCount() const { return FOnCount; }
    void SetOnCount(const TCountEvent& v) { FOnCount = v; }
    String GetSummary() const { return FCaption + "!"; }

    bool IsRatioStored() const { return FRatio != 1.5; }

    static void RegisterProperties(ClassBuilder<TWidget>& c)
    {
        c.Property("Width", &TWidget::GetWidth, &TWidget::SetWidth, DefaultWidth);
        c.Property("Shape", &TWidget::GetShape, &TWidget::SetShape, DefaultShape);
        c.Property("Edges", &TWidget::GetEdges, &TWidget::SetEdges, TEdges{edLeft});
        c.Property("Ratio", &TWidget::GetRatio, &TWidget::SetRatio).Stored(&TWidget::IsRatioStored);
        c.Property("When", &TWidget::GetWhen, &TWidget::SetWhen).TypeName("TDateTime");
        c.Property("Price", &TWidget::GetPrice, &TWidget::SetPrice);
        c.Property("Caption", &TWidget::GetCaption, &TWidget::SetCaption);
        c.Property("Big", &TWidget::GetBig, &TWidget::SetBig);
        c.Property("Enabled", &TWidget::GetEnabled, &TWidget::SetEnabled, DefaultEnabled);
        c.Property("Letter", &TWidget::GetLetter, &TWidget::SetLetter, 'a');
        c.Property("Small", &TWidget::GetSmall, &TWidget::SetSmall).AlwaysStored();
        c.Property("Buddy", &TWidget::GetBuddy, &TWidget::SetBuddy);
        c.Property("OnChange", &TWidget::GetOnChange, &TWidget::SetOnChange);
        c.Property("OnCount", &TWidget::GetOnCount, &TWidget::SetOnCount).TypeName("TCountEvent");
        c.Property("Summary", &TWidget::GetSummary);
        c.Version("2.2");
    }

private:
    int32_t FWidth = DefaultWidth;
    TShape FShape = DefaultShape;
    TEdges FEdges{edLeft};
    double FRatio = 1.5;
    double FWhen = 0;
    Currency FPrice;
    String FCaption;
    int64_t FBig = 0;
    bool FEnabled = DefaultEnabled;
    char FLetter = 'a';
    uint8_t FSmall = 0;
    TComponent* FBuddy = nullptr;
    TNotifyEvent FOnChange;
    TCountEvent FOnCount;
};

// Declares Width again with another default, and adds one property.
class TWideWidget : public TWidget {
public:
    using inherited = TWidget;
    static constexpr int32_t DefaultWidth = 20;
    explicit TWideWidget(TComponent* owner) : TWidget(owner) { SetWidth(DefaultWidth); }
    int32_t GetDepth() const { return FDepth; }
    void SetDepth(int32_t v) { FDepth = v; }
    static void RegisterProperties(ClassBuilder<TWideWidget>& c)
    {
        c.Property("Width", &TWideWidget::GetWidth, &TWideWidget::SetWidth, DefaultWidth);
        c.Property("Depth", &TWideWidget::GetDepth, &TWideWidget::SetDepth, 0);
    }

private:
    int32_t FDepth = 0;
};

// A subclass that registers nothing of its own.
class TPlainWidget : public TWidget {
public:
    using TWidget::TWidget;
};

// A form class with published methods.
class TTestForm : public TComponent {
public:
    using inherited = TComponent;
    explicit TTestForm(TComponent* owner) : TComponent(owner) {}
    void WidgetChange(TObject* sender) { Changes.push_back(sender); }
    void WidgetCount(TObject*, int32_t& count) { count += 1; }
    static void RegisterProperties(ClassBuilder<TTestForm>& c)
    {
        c.Method("WidgetChange", &TTestForm::WidgetChange);
        c.Method("WidgetCount", &TTestForm::WidgetCount);
    }
    std::vector<TObject*> Changes;
};

template <class E, class F>
void ExpectError(F&& action, const std::string& message)
{
    try {
        action();
        ADD_FAILURE() << "no exception, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

class TypInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterClass<TWideWidget>();
        RegisterClass<TTestForm>();
    }
    Owned<TTestForm> Form{new TTestForm(nullptr)};
    Owned<TStringList> List{new TStringList};
    TWidget* Widget = new TWidget(Form.get());
};

std::vector<std::string> Names(const TPropList& list)
{
    std::vector<std::string> names;
    for (PPropInfo p : list)
        names.push_back(p->GetName());
    return names;
}

}  // namespace

TEST_F(TypInfoTest, PropertiesListInheritedFirstThenDeclarationOrder)
{
    const std::vector<std::string> widget{"Name", "Tag", "Width", "Shape", "Edges", "Ratio", "When", "Price",
        "Caption", "Big", "Enabled", "Letter", "Small", "Buddy", "OnChange", "OnCount", "Summary", "Version"};
    EXPECT_EQ(Names(GetPropList(Widget)), widget);
    // A property declared again keeps its place.
    Owned<TWideWidget> wide(new TWideWidget(nullptr));
    auto wideNames = widget;
    wideNames.push_back("Depth");
    EXPECT_EQ(Names(GetPropList(wide.get())), wideNames);
}

TEST_F(TypInfoTest, EachPropertyReportsItsKindAndTypeName)
{
    struct Case {
        const char* Prop;
        TTypeKind Kind;
        const char* TypeName;
    };
    const Case cases[] = {
        {"Width", tkInteger, "Integer"}, {"Small", tkInteger, "Byte"},
        {"Shape", tkEnumeration, "TShape"}, {"Enabled", tkEnumeration, "Boolean"},
        {"Edges", tkSet, "TEdges"}, {"Ratio", tkFloat, "Double"},
        {"When", tkFloat, "TDateTime"}, {"Price", tkFloat, "Currency"},
        {"Caption", tkLString, "String"}, {"Big", tkInt64, "Int64"},
        {"Letter", tkChar, "Char"}, {"Buddy", tkClass, "TComponent"},
        {"OnChange", tkMethod, "TNotifyEvent"}, {"OnCount", tkMethod, "TCountEvent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prop);
        PPropInfo p = GetPropInfo(Widget, c.Prop);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetKind(), c.Kind);
        EXPECT_EQ(p->GetPropType()->Name, c.TypeName);
        EXPECT_TRUE(PropIsType(Widget, c.Prop, c.Kind));
    }
    EXPECT_EQ(GetPropInfo(Widget, "Price")->GetPropType()->FloatType, ftCurr);
    EXPECT_EQ(GetPropInfo(Widget, "Edges")->GetPropType()->CompType, &kEdgeType);
    EXPECT_EQ(GetPropInfo(Widget, "Buddy")->GetPropType()->ClassType(), &ClassInfoOf<TComponent>());
    EXPECT_EQ(kShapeType.EnumNames.size(), 3u);
    EXPECT_EQ(&kEdgesType, GetPropInfo(Widget, "Edges")->GetPropType());
}

TEST_F(TypInfoTest, LookupIgnoresCaseAndReportsMissingProperties)
{
    EXPECT_EQ(GetPropInfo(Widget, "width"), GetPropInfo(Widget, "WIDTH"));
    EXPECT_EQ(GetPropInfo(Widget, "Height"), nullptr);
    EXPECT_TRUE(IsPublishedProp(Widget, "caption"));
    EXPECT_FALSE(IsPublishedProp(Widget, "Height"));
    ExpectError<EPropertyError>([&] { GetOrdProp(Widget, "Height"); }, "Property Height does not exist");
}

TEST_F(TypInfoTest, TypedAccessorsReadAndWriteThroughTheClassAccessors)
{
    SetOrdProp(Widget, "Width", 42);
    EXPECT_EQ(Widget->GetWidth(), 42);
    SetEnumProp(Widget, "Shape", "SHTRIANGLE");
    EXPECT_EQ(Widget->GetShape(), shTriangle);
    EXPECT_EQ(GetEnumProp(Widget, "Shape"), "shTriangle");
    SetSetProp(Widget, "Edges", "[edTop, edBottom]");
    EXPECT_EQ(Widget->GetEdges(), (TEdges{edTop, edBottom}));
    EXPECT_EQ(GetSetProp(Widget, "Edges", true), "[edTop,edBottom]");
    SetSetProp(Widget, "Edges", "");
    EXPECT_TRUE(Widget->GetEdges().Empty());
    SetFloatProp(Widget, "Price", 12.3456L);
    EXPECT_EQ(Widget->GetPrice(), Currency::FromScaled(123456));
    SetInt64Prop(Widget, "Big", int64_t(1) << 40);
    EXPECT_EQ(GetInt64Prop(Widget, "Big"), int64_t(1) << 40);
    SetStrProp(Widget, "Caption", "Hello");
    EXPECT_EQ(GetStrProp(Widget, "Summary"), "Hello!");
    SetObjectProp(Widget, "Buddy", Form.get());
    EXPECT_EQ(GetObjectProp(Widget, "Buddy"), Form.get());
    SetOrdProp(Widget, "Enabled", 0);
    EXPECT_FALSE(Widget->GetEnabled());
}

TEST_F(TypInfoTest, BadValuesAndKindsRaisePropertyErrors)
{
    struct Case {
        const char* Name;
        std::function<void()> Action;
        const char* Message;
    };
    const Case cases[] = {
        {"unknown enum name", [&] { SetEnumProp(Widget, "Shape", "shHexagon"); }, "Invalid property element: shHexagon"},
        {"unknown set element", [&] { SetSetProp(Widget, "Edges", "[edTop,edMiddle]"); },
            "Invalid property element: edMiddle"},
        {"ordinal out of enum range", [&] { SetOrdProp(Widget, "Shape", 3); }, "Invalid property value"},
        {"byte out of range", [&] { SetOrdProp(Widget, "Small", 256); }, "Invalid property value"},
        {"set bit beyond the enum", [&] { SetOrdProp(Widget, "Edges", 1 << 4); }, "Invalid property value"},
        {"wrong kind", [&] { GetStrProp(Widget, "Width"); }, "Invalid property type: Integer"},
        {"read-only", [&] { SetStrProp(Widget, "Summary", "x"); }, "Property is read-only"},
        {"object of another class", [&] { SetObjectProp(Widget, "Buddy", List.get()); },
            "Invalid property value: TStringList is not a TComponent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectError<EPropertyError>(c.Action, c.Message);
    }
    EXPECT_EQ(Widget->GetShape(), shSquare);
    EXPECT_EQ(Widget->GetSmall(), 0);
}

TEST_F(TypInfoTest, DefaultsAndStoredRulesDecideWhatIsWritten)
{
    struct Case {
        const char* Prop;
        bool Stored;
        bool Default;
    };
    // A fresh widget: ordinals at their declared default, a string empty, a
    // reference nil and an event unassigned count as default; an ordinal
    // without a declared default (Small) never does.
    const Case fresh[] = {
        {"Width", true, true}, {"Shape", true, true}, {"Edges", true, true}, {"Ratio", false, false},
        {"Caption", true, true}, {"Big", true, true}, {"Enabled", true, true}, {"Letter", true, true},
        {"Small", true, false}, {"Buddy", true, true}, {"OnChange", true, true}, {"Version", false, false},
        {"Name", false, true},
    };
    for (const Case& c : fresh) {
        SCOPED_TRACE(c.Prop);
        PPropInfo p = GetPropInfo(Widget, c.Prop);
        EXPECT_EQ(IsStoredProp(Widget, p), c.Stored);
        EXPECT_EQ(IsDefaultPropValue(Widget, p), c.Default);
    }
    EXPECT_EQ(GetPropInfo(Widget, "Small")->GetStoredRule(), TStoredRule::Always);
    Widget->SetRatio(2.0);
    EXPECT_TRUE(IsStoredProp(Widget, "Ratio"));
    Widget->SetWidth(11);
    EXPECT_FALSE(IsDefaultPropValue(Widget, GetPropInfo(Widget, "Width")));
    // The redeclared default applies to the descendant only.
    Owned<TWideWidget> wide(new TWideWidget(nullptr));
    EXPECT_TRUE(IsDefaultPropValue(wide.get(), GetPropInfo(wide.get(), "Width")));
    EXPECT_EQ(GetPropInfo(wide.get(), "Width")->GetDefault(), 20);
    EXPECT_EQ(GetPropInfo(Widget, "Width")->GetDefault(), 10);
}

TEST_F(TypInfoTest, VersionReadsItsValueAndIgnoresWrites)
{
    SetStrProp(Widget, "Version", "9.9");
    EXPECT_EQ(GetStrProp(Widget, "Version"), "2.2");
    EXPECT_FALSE(IsStoredProp(Widget, "Version"));
}

TEST_F(TypInfoTest, EventsBindToPublishedMethodsByName)
{
    PPropInfo onChange = GetPropInfo(Widget, "OnChange");
    BindMethodProp(Widget, onChange, Form.get(), "widgetchange");
    ASSERT_TRUE(Widget->GetOnChange().Assigned());
    Widget->GetOnChange()(Widget);
    EXPECT_EQ(Form->Changes, std::vector<TObject*>{Widget});

    // The identity is that of the method bound by hand.
    const TMethod bound = GetMethodProp(Widget, onChange);
    EXPECT_EQ(bound, TNotifyEvent(Form.get(), &TTestForm::WidgetChange).Method());
    EXPECT_EQ(ClassInfoOf(Form.get())->MethodName(Form.get(), bound), "WidgetChange");
    EXPECT_EQ(FindMethod(Form.get(), "WidgetChange"), bound);

    // Copying an event from one component to another, as a TMethod.
    auto* other = new TWidget(Form.get());
    SetMethodProp(other, "OnChange", bound);
    other->GetOnChange()(other);
    EXPECT_EQ(Form->Changes.back(), other);

    SetMethodProp(other, "OnChange", TMethod());
    EXPECT_FALSE(other->GetOnChange().Assigned());

    PPropInfo onCount = GetPropInfo(Widget, "OnCount");
    BindMethodProp(Widget, onCount, Form.get(), "WidgetCount");
    int32_t count = 1;
    Widget->GetOnCount()(Widget, count);
    EXPECT_EQ(count, 2);
}

TEST_F(TypInfoTest, EventBindingRejectsUnknownAndMismatchedMethods)
{
    PPropInfo onChange = GetPropInfo(Widget, "OnChange");
    ExpectError<EPropertyError>([&] { BindMethodProp(Widget, onChange, Form.get(), "Nope"); },
        "Method Nope does not exist");
    ExpectError<EPropertyError>([&] { BindMethodProp(Widget, onChange, Form.get(), "WidgetCount"); },
        "Method WidgetCount does not match the parameters of OnChange");
    EXPECT_FALSE(Widget->GetOnChange().Assigned());
}

TEST_F(TypInfoTest, VariantAccessConvertsByKind)
{
    Widget->SetShape(shCircle);
    EXPECT_EQ(GetPropValue(Widget, "Shape").AsString(), "shCircle");
    EXPECT_EQ(GetPropValue(Widget, "Shape", false).AsInteger(), 0);
    EXPECT_EQ(VarType(GetPropValue(Widget, "Enabled")), varBoolean);
    EXPECT_EQ(VarType(GetPropValue(Widget, "Price")), varCurrency);
    EXPECT_EQ(VarType(GetPropValue(Widget, "When")), varDate);

    SetPropValue(Widget, "Width", Variant("77"));
    EXPECT_EQ(Widget->GetWidth(), 77);
    SetPropValue(Widget, "Shape", Variant("shTriangle"));
    EXPECT_EQ(Widget->GetShape(), shTriangle);
    SetPropValue(Widget, "Edges", Variant("edRight"));
    EXPECT_EQ(Widget->GetEdges(), TEdges{edRight});
    SetPropValue(Widget, "Enabled", Variant(false));
    EXPECT_FALSE(Widget->GetEnabled());
    SetPropValue(Widget, "Ratio", Variant(0.25));
    EXPECT_EQ(Widget->GetRatio(), 0.25);
    SetPropValue(Widget, "Caption", Variant(int32_t(5)));
    EXPECT_EQ(Widget->GetCaption(), "5");
    SetPropValue(Widget, "Letter", Variant("z"));
    EXPECT_EQ(Widget->GetLetter(), 'z');
    ExpectError<EPropertyError>([&] { GetPropValue(Widget, "Buddy"); }, "Invalid property type: TComponent");
}

TEST_F(TypInfoTest, RegisteredClassesAreFoundByNameAndCreatedWithAnOwner)
{
    ASSERT_EQ(&FindClass("TWideWidget"), &ClassInfoOf<TWideWidget>());
    EXPECT_EQ(GetClass("twidget"), &ClassInfoOf<TWidget>());  // ancestors come along
    EXPECT_EQ(GetClass("TNoSuchThing"), nullptr);
    ExpectError<EClassNotFound>([] { FindClass("TNoSuchThing"); }, "Class TNoSuchThing not found");
    EXPECT_TRUE(FindClass("TComponent").GetCanCreate());

    TComponent* made = FindClass("TWideWidget").CreateComponent(Form.get());
    EXPECT_EQ(made->GetOwner(), Form.get());
    EXPECT_EQ(made->ClassName(), "TWideWidget");
    EXPECT_EQ(static_cast<TWideWidget*>(made)->GetWidth(), 20);
    EXPECT_TRUE(ClassInfoOf(made)->InheritsFrom(&ClassInfoOf<TComponent>()));
}

namespace shapes {
enum TShapeKind { skRound, skSquare };
}  // namespace shapes

template <class K, K Kind>
class TKindWidget : public TWidget {
public:
    using inherited = TWidget;
    using TWidget::TWidget;
    static void RegisterProperties(ClassBuilder<TKindWidget>&) {}
};

TEST_F(TypInfoTest, ClassNamesDropTheirScopesAlsoInTemplateArguments)
{
    EXPECT_EQ(ClassInfoOf<TWideWidget>().GetClassName(), "TWideWidget");
    EXPECT_EQ(ClassInfoOf<TStringList>().GetClassName(), "TStringList");
    EXPECT_EQ((ClassInfoOf<TKindWidget<shapes::TShapeKind, shapes::skSquare>>().GetClassName()),
              "TKindWidget<TShapeKind, (TShapeKind)1>");
    struct TLocal : TObject {};
    EXPECT_EQ(Owned<TLocal>(new TLocal)->ClassName(), "TLocal");  // a function's class: no "f()"
}

enum TLateKind { lkOne, lkTwo };

TEST_F(TypInfoTest, AliasMadeBeforeItsEnumerationRegistersGetsTheNames)
{
    // Another unit's static initialisation may alias a type before the
    // unit that names its values has run.
    const TTypeInfo& alias = AliasType(EnumTypeInfo<TLateKind>(), "TLateAlias");
    RegisterEnum<TLateKind>("TLateKind", {"lkOne", "lkTwo"});
    EXPECT_EQ(alias.MaxValue, 1);
    EXPECT_EQ(alias.EnumNames, (std::vector<String>{"lkOne", "lkTwo"}));
    EXPECT_EQ(alias.Name, "TLateAlias");
}

TEST_F(TypInfoTest, UnregisteredSubclassShowsItsAncestorsProperties)
{
    auto* plain = new TPlainWidget(Form.get());
    EXPECT_EQ(ClassInfoOf(plain), &ClassInfoOf<TWidget>());
    SetOrdProp(plain, "Width", 3);
    EXPECT_EQ(plain->GetWidth(), 3);
}

namespace {

// Names the properties of Instance (and of the objects it owns through
// class properties) that declare a default but do not hold it.
void CollectOffDefault(const TObject* instance, const String& prefix, int depth, std::vector<std::string>& out)
{
    for (PPropInfo p : GetPropList(instance)) {
        if (p->GetKind() == tkClass) {
            const TObject* sub = GetObjectProp(instance, p);
            const auto* component = dynamic_cast<const TComponent*>(sub);
            if (sub && depth < 3 && (!component || component->GetOwner() == instance))
                CollectOffDefault(sub, prefix + p->GetName() + ".", depth + 1, out);
            continue;
        }
        if (p->GetHasDefault() && !IsDefaultPropValue(instance, p))
            out.push_back(prefix + p->GetName());
    }
}

}  // namespace

// The constructor and the registration each state a default; a fresh object
// of every registered class must agree with its registration, or form files
// would silently lose (or carry) values.
TEST_F(TypInfoTest, FreshInstanceOfEveryRegisteredClassHoldsItsDeclaredDefaults)
{
    for (const TClassInfo* info : GetRegisteredClasses()) {
        if (!info->GetCanCreate())
            continue;
        SCOPED_TRACE(info->GetClassName());
        Owned<TObject> object(info->GetIsComponent() ? info->CreateComponent(nullptr) : info->CreateInstance());
        std::vector<std::string> off;
        CollectOffDefault(object.get(), String(), 0, off);
        EXPECT_EQ(off, std::vector<std::string>{});
    }
}
