#include "vcl/rtl/Streaming.h"

#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/Assertions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace vcl;
using namespace vcl::TypInfo;
using vcl::testing::ThrowsWithMessage;

namespace {

enum TLook { lkFlat, lkRaised, lkSunken };
enum TFontStyle { fsBold, fsItalic, fsUnderline };
using TFontStyles = Set<TFontStyle>;

const auto& kLookType = RegisterEnum<TLook>("TLook", {"lkFlat", "lkRaised", "lkSunken"});
const auto& kStyleType = RegisterEnum<TFontStyle>("TFontStyle", {"fsBold", "fsItalic", "fsUnderline"});
const auto& kStylesType = RegisterSet<TFontStyle>("TFontStyles");
constexpr TypeAlias<int32_t> kTestColorType{"TTestColor"};

using Log = std::vector<std::string>;
Log gLog;

// A sub-object streamed through the owning property ("Font.Size = 10").
class TTestFont : public TPersistent {
public:
    using inherited = TPersistent;
    static constexpr int32_t DefaultSize = 8;

    const String& GetName() const { return FName; }
    void SetName(const String& v) { FName = v; }
    int32_t GetSize() const { return FSize; }
    void SetSize(int32_t v) { FSize = v; }
    TFontStyles GetStyle() const { return FStyle; }
    void SetStyle(TFontStyles v) { FStyle = v; }

    void Assign(TPersistent* source) override
    {
        if (auto* f = dynamic_cast<TTestFont*>(source)) {
            FName = f->FName;
            FSize = f->FSize;
            FStyle = f->FStyle;
            return;
        }
        TPersistent::Assign(source);
    }

    static void RegisterProperties(ClassBuilder<TTestFont>& c)
    {
        c.Property("Name", &TTestFont::GetName, &TTestFont::SetName, "Sans");
        c.Property("Size", &TTestFont::GetSize, &TTestFont::SetSize, DefaultSize);
        c.Property("Style", &TTestFont::GetStyle, &TTestFont::SetStyle, TFontStyles{});
    }

private:
    String FName = "Sans";
    int32_t FSize = DefaultSize;
    TFontStyles FStyle;
};

// A control-like component: nests inside its parent panel in the form file.
class TBox : public TComponent {
public:
    using inherited = TComponent;
    static constexpr int32_t DefaultWidth = 100;
    static constexpr bool DefaultVisible = true;
    static constexpr TLook DefaultLook = lkRaised;

    explicit TBox(TComponent* owner) : TComponent(owner) {}

    const String& GetCaption() const { return FCaption; }
    void SetCaption(const String& v)
    {
        if (v == "boom")
            throw EInvalidOperation("Caption refused");
        FCaption = v;
        if (GetComponentState().Contains(csReading))
            gLog.push_back(GetName() + " reads Caption");
    }
    int32_t GetWidth() const { return FWidth; }
    void SetWidth(int32_t v) { FWidth = v; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool v) { FVisible = v; }
    TLook GetLook() const { return FLook; }
    void SetLook(TLook v) { FLook = v; }
    double GetRatio() const { return FRatio; }
    void SetRatio(double v) { FRatio = v; }
    bool IsRatioStored() const { return FRatio != 1.0; }
    float GetScale() const { return FScale; }
    void SetScale(float v) { FScale = v; }
    Currency GetPrice() const { return FPrice; }
    void SetPrice(Currency v) { FPrice = v; }
    double GetStamp() const { return FStamp; }
    void SetStamp(double v) { FStamp = v; }
    int32_t GetColor() const { return FColor; }
    void SetColor(int32_t v) { FColor = v; }
    int64_t GetSerial() const { return FSerial; }
    void SetSerial(int64_t v) { FSerial = v; }
    char GetHotKey() const { return FHotKey; }
    void SetHotKey(char v) { FHotKey = v; }
    Variant GetHint() const { return FHint; }
    void SetHint(Variant v) { FHint = v; }
    TTestFont* GetFont() const { return FFont.get(); }
    void SetFont(TTestFont* v) { FFont->Assign(v); }
    TStringList* GetItems() const { return FItems.get(); }
    TBox* GetBuddy() const { return FBuddy; }
    void SetBuddy(TBox* v) { FBuddy = v; }
    const TNotifyEvent& GetOnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent& v) { FOnClick = v; }

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override { return FParent; }
    void SetParentComponent(TComponent* v) override { FParent = v; }

    void Loaded() override
    {
        TComponent::Loaded();
        gLog.push_back(GetName() + " loaded" + (GetComponentState().Contains(csLoading) ? " (loading)" : ""));
    }

    static void RegisterProperties(ClassBuilder<TBox>& c)
    {
        c.Property("Caption", &TBox::GetCaption, &TBox::SetCaption);
        c.Property("Width", &TBox::GetWidth, &TBox::SetWidth, DefaultWidth);
        c.Property("Visible", &TBox::GetVisible, &TBox::SetVisible, DefaultVisible);
        c.Property("Look", &TBox::GetLook, &TBox::SetLook, DefaultLook);
        c.Property("Ratio", &TBox::GetRatio, &TBox::SetRatio).Stored(&TBox::IsRatioStored);
        c.Property("Scale", &TBox::GetScale, &TBox::SetScale);
        c.Property("Price", &TBox::GetPrice, &TBox::SetPrice);
        c.Property("Stamp", &TBox::GetStamp, &TBox::SetStamp).TypeName(DateTimeType);
        c.Property("Color", &TBox::GetColor, &TBox::SetColor, 0).TypeName(kTestColorType);
        c.Property("Serial", &TBox::GetSerial, &TBox::SetSerial);
        c.Property("HotKey", &TBox::GetHotKey, &TBox::SetHotKey, '\0');
        c.Property("Hint", &TBox::GetHint, &TBox::SetHint);
        c.Property("Font", &TBox::GetFont, &TBox::SetFont);
        c.Property("Items", &TBox::GetItems);
        c.Property("Buddy", &TBox::GetBuddy, &TBox::SetBuddy);
        c.Property("OnClick", &TBox::GetOnClick, &TBox::SetOnClick);
        c.Version("2.2");
    }

protected:
    void Notification(TComponent* c, TOperation op) override
    {
        TComponent::Notification(c, op);
        if (op == opRemove && c == FBuddy)
            FBuddy = nullptr;
        if (op == opRemove && c == FParent)
            FParent = nullptr;
    }

private:
    String FCaption;
    int32_t FWidth = DefaultWidth;
    bool FVisible = DefaultVisible;
    TLook FLook = DefaultLook;
    double FRatio = 1.0;
    float FScale = 0;
    Currency FPrice;
    double FStamp = 0;
    int32_t FColor = 0;
    int64_t FSerial = 0;
    char FHotKey = '\0';
    Variant FHint;
    Owned<TTestFont> FFont{new TTestFont};
    Owned<TStringList> FItems{new TStringList};
    TBox* FBuddy = nullptr;
    TComponent* FParent = nullptr;
    TNotifyEvent FOnClick;
};

// The form class: owns everything, publishes the event handlers.
class TTestForm : public TComponent {
public:
    using inherited = TComponent;
    explicit TTestForm(TComponent* owner) : TComponent(owner) {}
    void PanelClick(TObject* sender) { Clicked.push_back(sender); }
    void Loaded() override
    {
        TComponent::Loaded();
        gLog.push_back(GetName() + " loaded");
    }
    static void RegisterProperties(ClassBuilder<TTestForm>& c) { c.Method("PanelClick", &TTestForm::PanelClick); }
    std::vector<TObject*> Clicked;
};

const bool kRegistered = [] {
    RegisterClass<TBox>();
    RegisterClass<TTestForm>();
    RegisterIntegerConsts(kTestColorType.Name,
        [](const String& ident, int32_t& value) {
            if (ident == "clRed") value = 0xFF;
            else if (ident == "clBlue") value = 0xFF0000;
            else return false;
            return true;
        },
        [](int32_t value, String& ident) {
            if (value == 0xFF) ident = "clRed";
            else if (value == 0xFF0000) ident = "clBlue";
            else return false;
            return true;
        });
    return true;
}();

TBox* AddPanel(TTestForm* form, const String& name, TComponent* parent)
{
    auto* p = new TBox(form);
    p->SetName(name);
    p->SetParentComponent(parent);
    return p;
}

String Lines(std::initializer_list<const char*> lines)
{
    String text;
    for (const char* l : lines)
        text += String(l) + "\r\n";
    return text;
}

class StreamingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kRegistered);
        gLog.clear();
        Form->SetName("Form1");
    }
    Owned<TComponent> Application{new TComponent(nullptr)};
    Owned<TTestForm> Form{new TTestForm(nullptr)};
};

}  // namespace

TEST_F(StreamingTest, FreshComponentsWriteNoDefaultOrUnstoredProperty)
{
    AddPanel(Form.get(), "Panel1", Form.get());
    EXPECT_EQ(WriteComponentText(Form.get()), Lines({
        "object Form1: TTestForm",
        "  object Panel1: TBox",
        "  end",
        "end",
    }));
}

TEST_F(StreamingTest, FormRoundTripsWithNestingReferencesAndEvents)
{
    TBox* outer = AddPanel(Form.get(), "Outer", Form.get());
    TBox* inner = AddPanel(Form.get(), "Inner", outer);
    outer->SetCaption("It's\r\nmine");
    outer->SetWidth(240);
    outer->SetVisible(false);
    outer->SetLook(lkSunken);
    outer->SetRatio(2.5);
    outer->SetScale(0.5f);
    outer->SetPrice(Currency::FromScaled(125000));
    outer->SetStamp(36526.25);
    outer->SetColor(0xFF);
    outer->SetSerial(int64_t(1) << 40);
    outer->SetHotKey('&');
    outer->SetHint(Variant(int32_t(7)));
    outer->GetFont()->SetSize(12);
    outer->GetFont()->SetStyle({fsBold, fsUnderline});
    outer->GetItems()->SetText("one\r\n'two'\r\n");
    outer->SetBuddy(inner);
    outer->SetOnClick(TNotifyEvent(Form.get(), &TTestForm::PanelClick));
    inner->SetColor(0x123456);
    inner->SetRatio(0.1);
    inner->SetBuddy(outer);  // a reference back to an earlier component

    const String text = WriteComponentText(Form.get());
    EXPECT_EQ(text, Lines({
        "object Form1: TTestForm",
        "  object Outer: TBox",
        "    Caption = 'It'#39's'#13#10'mine'",
        "    Width = 240",
        "    Visible = False",
        "    Look = lkSunken",
        "    Ratio = 2.5",
        "    Scale = 0.5s",
        "    Price = 125000c",
        "    Stamp = 36526.25d",
        "    Color = clRed",
        "    Serial = 1099511627776",
        "    HotKey = '&'",
        "    Hint = 7",
        "    Font.Size = 12",
        "    Font.Style = [fsBold, fsUnderline]",
        "    Items.Strings = (",
        "      'one'",
        "      #39'two'#39)",
        "    Buddy = Inner",
        "    OnClick = PanelClick",
        "    object Inner: TBox",
        "      Ratio = 0.1",
        "      Color = 1193046",
        "      Buddy = Outer",
        "    end",
        "  end",
        "end",
    }));

    Owned<TComponent> copy(ReadComponentText(text, Application.get()));
    EXPECT_EQ(copy->GetOwner(), Application.get());
    EXPECT_EQ(copy->GetName(), "Form1");
    ASSERT_EQ(copy->GetComponentCount(), 2);
    auto* outer2 = dynamic_cast<TBox*>(copy->FindComponent("Outer"));
    auto* inner2 = dynamic_cast<TBox*>(copy->FindComponent("Inner"));
    ASSERT_TRUE(outer2 && inner2);
    EXPECT_EQ(outer2->GetCaption(), "It's\r\nmine");
    EXPECT_EQ(outer2->GetPrice(), Currency::FromScaled(125000));
    EXPECT_EQ(outer2->GetStamp(), 36526.25);
    EXPECT_EQ(outer2->GetColor(), 0xFF);
    EXPECT_EQ(outer2->GetFont()->GetStyle(), (TFontStyles{fsBold, fsUnderline}));
    EXPECT_EQ(outer2->GetItems()->GetCommaText(), "one,'two'");
    EXPECT_EQ(outer2->GetBuddy(), inner2);
    EXPECT_EQ(inner2->GetBuddy(), outer2);
    EXPECT_EQ(inner2->GetParentComponent(), outer2);
    EXPECT_EQ(outer2->GetParentComponent(), copy.get());
    EXPECT_EQ(inner2->GetRatio(), 0.1);
    ASSERT_TRUE(outer2->GetOnClick().Assigned());
    outer2->GetOnClick()(outer2);
    EXPECT_EQ(static_cast<TTestForm*>(copy.get())->Clicked, std::vector<TObject*>{outer2});
    // Reading what was written and writing it again changes nothing.
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

TEST_F(StreamingTest, LongStringsAreCutIntoJoinedLines)
{
    TBox* panel = AddPanel(Form.get(), "P", Form.get());
    const String caption(70, 'x');
    panel->SetCaption(caption);
    const String text = WriteComponentText(Form.get());
    EXPECT_NE(text.find("    Caption = \r\n      '" + String(64, 'x') + "' +\r\n      'xxxxxx'\r\n"), String::npos)
        << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    EXPECT_EQ(static_cast<TBox*>(copy->FindComponent("P"))->GetCaption(), caption);
}

TEST_F(StreamingTest, ReaderAcceptsTheFormatsVariants)
{
    // LF line ends, hex numbers, #$ codes, ''-quotes, unnamed panels, an
    // integer for a float, any case for keywords and identifiers.
    const String text =
        "OBJECT Form1: TTestForm\n"
        "  object P: TBox\n"
        "    caption = 'a''b'#$41 + 'c'\n"
        "    Width = $10\n"
        "    Ratio = 3\n"
        "    Look = LKFLAT\n"
        "    Font.Style = []\n"
        "    Hint = 'text'\n"
        "  end\n"
        "End\n";
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* p = static_cast<TBox*>(copy->FindComponent("P"));
    EXPECT_EQ(p->GetCaption(), "a'bAc");
    EXPECT_EQ(p->GetWidth(), 16);
    EXPECT_EQ(p->GetRatio(), 3.0);
    EXPECT_EQ(p->GetLook(), lkFlat);
    EXPECT_EQ(p->GetHint().AsString(), "text");
}

TEST_F(StreamingTest, ReferencesReachOtherFormsOfTheSameOwner)
{
    // Form2 (owned by the application) holds Shared; the form read next to
    // it points at Shared by "Form2.Shared", and at nothing by nil.
    auto* form2 = new TTestForm(Application.get());
    form2->SetName("Form2");
    TBox* shared = AddPanel(form2, "Shared", form2);
    Owned<TComponent> form(ReadComponentText(Lines({
        "object Form1: TTestForm",
        "  object A: TBox",
        "    Buddy = Form2.Shared",
        "    Hint = Null",
        "  end",
        "  object B: TBox",
        "    Buddy = nil",
        "    Hint = 12.5c",
        "  end",
        "end",
    }), Application.get()));
    auto* a = static_cast<TBox*>(form->FindComponent("A"));
    auto* b = static_cast<TBox*>(form->FindComponent("B"));
    EXPECT_EQ(a->GetBuddy(), shared);
    EXPECT_EQ(b->GetBuddy(), nullptr);
    EXPECT_TRUE(VarIsNull(a->GetHint()));
    EXPECT_EQ(VarType(b->GetHint()), varCurrency);
    // The writer spells the foreign reference the same way.
    EXPECT_NE(WriteComponentText(form.get()).find("    Buddy = Form2.Shared\r\n"), String::npos);
}

TEST_F(StreamingTest, ReadingMarksLoadingAndCallsLoadedAfterEverything)
{
    const String text = Lines({
        "object Form1: TTestForm",
        "  object A: TBox",
        "    Caption = 'x'",
        "  end",
        "  object B: TBox",
        "    Caption = 'y'",
        "  end",
        "end",
    });
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    EXPECT_EQ(gLog, (Log{"A reads Caption", "B reads Caption", "Form1 loaded", "A loaded", "B loaded"}));
    for (int32_t i = 0; i < copy->GetComponentCount(); ++i) {
        const TComponentState state = copy->GetComponents(i)->GetComponentState();
        EXPECT_FALSE(state.Contains(csLoading) || state.Contains(csReading));
    }
}

TEST_F(StreamingTest, ReadIntoAnExistingRoot)
{
    ReadComponentTextInto(Form.get(), Lines({
        "object MainForm: TTestForm",
        "  object A: TBox",
        "    OnClick = PanelClick",
        "  end",
        "end",
    }));
    EXPECT_EQ(Form->GetName(), "MainForm");
    auto* a = static_cast<TBox*>(Form->FindComponent("A"));
    ASSERT_NE(a, nullptr);
    a->GetOnClick()(a);
    EXPECT_EQ(Form->Clicked.size(), 1u);
    EXPECT_EQ(gLog, (Log{"MainForm loaded", "A loaded"}));

    EXPECT_TRUE(ThrowsWithMessage<EReadError>([&] { ReadComponentTextInto(Form.get(), "object X: TBox\nend\n"); },
        "Class TBox does not match TTestForm on line 1"));
}

TEST_F(StreamingTest, InheritedChildrenAreTheRootsExistingComponents)
{
    TBox* made = AddPanel(Form.get(), "Made", Form.get());
    ReadComponentTextInto(Form.get(), Lines({
        "inherited Form1: TTestForm",
        "  inherited Made: TBox",
        "    Width = 7",
        "  end",
        "end",
    }));
    EXPECT_EQ(Form->GetComponentCount(), 1);
    EXPECT_EQ(made->GetWidth(), 7);
    EXPECT_EQ(gLog, (Log{"Form1 loaded", "Made loaded"}));

    EXPECT_TRUE(ThrowsWithMessage<EReadError>(
        [&] { ReadComponentTextInto(Form.get(), "object Form1: TTestForm\n  inherited Gone: TBox\n  end\nend\n"); },
        "Ancestor for 'Gone' not found on line 2"));
    EXPECT_FALSE(made->GetComponentState().Contains(csLoading));
}

TEST_F(StreamingTest, MalformedTextRaisesReadErrorWithTheLineAndLeavesNothing)
{
    struct Case {
        const char* Name;
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"missing end", "object Form1: TTestForm\n  object A: TBox\n  end\n", "'end' expected on line 4"},
        {"missing equals", "object Form1: TTestForm\n  object A: TBox\n    Width 5\n  end\nend\n",
            "'=' expected on line 3"},
        {"unterminated string", "object Form1: TTestForm\n  object A: TBox\n    Caption = 'abc\n  end\nend\n",
            "Unterminated string on line 3"},
        {"property after child", "object Form1: TTestForm\n  object A: TBox\n  end\n  Tag = 1\nend\n",
            "'end' expected on line 4"},
        {"unknown property", "object Form1: TTestForm\n  object A: TBox\n    Height = 1\n  end\nend\n",
            "Property Height does not exist on line 3"},
        {"unknown sub-property", "object Form1: TTestForm\n  object A: TBox\n    Font.Color = 1\n  end\nend\n",
            "Property Font.Color does not exist on line 3"},
        {"string for integer", "object Form1: TTestForm\n  object A: TBox\n    Width = 'wide'\n  end\nend\n",
            "Invalid property value for Width on line 3"},
        {"unknown enum name", "object Form1: TTestForm\n  object A: TBox\n\n    Look = lkRound\n  end\nend\n",
            "Invalid property element: lkRound for Look on line 4"},
        {"unknown colour name", "object Form1: TTestForm\n  object A: TBox\n    Color = clPink\n  end\nend\n",
            "Invalid property value for Color on line 3"},
        {"unknown method", "object Form1: TTestForm\n  object A: TBox\n    OnClick = Nowhere\n  end\nend\n",
            "Method Nowhere does not exist for OnClick on line 3"},
        {"unknown reference", "object Form1: TTestForm\n  object A: TBox\n    Buddy = Ghost\n  end\nend\n",
            "Component Ghost not found on line 3"},
        {"duplicate name", "object Form1: TTestForm\n  object A: TBox\n  end\n  object a: TBox\n  end\nend\n",
            "A component named a already exists on line 4"},
        {"bad name", "object Form1: TTestForm\n  object 1A: TBox\n  end\nend\n", "Invalid number 1A on line 2"},
        {"integer overflow", "object Form1: TTestForm\n  Tag = 99999999999\nend\n",
            "Invalid property value for Tag on line 2"},
        {"trailing text", "object Form1: TTestForm\nend\nobject\n", "End of file expected on line 3"},
        {"bad strings list", "object Form1: TTestForm\n  object A: TBox\n    Items.Strings = ('a' 1)\n  end\nend\n",
            "String expected in Items.Strings on line 3"},
        {"negated hex beyond Int64", "object Form1: TTestForm\n  object A: TBox\n    Serial = -$FFFFFFFFFFFFFFFF\n"
            "  end\nend\n", "Invalid integer value -$FFFFFFFFFFFFFFFF on line 3"},
        {"hex beyond 64 bits", "object Form1: TTestForm\n  object A: TBox\n    Serial = $10000000000000000\n"
            "  end\nend\n", "Invalid integer value $10000000000000000 on line 3"},
        {"whole number beyond Int64", "object Form1: TTestForm\n  object A: TBox\n    Serial = 9223372036854775808\n"
            "  end\nend\n", "Invalid property value for Serial on line 3"},
        {"scaled currency beyond Int64", "object Form1: TTestForm\n  object A: TBox\n    Price = 1E30c\n  end\nend\n",
            "Value 1E30c is out of range for Price on line 3"},
        {"currency beyond its range", "object Form1: TTestForm\n  object A: TBox\n    Price = 1E15\n  end\nend\n",
            "Value 1E15 is out of range for Price on line 3"},
        {"double beyond its range", "object Form1: TTestForm\n  object A: TBox\n    Ratio = 1E400\n  end\nend\n",
            "Value 1E400 is out of range for Ratio on line 3"},
        {"single beyond its range", "object Form1: TTestForm\n  object A: TBox\n    Scale = 1E39s\n  end\nend\n",
            "Value 1E39s is out of range for Scale on line 3"},
        {"date beyond a double", "object Form1: TTestForm\n  object A: TBox\n    Stamp = -1E400d\n  end\nend\n",
            "Value -1E400d is out of range for Stamp on line 3"},
        {"variant float beyond a double", "object Form1: TTestForm\n  object A: TBox\n    Hint = 1E400\n  end\nend\n",
            "Value 1E400 is out of range for Hint on line 3"},
        {"variant currency beyond Int64", "object Form1: TTestForm\n  object A: TBox\n    Hint = -1E19c\n  end\nend\n",
            "Value -1E19c is out of range for Hint on line 3"},
        {"float beyond an extended", "object Form1: TTestForm\n  object A: TBox\n    Ratio = 1E5000\n  end\nend\n",
            "Invalid floating point value 1E5000 on line 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(ThrowsWithMessage<EReadError>([&] { ReadComponentText(c.Text, Application.get()); }, c.Message));
        EXPECT_EQ(Application->GetComponentCount(), 0);
        EXPECT_EQ(gLog, Log{});
    }
}

TEST_F(StreamingTest, ExtremeNumbersRoundTripExactly)
{
    // Doubles at and beyond 2^63 print without a fraction; they must not
    // come back as integer literals that no integer holds.
    const double doubles[] = {0x1p63, -0x1p64, 1.2345678901234567e19, 1e300, DBL_MAX, -DBL_MAX,
                              DBL_TRUE_MIN, 0.1, 123456789012345680.0};
    const float singles[] = {FLT_MAX, 0x1p63f, FLT_TRUE_MIN};
    const int64_t serials[] = {INT64_MIN, INT64_MAX};
    for (size_t i = 0; i < std::size(doubles); ++i) {
        TBox* box = AddPanel(Form.get(), "D" + std::to_string(i), Form.get());
        box->SetRatio(doubles[i]);
        box->SetStamp(doubles[i]);
        box->SetHint(Variant(doubles[i]));
    }
    for (size_t i = 0; i < std::size(singles); ++i)
        AddPanel(Form.get(), "S" + std::to_string(i), Form.get())->SetScale(singles[i]);
    for (size_t i = 0; i < std::size(serials); ++i)
        AddPanel(Form.get(), "I" + std::to_string(i), Form.get())->SetSerial(serials[i]);
    AddPanel(Form.get(), "C", Form.get())->SetPrice(Currency::FromScaled(INT64_MIN));
    AddPanel(Form.get(), "Z", Form.get())->SetHint(Variant(-0.0));  // a float, not the integer 0

    const String text = WriteComponentText(Form.get());
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    const auto box = [&](const std::string& name) { return static_cast<TBox*>(copy->FindComponent(name)); };
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (size_t i = 0; i < std::size(doubles); ++i) {
        SCOPED_TRACE(doubles[i]);
        TBox* b = box("D" + std::to_string(i));
        EXPECT_TRUE(same(b->GetRatio(), doubles[i])) << b->GetRatio();
        EXPECT_TRUE(same(b->GetStamp(), doubles[i])) << b->GetStamp();
        EXPECT_TRUE(same(b->GetHint().AsDouble(), doubles[i])) << b->GetHint().AsDouble();
    }
    for (size_t i = 0; i < std::size(singles); ++i)
        EXPECT_EQ(box("S" + std::to_string(i))->GetScale(), singles[i]);
    for (size_t i = 0; i < std::size(serials); ++i)
        EXPECT_EQ(box("I" + std::to_string(i))->GetSerial(), serials[i]);
    EXPECT_EQ(box("C")->GetPrice(), Currency::FromScaled(INT64_MIN));
    EXPECT_EQ(VarType(box("Z")->GetHint()), varDouble);
    EXPECT_TRUE(std::signbit(box("Z")->GetHint().AsDouble()));
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

TEST_F(StreamingTest, HexAndBareWholeNumbersReadAtTheEdgesOfSixtyFourBits)
{
    Owned<TComponent> copy(ReadComponentText(Lines({
        "object Form1: TTestForm",
        "  object A: TBox",
        "    Serial = -$8000000000000000",
        "    Ratio = 9223372036854775808",  // as an older writer spelled 2^63
        "  end",
        "  object B: TBox",
        "    Serial = $FFFFFFFFFFFFFFFF",  // a 64-bit pattern
        "    Ratio = -18446744073709551616",
        "  end",
        "end",
    }), nullptr));
    auto* a = static_cast<TBox*>(copy->FindComponent("A"));
    auto* b = static_cast<TBox*>(copy->FindComponent("B"));
    EXPECT_EQ(a->GetSerial(), INT64_MIN);
    EXPECT_EQ(a->GetRatio(), 0x1p63);
    EXPECT_EQ(b->GetSerial(), -1);
    EXPECT_EQ(b->GetRatio(), -0x1p64);
}

TEST_F(StreamingTest, NestingBeyondTheLimitIsRefusedBeforeAnythingIsMade)
{
    const auto objects = [](const char* keyword, int depth) {
        String text;
        for (int i = 0; i < depth; ++i)
            text += String(keyword) + (i == 0 ? " Form1: TTestForm\n" : " B" + std::to_string(i) + ": TBox\n");
        for (int i = 0; i < depth; ++i)
            text += "end\n";
        return text;
    };
    const auto list = [](int depth) {
        return "object Form1: TTestForm\n  object A: TBox\n    Hint = " + String(size_t(depth), '(')
               + String(size_t(depth), ')') + "\n  end\nend\n";
    };
    const String tooDeep = "Nesting deeper than " + std::to_string(MaxFormTextNesting) + " levels on line ";
    struct Case {
        const char* Name;
        String Text;
        String Message;
    };
    const Case cases[] = {
        {"objects one level too deep", objects("object", MaxFormTextNesting + 1),
            tooDeep + std::to_string(MaxFormTextNesting + 1)},
        {"objects deep enough to overflow the stack", objects("object", 20000), tooDeep + std::to_string(MaxFormTextNesting + 1)},
        {"inherited children", objects("inherited", 20000), tooDeep + std::to_string(MaxFormTextNesting + 1)},
        {"lists inside an object", list(MaxFormTextNesting - 1), tooDeep + "3"},
        {"lists deep enough to overflow the stack", list(40000), tooDeep + "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_TRUE(ThrowsWithMessage<EReadError>([&] { ReadComponentText(c.Text, Application.get()); }, c.Message));
        EXPECT_TRUE(ThrowsWithMessage<EReadError>([&] { ReadComponentTextInto(Form.get(), c.Text); }, c.Message));
        EXPECT_EQ(Application->GetComponentCount(), 0);
        EXPECT_EQ(Form->GetComponentCount(), 0);
    }

    // At the limit itself the text reads: the root and 255 nested boxes.
    Owned<TComponent> deepest(ReadComponentText(objects("object", MaxFormTextNesting), nullptr));
    EXPECT_EQ(deepest->GetComponentCount(), MaxFormTextNesting - 1);
    EXPECT_EQ(deepest->FindComponent("B255")->GetParentComponent(), deepest->FindComponent("B254"));
}

TEST_F(StreamingTest, UnknownClassIsReportedBeforeAnythingIsCreated)
{
    EXPECT_TRUE(ThrowsWithMessage<EClassNotFound>(
        [&] { ReadComponentText("object Form1: TTestForm\n  object A: TGhost\n  end\nend\n", Application.get()); },
        "Class TGhost not found"));
    EXPECT_EQ(Application->GetComponentCount(), 0);
}

TEST_F(StreamingTest, SetterExceptionPassesNamingThePropertyAndLeavesNothing)
{
    EXPECT_TRUE(ThrowsWithMessage<EInvalidOperation>(
        [&] {
            ReadComponentText("object Form1: TTestForm\n  object A: TBox\n    Caption = 'boom'\n  end\nend\n",
                Application.get());
        },
        "Error reading A.Caption: Caption refused"));
    EXPECT_EQ(Application->GetComponentCount(), 0);
    // Into an existing root: what was created is freed, the root stays usable.
    EXPECT_TRUE(ThrowsWithMessage<EInvalidOperation>(
        [&] {
            ReadComponentTextInto(Form.get(),
                "object Form1: TTestForm\n  object A: TBox\n  end\n  object B: TBox\n    Caption = 'boom'\n  end\nend\n");
        },
        "Error reading B.Caption: Caption refused"));
    EXPECT_EQ(Form->GetComponentCount(), 0);
    EXPECT_FALSE(Form->GetComponentState().Contains(csLoading));
}
