// Field classes: null reads, text forms, conversions and their errors, the
// write path's checks, blobs, and field lookup.
#include "vcl/data/DB.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Assertions.h"

#include "DataSetFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vcl;
using datatest::FieldSpec;
using datatest::Row;
using vcl::testing::ThrowsWithMessage;

namespace {

class FieldTest : public ::testing::Test {
protected:
    // A one-record table with one column of each kind, every value null.
    void SetUp() override
    {
        ds = datatest::MakeMemTable(root.get(),
                                    {{"Name", ftString, 5},
                                     {"Qty", ftInteger},
                                     {"Small", ftSmallint},
                                     {"Big", ftLargeint},
                                     {"Amount", ftFloat},
                                     {"Price", ftCurrency},
                                     {"Exact", ftBCD, 2},
                                     {"Flag", ftBoolean},
                                     {"Day", ftDate},
                                     {"At", ftTime},
                                     {"Stamp", ftDateTime},
                                     {"Notes", ftMemo},
                                     {"Data", ftBlob}},
                                    {Row{}});
    }

    TField* F(const char* name) { return ds->FieldByName(name); }
    TNumericField* N(const char* name) { return dynamic_cast<TNumericField*>(F(name)); }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
    LocaleGuard locale{"en-US"};
};

TEST_F(FieldTest, DefaultFieldsHaveTheClassOfTheirType)
{
    const struct {
        const char* Field;
        const char* Class;
        TFieldType Type;
    } cases[] = {{"Name", "TStringField", ftString},     {"Qty", "TIntegerField", ftInteger},
                 {"Small", "TSmallintField", ftSmallint}, {"Big", "TLargeintField", ftLargeint},
                 {"Amount", "TFloatField", ftFloat},      {"Price", "TCurrencyField", ftCurrency},
                 {"Exact", "TBCDField", ftBCD},           {"Flag", "TBooleanField", ftBoolean},
                 {"Day", "TDateField", ftDate},           {"At", "TTimeField", ftTime},
                 {"Stamp", "TDateTimeField", ftDateTime}, {"Notes", "TMemoField", ftMemo},
                 {"Data", "TBlobField", ftBlob}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        EXPECT_EQ(F(c.Field)->ClassName(), c.Class);
        EXPECT_EQ(F(c.Field)->GetDataType(), c.Type);
    }
    EXPECT_EQ(F("Name")->GetSize(), 5);
    EXPECT_EQ(F("Exact")->GetSize(), 2);
    EXPECT_TRUE(F("Notes")->GetIsBlob());
    EXPECT_FALSE(F("Name")->GetIsBlob());
    EXPECT_EQ(F("Qty")->GetAlignment(), taRightJustify);
    EXPECT_EQ(F("Name")->GetAlignment(), taLeftJustify);
}

TEST_F(FieldTest, NullFieldsReadTheVclNullResults)
{
    for (int32_t i = 0; i < ds->GetFieldCount(); ++i) {
        TField* f = ds->GetFields()->GetFields(i);
        SCOPED_TRACE(f->GetFieldName());
        EXPECT_TRUE(f->GetIsNull());
        EXPECT_TRUE(f->GetAsVariant().IsNull());
        if (!f->GetIsBlob()) {
            EXPECT_EQ(f->GetAsString(), "");
            EXPECT_EQ(f->GetText(), "");
            EXPECT_EQ(f->GetDisplayText(), "");
        }
    }
    for (const char* name : {"Qty", "Small", "Big", "Amount", "Price", "Exact"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(F(name)->GetAsInteger(), 0);
        EXPECT_EQ(F(name)->GetAsFloat(), 0.0);
    }
    EXPECT_FALSE(F("Flag")->GetAsBoolean());
    EXPECT_FALSE(F("Name")->GetAsBoolean());
    EXPECT_EQ(F("Day")->GetAsDateTime(), 0.0);
    // A string field converts its text, and '' is no integer.
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F("Name")->GetAsInteger(); },
                                                 "'' is not a valid integer value"));
    EXPECT_EQ(F("Notes")->GetText(), "(Memo)");
    EXPECT_EQ(F("Data")->GetDisplayText(), "(Blob)");
}

TEST_F(FieldTest, TextFollowsEditFormatAndDisplayTextFollowsDisplayFormat)
{
    ds->Edit();
    F("Amount")->SetAsFloat(1234.5);
    F("Price")->SetAsFloat(1234.5);
    F("Qty")->SetAsInteger(1234);
    F("Exact")->SetAsString("1234.5");
    F("Stamp")->SetAsDateTime(EncodeDate(2002, 3, 5));
    F("Day")->SetAsDateTime(EncodeDate(2002, 3, 5));
    F("Flag")->SetAsBoolean(true);
    F("Notes")->SetAsString("hello");

    struct Case {
        const char* Name;
        const char* Field;
        const char* DisplayFormat;
        const char* EditFormat;
        const char* Display;
        const char* Edit;
    };
    const Case cases[] = {
        {"FloatPlain", "Amount", "", "", "1234.5", "1234.5"},
        {"FloatDisplayFormatAlsoEdits", "Amount", "#,##0.00", "", "1,234.50", "1,234.50"},
        {"FloatEditFormat", "Amount", "#,##0.00", "0.000", "1,234.50", "1234.500"},
        {"CurrencyNoFormats", "Price", "", "", "$1,234.50", "1234.50"},
        {"CurrencyDisplayFormatWins", "Price", "0.0", "", "1234.5", "1234.5"},
        {"IntegerPlain", "Qty", "", "", "1234", "1234"},
        {"IntegerDisplayFormat", "Qty", "#,##0", "", "1,234", "1,234"},
        {"BcdPlain", "Exact", "", "", "1234.5", "1234.5"},
        {"BcdFormat", "Exact", "0.00", "", "1234.50", "1234.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        N(c.Field)->SetDisplayFormat(c.DisplayFormat);
        N(c.Field)->SetEditFormat(c.EditFormat);
        EXPECT_EQ(F(c.Field)->GetDisplayText(), c.Display);
        EXPECT_EQ(F(c.Field)->GetText(), c.Edit);
    }
    // AsString of a float is always the general form.
    EXPECT_EQ(F("Price")->GetAsString(), "1234.5");

    auto* stamp = dynamic_cast<TDateTimeField*>(F("Stamp"));
    EXPECT_EQ(stamp->GetDisplayText(), "3/5/2002");  // midnight: the date only
    stamp->SetAsDateTime(EncodeDate(2002, 3, 5) + EncodeTime(14, 7, 9, 0));
    EXPECT_EQ(stamp->GetText(), "3/5/2002 2:07:09 PM");
    stamp->SetDisplayFormat("yyyy-mm-dd");
    EXPECT_EQ(stamp->GetDisplayText(), "2002-03-05");
    EXPECT_EQ(stamp->GetText(), "3/5/2002 2:07:09 PM");  // the edit text ignores DisplayFormat
    EXPECT_EQ(F("Day")->GetText(), "3/5/2002");

    dynamic_cast<TBooleanField*>(F("Flag"))->SetDisplayValues("Yes;No");
    EXPECT_EQ(F("Flag")->GetAsString(), "Yes");
    EXPECT_EQ(F("Notes")->GetDisplayText(), "(MEMO)");
}

TEST_F(FieldTest, OnGetTextAndOnSetTextReplaceTheClassRules)
{
    std::vector<bool> asked;
    F("Qty")->SetOnGetText(TFieldGetTextEvent([&](TField* sender, String& text, bool display) {
        asked.push_back(display);
        text = display ? "shown " + sender->GetAsString() : "edit";
    }));
    F("Qty")->SetOnSetText(TFieldSetTextEvent([](TField* sender, const String& text) {
        sender->SetAsInteger(static_cast<int32_t>(text.size()));
    }));
    ds->Edit();
    F("Qty")->SetText("abcd");
    EXPECT_EQ(F("Qty")->GetAsInteger(), 4);
    EXPECT_EQ(F("Qty")->GetDisplayText(), "shown 4");
    EXPECT_EQ(F("Qty")->GetText(), "edit");
    EXPECT_EQ(asked, (std::vector<bool>{true, false}));
}

TEST_F(FieldTest, WritesConvertTextByTheClassRules)
{
    ds->Edit();
    struct Case {
        const char* Field;
        const char* Written;
        const char* ReadBack;
    };
    const Case cases[] = {
        {"Name", "abcdefgh", "abcde"},  // cut to Size
        {"Qty", " 42", "42"},
        {"Qty", "$1F", "31"},
        {"Qty", "-7", "-7"},
        {"Amount", " 2.5e3 ", "2500"},
        {"Amount", ".5", "0.5"},
        {"Exact", "1.235", "1.24"},  // two decimals kept, half to even
        {"Exact", "1.245", "1.24"},
        {"Flag", "f", "False"},
        {"Flag", "TR", "True"},
        {"Flag", "FALSE", "False"},
        {"Day", "12/31/1999", "12/31/1999"},
        {"At", "2:05 PM", "2:05:00 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Field) + " <- '" + c.Written + "'");
        F(c.Field)->SetAsString(c.Written);
        EXPECT_EQ(F(c.Field)->GetAsString(), c.ReadBack);
    }
    // An empty text is null for every kind.
    for (const char* name : {"Name", "Qty", "Amount", "Exact", "Day", "Notes"}) {
        SCOPED_TRACE(name);
        F(name)->SetAsString("");
        EXPECT_TRUE(F(name)->GetIsNull());
    }
    // Float to integer rounds half to even.
    F("Qty")->SetAsFloat(2.5);
    EXPECT_EQ(F("Qty")->GetAsInteger(), 2);
    F("Qty")->SetAsFloat(3.5);
    EXPECT_EQ(F("Qty")->GetAsInteger(), 4);
    F("Amount")->SetAsFloat(-2.5);
    EXPECT_EQ(F("Amount")->GetAsInteger(), -2);
    // The date kinds keep only their part.
    F("Day")->SetAsDateTime(36526.75);
    EXPECT_EQ(F("Day")->GetAsDateTime(), 36526.0);
    F("At")->SetAsDateTime(36526.75);
    EXPECT_EQ(F("At")->GetAsDateTime(), 0.75);
    F("Name")->SetAsBoolean(true);
    EXPECT_EQ(F("Name")->GetAsString(), "T");
}

TEST_F(FieldTest, BadValuesRaiseTheVclMessages)
{
    ds->Edit();
    const struct {
        const char* Field;
        const char* Good;
        const char* Written;
        const char* Message;
    } dbCases[] = {
        {"Qty", "1", "abc", "'abc' is not a valid integer value for field 'Qty'"},
        {"Qty", "1", "12 ", "'12 ' is not a valid integer value for field 'Qty'"},
        {"Qty", "1", "3000000000", "'3000000000' is not a valid integer value for field 'Qty'"},
        {"Small", "1", "70000", "70000 is not a valid value for field 'Small'. The allowed range is -32768 to 32767"},
        {"Amount", "1", "1,234", "'1,234' is not a valid floating point value for field 'Amount'"},
        {"Exact", "1", "$5", "'$5' is not a valid floating point value for field 'Exact'"},
        {"Flag", "True", "maybe", "'maybe' is not a valid boolean value for field 'Flag'"},
    };
    for (const auto& c : dbCases) {
        SCOPED_TRACE(c.Written);
        F(c.Field)->SetAsString(c.Good);
        EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F(c.Field)->SetAsString(c.Written); }, c.Message));
        EXPECT_EQ(F(c.Field)->GetAsString(), c.Good);  // the old value stays
    }
    // Date fields raise the RTL's conversion errors, without the field name.
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F("Day")->SetAsString("31/31/2000"); },
                                                 "'31/31/2000' is not a valid date"));
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F("At")->SetAsString("25:00"); },
                                                 "'25:00' is not a valid time"));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Flag")->GetAsInteger(); },
                                                  "Cannot access field 'Flag' as type Integer"));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Qty")->GetAsBoolean(); },
                                                  "Cannot access field 'Qty' as type Boolean"));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Notes")->SetAsFloat(1); },
                                                  "Cannot access field 'Notes' as type Float"));

    auto* qty = dynamic_cast<TIntegerField*>(F("Qty"));
    qty->SetMinValue(1);
    qty->SetMaxValue(10);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { qty->SetAsInteger(11); },
                                                  "11 is not a valid value for field 'Qty'. The allowed range is 1 to 10"));
    qty->SetDisplayLabel("Quantity");
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { qty->SetAsString("x"); },
                                                  "'x' is not a valid integer value for field 'Quantity'"));
}

TEST_F(FieldTest, WritesNeedAnEditingStateAndAWritableField)
{
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Qty")->SetAsInteger(1); },
                                                  "Table1: Dataset not in edit or insert mode"));
    ds->Edit();
    F("Name")->SetReadOnly(true);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Name")->SetAsString("x"); },
                                                  "Field 'Name' cannot be modified"));
    EXPECT_FALSE(F("Name")->GetCanModify());
    EXPECT_TRUE(F("Qty")->GetCanModify());
}

TEST_F(FieldTest, ValidateSeesTheNewValueAndItsFailureRestoresTheOld)
{
    ds->Edit();
    F("Qty")->SetAsInteger(5);
    std::vector<int32_t> seen;
    int32_t changes = 0;
    F("Qty")->SetOnValidate(TFieldNotifyEvent([&](TField* sender) {
        seen.push_back(sender->GetAsInteger());
        if (sender->GetAsInteger() < 0)
            throw EDatabaseError("negative");
    }));
    F("Qty")->SetOnChange(TFieldNotifyEvent([&](TField*) { ++changes; }));
    F("Qty")->SetAsInteger(7);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Qty")->SetAsInteger(-1); }, "negative"));
    EXPECT_EQ(F("Qty")->GetAsInteger(), 7);
    EXPECT_EQ(seen, (std::vector<int32_t>{7, -1}));
    EXPECT_EQ(changes, 1);
}

TEST_F(FieldTest, IsValidCharFollowsTheFieldClass)
{
    const struct {
        const char* Field;
        const char* Valid;
        const char* Invalid;
    } cases[] = {
        {"Qty", "+-0123456789", "., eE$\x08"},
        {"Big", "+-09", ".e"},
        {"Amount", "+-09.eE", ",$ \x08"},
        {"Price", "09.E", ",$"},
        {"Exact", "+-09.", "eE,"},
        {"Name", "aZ ,.\x08\xE9", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        for (const char* p = c.Valid; *p; ++p)
            EXPECT_TRUE(F(c.Field)->IsValidChar(*p)) << *p;
        for (const char* p = c.Invalid; *p; ++p)
            EXPECT_FALSE(F(c.Field)->IsValidChar(*p)) << *p;
    }
}

TEST_F(FieldTest, VariantsReadAndWriteTheFieldsValueType)
{
    ds->Edit();
    F("Qty")->SetAsVariant(Variant(String("12")));
    EXPECT_EQ(F("Qty")->GetAsInteger(), 12);
    EXPECT_EQ(F("Qty")->GetAsVariant().Type(), varInteger);
    F("Exact")->SetValue(Variant(Currency(2.5)));
    EXPECT_EQ(F("Exact")->GetAsVariant().Type(), varCurrency);
    F("Amount")->SetValue(Variant(1.25));
    EXPECT_EQ(F("Amount")->GetValue().AsDouble(), 1.25);
    F("Stamp")->SetAsDateTime(36526.5);
    EXPECT_EQ(F("Stamp")->GetAsVariant().Type(), varDate);
    F("Amount")->SetAsVariant(Variant::Null());
    EXPECT_TRUE(F("Amount")->GetIsNull());
    // Assign copies another field's value; nil clears.
    F("Name")->Assign(F("Qty"));
    EXPECT_EQ(F("Name")->GetAsString(), "12");
    F("Name")->Assign(nullptr);
    EXPECT_TRUE(F("Name")->GetIsNull());
}

TEST_F(FieldTest, MemoAssignsFromAndToStringLists)
{
    ds->Edit();
    Owned<TStringList> lines(new TStringList());
    lines->Add("abc");
    lines->Add("def");
    F("Notes")->Assign(lines.get());
    // A string list ends every line with CR LF, the last one too.
    EXPECT_EQ(F("Notes")->GetAsString(), "abc\r\ndef\r\n");

    Owned<TStringList> back(new TStringList());
    back->Add("old");
    back->Assign(F("Notes"));
    EXPECT_EQ(back->GetCount(), 2);
    EXPECT_EQ(back->GetStrings(1), "def");
    F("Notes")->Clear();
    back->Assign(F("Notes"));
    EXPECT_EQ(back->GetCount(), 0);
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F("Notes")->Assign(root.get()); },
                                                 "Cannot assign a TComponent to a TMemoField"));
}

TEST_F(FieldTest, BlobStreamsReadAndWriteTheFieldsValue)
{
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->CreateBlobStream(F("Data"), bmWrite); },
                                                  "Table1: Dataset not in edit or insert mode"));
    ds->Edit();
    F("Data")->SetAsString(String("\x01\x00\x02", 3));
    {
        Owned<TStream> in(ds->CreateBlobStream(F("Data"), bmRead));
        EXPECT_EQ(in->GetSize(), 3);
        char buf[3] = {};
        EXPECT_EQ(in->Read(buf, 3), 3);
        EXPECT_EQ(buf[2], '\x02');
    }
    int32_t changes = 0;
    F("Data")->SetOnChange(TFieldNotifyEvent([&](TField*) { ++changes; }));
    {
        Owned<TStream> out(ds->CreateBlobStream(F("Data"), bmWrite));
        EXPECT_TRUE(F("Data")->GetIsNull());  // write mode empties the blob
        out->WriteBuffer("xyz", 3);
    }
    EXPECT_EQ(F("Data")->GetAsString(), "xyz");
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->CreateBlobStream(F("Qty"), bmRead); },
                                                  "Field 'Qty' is not a blob field"));
}

TEST_F(FieldTest, FieldLookupIgnoresCaseAndNamesTheMissingField)
{
    EXPECT_EQ(ds->FieldByName("AMOUNT"), ds->FindField("amount"));
    EXPECT_EQ(ds->FindField("Nope"), nullptr);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->FieldByName("Nope"); }, "Table1: Field 'Nope' not found"));
    EXPECT_EQ(F("Qty")->GetIndex(), 1);
    EXPECT_EQ(F("Qty")->GetFieldNo(), 2);
    EXPECT_EQ(F("Qty")->GetDisplayName(), "Qty");
}

TEST(FieldDefsTest, DuplicateNamesAreRefused)
{
    Owned<TComponent> root(new TComponent(nullptr));
    auto* ds = new TMemDataSet(root.get());
    ds->SetName("Mem");
    ds->GetFieldDefs()->Add("A", ftInteger);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->GetFieldDefs()->Add("a", ftString, 10); },
                                                  "Mem: Duplicate field name 'a'"));
    ds->CreateDataSet();
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->GetFieldDefs()->Add("B", ftInteger); },
                                                  "Mem: Cannot perform this operation on an open dataset"));
    EXPECT_EQ(ds->GetFieldDefs()->GetCount(), 1);
}

TEST(PersistentFieldTest, PersistentFieldsSurviveCloseAndKeepTheirFormats)
{
    Owned<TComponent> root(new TComponent(nullptr));
    auto* ds = new TMemDataSet(root.get());
    auto* amount = new TFloatField(root.get());
    amount->SetFieldName("Amount");
    amount->SetDisplayFormat("0.00");
    amount->SetDataSet(ds);
    auto* name = new TStringField(root.get());
    name->SetFieldName("Name");
    name->SetSize(8);
    name->SetDataSet(ds);
    ds->CreateDataSet();
    ds->AppendRecord({1.5, "abc"});
    EXPECT_EQ(ds->GetFieldDefs()->GetCount(), 2);
    EXPECT_EQ(amount->GetDisplayText(), "1.50");
    ds->Close();
    EXPECT_EQ(ds->FieldByName("Amount"), amount);  // still there while closed
    ds->Open();
    EXPECT_EQ(name->GetAsString(), "abc");
    // Freeing a persistent field takes it out of the dataset's fields; one
    // freed while the dataset is open closes it first.
    name->Free();
    EXPECT_FALSE(ds->GetActive());
    EXPECT_EQ(ds->FindField("Name"), nullptr);
    // A dataset frees its persistent fields, which leave their owner.
    const int32_t owned = root->GetComponentCount();
    ds->Free();
    EXPECT_EQ(root->GetComponentCount(), owned - 2);
}

TEST(DataFormFileTest, DataSetsFieldsAndSourcesRoundTripThroughAFormFile)
{
    Owned<TComponent> form(new TComponent(nullptr));
    form->SetName("Form1");
    auto* mem = new TMemDataSet(form.get());
    mem->SetName("Mem1");
    auto* name = new TStringField(form.get());
    name->SetName("Mem1Name");
    name->SetFieldName("Name");
    name->SetSize(10);
    name->SetRequired(true);
    name->SetDataSet(mem);
    auto* amount = new TFloatField(form.get());
    amount->SetName("Mem1Amount");
    amount->SetFieldName("Amount");
    amount->SetDisplayFormat("0.00");
    amount->SetDisplayLabel("Sum");
    amount->SetDataSet(mem);
    mem->Open();
    auto* source = new TDataSource(form.get());
    source->SetName("Source1");
    source->SetDataSet(mem);
    source->SetAutoEdit(false);

    const String text = WriteComponentText(form.get());
    // Form files end their lines with CR LF.
    EXPECT_EQ(text,
              "object Form1: TComponent\r\n"
              "  object Mem1: TMemDataSet\r\n"
              "    Active = True\r\n"
              "    object Mem1Name: TStringField\r\n"
              "      FieldName = 'Name'\r\n"
              "      Required = True\r\n"
              "      Size = 10\r\n"
              "    end\r\n"
              "    object Mem1Amount: TFloatField\r\n"
              "      DisplayLabel = 'Sum'\r\n"
              "      FieldName = 'Amount'\r\n"
              "      DisplayFormat = '0.00'\r\n"
              "    end\r\n"
              "  end\r\n"
              "  object Source1: TDataSource\r\n"
              "    AutoEdit = False\r\n"
              "    DataSet = Mem1\r\n"
              "  end\r\n"
              "end\r\n");

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* mem2 = dynamic_cast<TMemDataSet*>(copy->FindComponent("Mem1"));
    auto* source2 = dynamic_cast<TDataSource*>(copy->FindComponent("Source1"));
    ASSERT_TRUE(mem2 && source2);
    EXPECT_TRUE(mem2->GetActive());  // opened in Loaded, after the fields were read
    EXPECT_EQ(mem2->FieldByName("Name"), copy->FindComponent("Mem1Name"));
    EXPECT_EQ(mem2->FieldByName("Amount")->GetDisplayLabel(), "Sum");
    EXPECT_EQ(source2->GetDataSet(), mem2);
    EXPECT_EQ(source2->GetState(), dsBrowse);
    EXPECT_FALSE(source2->GetAutoEdit());
}

}  // namespace

namespace {

// Every field type has its row, in declaration order, and the questions
// asked of the table agree with one another: a type is at most one of
// text, whole number, fraction, date/time, boolean and bytes.
TEST(FieldTypeInfoTest, EveryTypeHasItsRowAndOneKindOfValue)
{
    for (int t = ftUnknown; t <= ftFMTBcd; ++t) {
        const auto type = static_cast<TFieldType>(t);
        SCOPED_TRACE(FieldTypeName(type));
        EXPECT_EQ(FieldTypeInfo(type).Type, type);
        EXPECT_FALSE(FieldTypeName(type).empty());
        const int kinds = IsTextFieldType(type) + IsWholeNumberFieldType(type) + IsFloatFieldType(type)
                        + (IsDateFieldType(type) || IsTimeFieldType(type)) + FieldTypeHas(type, fttBoolean)
                        + FieldTypeHas(type, fttBinary);
        EXPECT_LE(kinds, 1);
        // Numbers and dates keep their alignment (the large integer aside,
        // as in the VCL); text, booleans and bytes may mirror.
        if (IsTextFieldType(type) || FieldTypeHas(type, fttBoolean) || FieldTypeHas(type, fttBinary)) {
            EXPECT_FALSE(FieldTypeHas(type, fttFixedAlignment));
        } else if ((IsNumericFieldType(type) && type != ftLargeint) || IsDateFieldType(type) || IsTimeFieldType(type)) {
            EXPECT_TRUE(FieldTypeHas(type, fttFixedAlignment));
        }
    }
    EXPECT_EQ(FieldTypeInfo(static_cast<TFieldType>(200)).Type, ftUnknown);

    // The memberships the data-aware controls' type tests rely on.
    const auto members = [](bool (*test)(TFieldType)) {
        std::vector<TFieldType> found;
        for (int t = ftUnknown; t <= ftFMTBcd; ++t)
            if (test(static_cast<TFieldType>(t)))
                found.push_back(static_cast<TFieldType>(t));
        return found;
    };
    using V = std::vector<TFieldType>;
    EXPECT_EQ(members(IsIntegerFieldType), (V{ftSmallint, ftInteger, ftWord, ftLargeint}));
    EXPECT_EQ(members(IsWholeNumberFieldType), (V{ftSmallint, ftInteger, ftWord, ftAutoInc, ftLargeint}));
    EXPECT_EQ(members(IsFloatFieldType), (V{ftFloat, ftCurrency, ftBCD}));
    EXPECT_EQ(members(IsStringFieldType), (V{ftString, ftFixedChar, ftWideString}));
    EXPECT_EQ(members(IsTextFieldType), (V{ftString, ftMemo, ftFmtMemo, ftFixedChar, ftWideString, ftOraClob}));
    EXPECT_EQ(members(IsDateFieldType), (V{ftDate, ftDateTime}));
    EXPECT_EQ(members(IsTimeFieldType), (V{ftTime, ftDateTime}));
    EXPECT_EQ(members(IsDateTimeFieldType), (V{ftDateTime}));
}

}  // namespace
