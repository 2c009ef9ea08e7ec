// The edits against storage: the binding on an SQLite table (what reaches
// the database file, and what a refused post leaves), and the three classes
// in a form file.
#include "db/MoxLyrDbEdit.h"

#include "sibling/MoxSettings.h"
#include "vcl/controls/Forms.h"
#include "vcl/data/SQLiteDS.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::TMoxDbBaseEdit;
using moxlyr::TMoxDbCustomEdit;
using moxlyr::TMoxLyrDbEdit;

namespace {

// ---------------------------------------------------------------- SQLite

class SQLiteBindingTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        // One file per test and process: CTest runs the tests side by side.
        const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        FPath = (std::filesystem::path(::testing::TempDir())
                 / (std::string("editcore_") + test + "_" + std::to_string(getpid()) + ".db"))
                    .string();
        std::filesystem::remove(FPath);
        FTable = OpenTable(&GetForm());
        FTable->ExecSQL(
            "CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(20) CHECK (name <> 'Refused'), city "
            "VARCHAR(30))");
        FTable->ExecSQL("INSERT INTO people (name, city) VALUES (?, ?)", {Variant("Alice"), Variant("Paris")});
        FTable->Open();
        FSource = new TDataSource(&GetForm());
        FSource->SetDataSet(FTable);
        FEdit = new TMoxLyrDbEdit(&GetForm());
        FEdit->SetName("Edit1");
        FEdit->SetParent(&GetForm());
        FEdit->SetDataSource(FSource);
        FEdit->SetDataField("name");
        auto* next = new TEdit(&GetForm());
        next->SetParent(&GetForm());
        next->SetTop(40);
    }
    void TearDown() override
    {
        FormFixture::TearDown();
        std::filesystem::remove(FPath);
    }

    TSQLiteDataSet* OpenTable(TComponent* Owner)
    {
        auto* table = new TSQLiteDataSet(Owner);
        table->SetDatabaseName(FPath);
        table->SetTableName("people");
        return table;
    }
    // What the database file holds now, read through a connection of its own.
    String StoredName()
    {
        Owned<TSQLiteDataSet> reader(OpenTable(nullptr));
        reader->Open();
        return reader->FieldByName("name")->GetAsString();
    }

    std::string FPath;
    TSQLiteDataSet* FTable = nullptr;
    TDataSource* FSource = nullptr;
    TMoxLyrDbEdit* FEdit = nullptr;
};

TEST_F(SQLiteBindingTest, TypedAndPostedValueIsInTheDatabaseFile)
{
    EXPECT_EQ(FEdit->GetText(), "Alice");
    EXPECT_EQ(FEdit->GetMaxLength(), 20);
    Type(*FEdit, "Zed  ");
    EXPECT_EQ(FTable->GetState(), dsEdit);
    Tab();
    FTable->Post();
    EXPECT_EQ(StoredName(), "Zed");
}

TEST_F(SQLiteBindingTest, RefusedPostLeavesTheFileAndTheTypedText)
{
    Type(*FEdit, "Refused");
    Tab();
    EXPECT_THROW(FTable->Post(), EDatabaseError);
    EXPECT_EQ(FEdit->GetText(), "Refused");
    EXPECT_EQ(FTable->GetState(), dsEdit);
    EXPECT_EQ(StoredName(), "Alice");
}

TEST_F(SQLiteBindingTest, CtrlNStoresANull)
{
    Focus(*FEdit);
    Press('N', {ssCtrl});
    Tab();
    FTable->Post();
    Owned<TSQLiteDataSet> reader(OpenTable(nullptr));
    reader->Open();
    EXPECT_TRUE(reader->FieldByName("name")->GetIsNull());
}

// ---------------------------------------------------------------- form files

const bool kFormRegistered = [] {
    RegisterClass<TForm>();
    return true;
}();

TEST(MoxLyrDbEditFormFile, PublishedPropertiesKeepTheirDeclarationOrder)
{
    struct Case {
        const char* Name;
        TComponent* Instance;
        std::vector<String> Names;
    };
    Owned<TMoxDbCustomEdit> custom(new TMoxDbCustomEdit(nullptr));
    Owned<TMoxLyrDbEdit> plain(new TMoxLyrDbEdit(nullptr));
    Owned<TMoxDbBaseEdit> base(new TMoxDbBaseEdit(nullptr));
    const std::vector<String> core = {"Flat", "LineEdit", "FlatBorder", "NumPadDecimal", "AllowKbdNull",
        "Alignment", "BlankWhenNull", "Color_Defaults", "ColorBorderFocus", "ColorBorderUnfocus", "ColorDisabled",
        "ColorFocus", "ColorRO", "ColorRW", "DataField", "DataSource", "NullStr", "ReadOnly", "AsString", "Version",
        "OnEnter", "OnExit", "OnNull", "OnMouseEnter", "OnMouseExit", "AutoSize", "Font", "ParentFont"};
    auto with = [&](std::vector<String> tail) {
        std::vector<String> all = core;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const Case cases[] = {
        {"TMoxDbCustomEdit", custom.get(), core},
        {"TMoxLyrDbEdit", plain.get(),
         with({"AutoAdvance", "TrimTrailing", "TrimLeading", "ProperAdjust", "Align", "Anchors", "AutoSelect",
               "BiDiMode", "BorderStyle", "CharCase", "MaxLength", "PasswordChar", "PopupMenu", "TabOrder", "OnChange",
               "OnKeyPress", "OnStartDrag"})},
        {"TMoxDbBaseEdit", base.get(),
         with({"BoundsEnabled", "MaxLength", "OnBoundsError", "OnExitStart", "Align", "Enabled", "OnChange"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<String> names;
        for (TypInfo::PPropInfo prop : TypInfo::GetPropList(c.Instance))
            names.push_back(prop->GetName());
        // The expected names appear in this order (the platform's own
        // published properties come first).
        auto at = names.begin();
        for (const String& expected : c.Names) {
            at = std::find(at, names.end(), expected);
            ASSERT_NE(at, names.end()) << expected;
        }
    }
    EXPECT_EQ(TypInfo::GetStrProp(base.get(), "Version"), "2.2");
    TypInfo::SetStrProp(base.get(), "Version", "9.9");
    EXPECT_EQ(TypInfo::GetStrProp(base.get(), "Version"), "2.2");
}

TEST(MoxLyrDbEditFormFile, EachClassRoundTripsWithoutDefaults)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* source = new TDataSource(form.get());
    source->SetName("DataSource1");

    auto* custom = new TMoxDbCustomEdit(form.get());
    custom->SetName("Custom1");
    custom->SetParent(form.get());
    custom->SetFlat(true);
    custom->SetFlatBorder(1);
    custom->SetAllowKbdNull(false);
    custom->SetAlignment(taRightJustify);
    custom->SetNullStr("<none>");
    custom->SetColorRO(clRed);

    auto* plain = new TMoxLyrDbEdit(form.get());
    plain->SetName("Plain1");
    plain->SetParent(form.get());
    plain->SetTrimTrailing(false);
    plain->SetProperAdjust(true);
    plain->SetMaxLength(12);
    plain->SetDataField("Name");
    plain->SetDataSource(source);

    auto* base = new TMoxDbBaseEdit(form.get());
    base->SetName("Base1");
    base->SetParent(form.get());
    base->SetBoundsEnabled(true);
    base->SetMaxLength(5);
    base->SetBlankWhenNull(true);
    base->SetNullStr("-");
    base->SetReadOnly(true);

    const String text = WriteComponentText(form.get());
    for (const char* line : {"Flat = True", "FlatBorder = 1", "AllowKbdNull = False", "Alignment = taRightJustify",
                             "NullStr = '<none>'", "ColorRO = ", "TrimTrailing = False", "ProperAdjust = True",
                             "MaxLength = 12", "DataField = 'Name'", "DataSource = DataSource1",
                             "BoundsEnabled = True", "MaxLength = 5", "BlankWhenNull = True", "ReadOnly = True"})
        EXPECT_NE(text.find(line), String::npos) << line << "\n" << text;
    // Never stored: Version, AsString, Color_Defaults; defaults; the colours
    // of a control that follows the suite settings; a null text hidden by
    // BlankWhenNull.
    for (const char* absent : {"Version", "AsString", "Color_Defaults", "LineEdit", "TrimLeading", "AutoAdvance",
                               "NumPadDecimal", "NullStr = '-'"})
        EXPECT_EQ(text.find(absent), String::npos) << absent << "\n" << text;
    const size_t plainAt = text.find("object Plain1");
    ASSERT_NE(plainAt, String::npos);
    EXPECT_EQ(text.find("ColorRW", plainAt), String::npos) << text;

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* custom2 = dynamic_cast<TMoxDbCustomEdit*>(copy->FindComponent("Custom1"));
    auto* plain2 = dynamic_cast<TMoxLyrDbEdit*>(copy->FindComponent("Plain1"));
    auto* base2 = dynamic_cast<TMoxDbBaseEdit*>(copy->FindComponent("Base1"));
    ASSERT_TRUE(custom2 && plain2 && base2);
    EXPECT_TRUE(custom2->GetFlat());
    EXPECT_EQ(custom2->GetFlatBorder(), 1);
    EXPECT_EQ(custom2->GetAlignment(), taRightJustify);
    EXPECT_EQ(custom2->GetNullStr(), "<none>");
    EXPECT_EQ(custom2->GetColorRO(), clRed);
    EXPECT_FALSE(custom2->GetColor_Defaults());
    EXPECT_FALSE(plain2->GetTrimTrailing());
    EXPECT_EQ(plain2->GetMaxLength(), 12);
    EXPECT_EQ(plain2->GetDataSource(), copy->FindComponent("DataSource1"));
    EXPECT_TRUE(plain2->GetColor_Defaults());
    EXPECT_TRUE(base2->GetBoundsEnabled());
    EXPECT_EQ(base2->GetMaxLength(), 5);
    EXPECT_TRUE(base2->GetReadOnly());
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}

}  // namespace
