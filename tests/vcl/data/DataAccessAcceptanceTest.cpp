// Data access seen from outside: what a bound control observes through a
// TFieldDataLink while the dataset opens, edits, posts, cancels, scrolls and
// closes; the editing rules of the dataset; and the field classes' text,
// null, conversion and character rules, each checked against the VCL's
// observable behaviour.
#include "vcl/data/DBCtrls.h"
#include "vcl/data/SQLiteDS.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/testing/Assertions.h"

#include "DataSetFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vcl;
using datatest::Log;
using datatest::Row;
using vcl::testing::ThrowsWithMessage;

namespace {

// ---------------------------------------------------------------- what a bound control sees

class BoundFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = datatest::MakeMemTable(root.get(), {{"Name", ftString, 10}, {"Qty", ftInteger}},
                                    {Row{"a", 1}, Row{"b", 2}});
        source = new TDataSource(root.get());
        link.reset(new TFieldDataLink());
        link->SetOnDataChange(TNotifyEvent([this](TObject*) { log.push_back("DataChange"); }));
        link->SetOnEditingChange(TNotifyEvent([this](TObject*) {
            log.push_back(link->GetEditing() ? "EditingChange(on)" : "EditingChange(off)");
        }));
        link->SetOnActiveChange(TNotifyEvent([this](TObject*) {
            log.push_back(link->GetActive() ? "ActiveChange(on)" : "ActiveChange(off)");
        }));
        link->SetOnUpdateData(TNotifyEvent([this](TObject*) {
            log.push_back("UpdateData");
            link->GetField()->SetAsString(typed);
        }));
        link->SetFieldName("Name");
        link->SetDataSource(source);
    }

    void Attach() { source->SetDataSet(ds); }

    // The control's side of typing: start editing, change the text.
    void Type(const String& text)
    {
        ASSERT_TRUE(link->Edit());
        typed = text;
        link->Modified();
    }

    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
    TDataSource* source = nullptr;
    Owned<TFieldDataLink> link;
    String typed;
    Log log;
};

TEST_F(BoundFieldTest, AttachingAndDetachingShowTheFieldBeforeReportingActivity)
{
    Attach();
    EXPECT_EQ(log, (Log{"DataChange", "ActiveChange(on)"}));
    EXPECT_EQ(link->GetField(), ds->FieldByName("Name"));
    EXPECT_FALSE(link->GetEditing());

    log.clear();
    source->SetDataSet(nullptr);
    EXPECT_EQ(log, (Log{"DataChange", "ActiveChange(off)"}));
    EXPECT_EQ(link->GetField(), nullptr);
}

TEST_F(BoundFieldTest, TypingPostingAndCancellingNotifyInTheVclOrder)
{
    Attach();
    log.clear();
    Type("zed");
    EXPECT_EQ(log, (Log{"EditingChange(on)", "DataChange"}));
    EXPECT_TRUE(link->GetModified());

    log.clear();
    ds->Post();
    // The link writes its text; it does not hear its own write.
    EXPECT_EQ(log, (Log{"UpdateData", "EditingChange(off)", "DataChange"}));
    EXPECT_FALSE(link->GetModified());
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "zed");

    Type("lost");
    log.clear();
    ds->Cancel();
    EXPECT_EQ(log, (Log{"EditingChange(off)", "DataChange"}));
    EXPECT_FALSE(link->GetModified());
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "zed");
}

TEST_F(BoundFieldTest, ScrollingPostsTheTypedTextFirst)
{
    Attach();
    Type("new");
    log.clear();
    ds->Next();
    EXPECT_EQ(log, (Log{"UpdateData", "EditingChange(off)", "DataChange", "DataChange"}));
    ds->First();
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "new");
}

TEST_F(BoundFieldTest, ClosingWhileEditingDropsTheTextAndTurnsInactive)
{
    Attach();
    Type("gone");
    log.clear();
    ds->Close();
    EXPECT_EQ(log, (Log{"EditingChange(off)", "DataChange", "ActiveChange(off)"}));
    EXPECT_FALSE(link->GetEditing());
    ds->Open();
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "a");
}

TEST_F(BoundFieldTest, ModifiedIsClearedOnlyWhereTheVclClearsIt)
{
    Attach();
    const struct {
        const char* Action;
        std::function<void()> Run;
        bool StillModified;
    } cases[] = {
        {"Edit while editing", [this] { link->Edit(); }, true},
        {"read-only change", [this] { link->SetReadOnly(true); link->SetReadOnly(false); }, true},
        {"write to another field", [this] { ds->FieldByName("Qty")->SetAsInteger(5); }, true},
        {"Reset", [this] { link->Reset(); }, false},
        {"write to the field", [this] { ds->FieldByName("Name")->SetAsString("p"); }, false},
        {"UpdateRecord", [this] { ds->UpdateRecord(); }, false},
        {"Cancel", [this] { ds->Cancel(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        Type("x");
        c.Run();
        EXPECT_EQ(link->GetModified(), c.StillModified);
    }
}

TEST_F(BoundFieldTest, AnUnboundLinkForgetsItsChangeWithoutWriting)
{
    Attach();
    link->SetFieldName("");
    ds->Edit();
    link->Modified();
    log.clear();
    ds->UpdateRecord();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(link->GetModified());
}

TEST_F(BoundFieldTest, EditReportsFalseWhereTheFieldCannotChange)
{
    Attach();
    const struct {
        const char* Why;
        std::function<void(bool)> Block;
    } blockers[] = {
        {"AutoEdit off", [this](bool on) { source->SetAutoEdit(!on); }},
        {"read-only field", [this](bool on) { ds->FieldByName("Name")->SetReadOnly(on); }},
        {"read-only dataset", [this](bool on) { ds->SetReadOnly(on); }},
    };
    for (const auto& b : blockers) {
        SCOPED_TRACE(b.Why);
        b.Block(true);
        EXPECT_FALSE(link->Edit());
        EXPECT_EQ(ds->GetState(), dsBrowse);
        b.Block(false);
    }
}

TEST_F(BoundFieldTest, DisabledControlsHearNothingAndRefreshOnceWhenEnabled)
{
    Attach();
    ds->DisableControls();
    ds->DisableControls();
    log.clear();
    ds->Next();
    ds->Edit();
    ds->FieldByName("Name")->SetAsString("q");
    link->Modified();
    ds->Post();  // no deUpdateRecord: the link's text is not pulled
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "q");
    ds->EnableControls();
    EXPECT_TRUE(log.empty());
    ds->EnableControls();
    EXPECT_EQ(log, (Log{"DataChange"}));
    log.clear();
    ds->EnableControls();  // unmatched: nothing
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(ds->ControlsDisabled());
}

TEST_F(BoundFieldTest, ClosingWhileControlsAreDisabledIsReportedAtEnable)
{
    Attach();
    ds->DisableControls();
    ds->Close();
    EXPECT_TRUE(link->GetActive());
    log.clear();
    ds->EnableControls();
    EXPECT_FALSE(link->GetActive());
    EXPECT_EQ(log, (Log{"DataChange", "ActiveChange(off)"}));
}

TEST_F(BoundFieldTest, AMissingFieldIsNamedWithTheControlOrTheDataSet)
{
    Owned<TComponent> control{new TComponent(nullptr)};
    control->SetName("DBEdit1");
    Attach();
    link->SetControl(control.get());
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { link->SetFieldName("NOPE"); },
                                                  "DBEdit1: Field 'NOPE' not found"));
    link->SetControl(nullptr);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { link->SetFieldName("Other"); },
                                                  "Table1: Field 'Other' not found"));
}

// ---------------------------------------------------------------- editing rules of the dataset

class EditingRulesTest : public ::testing::Test {
protected:
    TMemDataSet* Table(const std::vector<Row>& rows)
    {
        return datatest::MakeMemTable(root.get(), {{"Name", ftString, 10}, {"Qty", ftInteger, 0, true}}, rows);
    }

    Owned<TComponent> root{new TComponent(nullptr)};
};

TEST_F(EditingRulesTest, EditOnAnEmptyDataSetInsertsAndAnUntouchedInsertIsCancelled)
{
    TMemDataSet* ds = Table({});
    ds->Edit();
    EXPECT_EQ(ds->GetState(), dsInsert);
    EXPECT_TRUE(ds->FieldByName("Name")->GetIsNull());
    ds->CheckBrowseMode();
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(ds->GetRecordCount(), 0);
    EXPECT_TRUE(ds->GetBof() && ds->GetEof());
}

TEST_F(EditingRulesTest, ModifiedFollowsFieldWritesAndClearsOnEveryStateChange)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    ds->SetOnNewRecord(TDataSetNotifyEvent([](TDataSet* d) { d->FieldByName("Qty")->SetAsInteger(7); }));
    ds->Append();
    EXPECT_FALSE(ds->GetModified());
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 7);
    ds->FieldByName("Name")->SetAsString("b");
    EXPECT_TRUE(ds->GetModified());
    ds->Post();
    EXPECT_FALSE(ds->GetModified());
    ds->Edit();
    EXPECT_FALSE(ds->GetModified());
    ds->CheckBrowseMode();  // nothing modified: cancelled, the record stays
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(ds->GetRecordCount(), 2);
}

TEST_F(EditingRulesTest, StateErrorsCarryTheDataSetsName)
{
    TMemDataSet* ds = Table({});
    const struct {
        const char* Action;
        std::function<void()> Run;
        const char* Message;
    } cases[] = {
        {"Post in browse", [&] { ds->Post(); }, "Table1: Dataset not in edit or insert mode"},
        {"UpdateRecord in browse", [&] { ds->UpdateRecord(); }, "Table1: Dataset not in edit or insert mode"},
        {"write in browse", [&] { ds->FieldByName("Name")->SetAsString("x"); },
         "Table1: Dataset not in edit or insert mode"},
        {"Delete when empty", [&] { ds->Delete(); }, "Table1: Cannot perform this operation on an empty dataset"},
        {"FieldByName", [&] { ds->FieldByName("Amount"); }, "Table1: Field 'Amount' not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Action);
        EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>(c.Run, c.Message));
    }
    ds->Close();
    const std::function<void()> closedActions[] = {
        [&] { ds->Edit(); },   [&] { ds->Insert(); }, [&] { ds->CheckBrowseMode(); },
        [&] { ds->Delete(); }, [&] { ds->First(); },  [&] { ds->GetRecordCount(); },
    };
    for (const auto& run : closedActions)
        EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>(run,
                                                      "Table1: Cannot perform this operation on a closed dataset"));
}

TEST_F(EditingRulesTest, ReadOnlyChecksNameTheDataSetOrNotTheField)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    ds->FieldByName("Name")->SetReadOnly(true);
    ds->Edit();
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->FieldByName("Name")->SetAsString("b"); },
                                                  "Field 'Name' cannot be modified"));
    ds->Cancel();
    ds->SetReadOnly(true);
    for (const auto& run : std::vector<std::function<void()>>{[&] { ds->Edit(); }, [&] { ds->Append(); }})
        EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>(run, "Table1: Cannot modify a read-only dataset"));
}

TEST_F(EditingRulesTest, TheRequiredCheckUsesTheDisplayLabelAfterBeforePost)
{
    TMemDataSet* ds = Table({});
    ds->FieldByName("Qty")->SetDisplayLabel("Quantity");
    Log log;
    ds->SetBeforePost(TDataSetNotifyEvent([&](TDataSet*) { log.push_back("BeforePost"); }));
    ds->Append();
    ds->FieldByName("Name")->SetAsString("a");
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->Post(); }, "Field 'Quantity' must have a value"));
    EXPECT_EQ(log, (Log{"BeforePost"}));
    EXPECT_EQ(ds->GetState(), dsInsert);
}

TEST_F(EditingRulesTest, DeleteCancelsAnInsertAndTheLastDeleteLeavesBothEnds)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    ds->Insert();
    ds->Delete();
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(ds->GetRecordCount(), 1);
    ds->Delete();
    EXPECT_TRUE(ds->GetBof());
    EXPECT_TRUE(ds->GetEof());
    EXPECT_TRUE(ds->IsEmpty());
}

TEST_F(EditingRulesTest, CloseDiscardsAnEditWithoutCancelEvents)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    Log log;
    ds->SetBeforeCancel(TDataSetNotifyEvent([&](TDataSet*) { log.push_back("BeforeCancel"); }));
    ds->SetBeforePost(TDataSetNotifyEvent([&](TDataSet*) { log.push_back("BeforePost"); }));
    ds->Edit();
    ds->FieldByName("Name")->SetAsString("z");
    ds->Close();
    EXPECT_TRUE(log.empty());
    ds->Open();
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "a");
}

TEST_F(EditingRulesTest, ARaisingNewRecordHandlerUndoesTheInsert)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    ds->SetOnNewRecord(TDataSetNotifyEvent([](TDataSet*) { throw EDatabaseError("no"); }));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->Append(); }, "no"));
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(ds->GetRecordCount(), 1);
}

TEST_F(EditingRulesTest, BookmarksExistOnlyForPostedRecords)
{
    TMemDataSet* ds = Table({});
    EXPECT_EQ(ds->GetBookmark(), nullptr);
    datatest::AppendRows(ds, {Row{"a", 1}, Row{"b", 2}, Row{"c", 3}});
    ds->Insert();
    EXPECT_EQ(ds->GetBookmark(), nullptr);
    ds->Cancel();
    ds->Next();
    TBookmark b = ds->GetBookmark();
    ds->GotoBookmark(nullptr);
    ds->FreeBookmark(nullptr);
    EXPECT_EQ(ds->CompareBookmarks(nullptr, nullptr), 0);
    ds->First();
    TBookmark first = ds->GetBookmark();
    EXPECT_EQ(ds->CompareBookmarks(first, b), -1);
    EXPECT_EQ(ds->CompareBookmarks(b, first), 1);
    ds->GotoBookmark(b);
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "b");
    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(b));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->GotoBookmark(b); }, "Table1: Record not found"));
    ds->FreeBookmark(b);
    ds->FreeBookmark(first);
}

TEST_F(EditingRulesTest, FindRoutinesSearchWithTheFilterFromTheCurrentRecord)
{
    TMemDataSet* ds = Table({Row{"a", 1}, Row{"b", 2}, Row{"c", 3}, Row{"d", 4}});
    ds->SetOnFilterRecord(
        TFilterRecordEvent([](TDataSet* d, bool& accept) { accept = d->FieldByName("Qty")->GetAsInteger() % 2 == 0; }));
    EXPECT_FALSE(ds->GetFound());
    EXPECT_EQ(ds->GetRecordCount(), 4);  // Filtered is off
    const struct {
        const char* Call;
        std::function<bool()> Find;
        bool Found;
        const char* Current;
    } steps[] = {
        {"FindFirst", [&] { return ds->FindFirst(); }, true, "b"},
        {"FindNext", [&] { return ds->FindNext(); }, true, "d"},
        {"FindNext at the end", [&] { return ds->FindNext(); }, false, "d"},
        {"FindPrior", [&] { return ds->FindPrior(); }, true, "b"},
        {"FindPrior at the start", [&] { return ds->FindPrior(); }, false, "b"},
        {"FindLast", [&] { return ds->FindLast(); }, true, "d"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Call);
        EXPECT_EQ(s.Find(), s.Found);
        EXPECT_EQ(ds->GetFound(), s.Found);
        EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), s.Current);
    }
    // A pending edit is posted before the search.
    ds->Edit();
    ds->FieldByName("Name")->SetAsString("D");
    ds->FindFirst();
    ds->Last();
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "D");
}

TEST_F(EditingRulesTest, LocateMatchesTextByOptionsAndOthersByValue)
{
    TMemDataSet* ds = Table({Row{"Apple", 1}, Row{"apricot", 2}, Row{"none", 3}});
    ds->Last();
    ds->Edit();
    ds->FieldByName("Name")->Clear();
    ds->Post();
    ds->First();
    const struct {
        const char* Key;
        Variant Value;
        TLocateOptions Options;
        bool Found;
        int32_t RecNo;
    } cases[] = {
        {"Name", Variant("apple"), {}, false, 1},
        {"Name", Variant("apple"), {loCaseInsensitive}, true, 1},
        {"Name", Variant("apr"), {loPartialKey}, true, 2},
        {"Name", Variant("AP"), {loPartialKey}, false, 2},
        {"name", Variant("AP"), {loPartialKey, loCaseInsensitive}, true, 1},
        {"Qty", Variant("2"), {}, true, 2},
        {"Name", Variant::Null(), {}, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(ds->Locate(c.Key, c.Value, c.Options), c.Found);
        EXPECT_EQ(ds->GetRecNo(), c.RecNo);
    }
}

// ---------------------------------------------------------------- field rules

class FieldRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = datatest::MakeMemTable(root.get(),
                                    {{"Name", ftString, 4},
                                     {"Qty", ftInteger},
                                     {"Small", ftSmallint},
                                     {"Count", ftWord},
                                     {"Amount", ftFloat},
                                     {"Price", ftCurrency},
                                     {"Exact", ftBCD, 2},
                                     {"Flag", ftBoolean},
                                     {"Day", ftDate},
                                     {"At", ftTime},
                                     {"Stamp", ftDateTime},
                                     {"Notes", ftMemo}},
                                    {Row{}});
        ds->Edit();
    }

    TField* F(const char* name) { return ds->FieldByName(name); }
    TNumericField* N(const char* name) { return dynamic_cast<TNumericField*>(F(name)); }

    LocaleGuard locale{"en-US"};
    Owned<TComponent> root{new TComponent(nullptr)};
    TMemDataSet* ds = nullptr;
};

TEST_F(FieldRulesTest, NullReadsGiveEmptyZeroOrFalseAndStringNumbersRaise)
{
    for (const char* name : {"Name", "Qty", "Amount", "Price", "Exact", "Flag", "Day", "Stamp", "Notes"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(F(name)->GetIsNull());
        EXPECT_EQ(F(name)->GetAsString(), "");
        EXPECT_TRUE(F(name)->GetAsVariant().IsNull());
    }
    for (const char* name : {"Qty", "Amount", "Price", "Exact"}) {
        EXPECT_EQ(F(name)->GetAsInteger(), 0) << name;
        EXPECT_EQ(F(name)->GetAsFloat(), 0.0) << name;
    }
    EXPECT_EQ(F("Day")->GetAsDateTime(), 0.0);
    EXPECT_EQ(F("Stamp")->GetAsFloat(), 0.0);
    EXPECT_FALSE(F("Flag")->GetAsBoolean());
    EXPECT_FALSE(F("Name")->GetAsBoolean());
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F("Name")->GetAsInteger(); },
                                                 "'' is not a valid integer value"));
    EXPECT_THROW(F("Name")->GetAsFloat(), EConvertError);
    EXPECT_THROW(F("Name")->GetAsDateTime(), EConvertError);
    EXPECT_EQ(F("Notes")->GetText(), "(Memo)");
}

TEST_F(FieldRulesTest, UnsupportedAccessorsNameTheFieldAndTheType)
{
    const struct {
        const char* Field;
        std::function<void(TField*)> Read;
        const char* Type;
    } cases[] = {
        {"Qty", [](TField* f) { f->GetAsBoolean(); }, "Boolean"},
        {"Qty", [](TField* f) { f->GetAsDateTime(); }, "DateTime"},
        {"Amount", [](TField* f) { f->GetAsBoolean(); }, "Boolean"},
        {"Flag", [](TField* f) { f->GetAsInteger(); }, "Integer"},
        {"Flag", [](TField* f) { f->GetAsFloat(); }, "Float"},
        {"Day", [](TField* f) { f->GetAsInteger(); }, "Integer"},
        {"Notes", [](TField* f) { f->GetAsInteger(); }, "Integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.Field) + " as " + c.Type);
        EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { c.Read(F(c.Field)); },
                                                      "Cannot access field '" + String(c.Field) + "' as type " + c.Type));
    }
}

TEST_F(FieldRulesTest, TextAndDisplayTextFollowTheClassAndItsFormats)
{
    F("Qty")->SetAsInteger(1234);
    F("Amount")->SetAsFloat(1234.5);
    F("Price")->SetAsFloat(1234.5);
    F("Exact")->SetAsFloat(1234.5);
    F("Stamp")->SetAsDateTime(EncodeDate(2024, 3, 5));
    F("Day")->SetAsDateTime(EncodeDate(2024, 3, 5));
    F("Notes")->SetAsString("hello");
    const struct {
        const char* Field;
        const char* DisplayFormat;
        const char* EditFormat;
        const char* Display;
        const char* Edit;
    } cases[] = {
        {"Qty", "", "", "1234", "1234"},
        {"Qty", "#,##0", "", "1,234", "1,234"},
        {"Qty", "#,##0", "0", "1,234", "1234"},
        {"Amount", "", "", "1234.5", "1234.5"},
        {"Amount", "0.00", "", "1234.50", "1234.50"},
        {"Price", "", "", "$1,234.50", "1234.50"},
        {"Price", "#,##0.0", "", "1,234.5", "1,234.5"},
        {"Price", "", "0.000", "$1,234.50", "1234.500"},
        {"Exact", "", "", "1234.5", "1234.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.Field) + " '" + c.DisplayFormat + "' '" + c.EditFormat + "'");
        N(c.Field)->SetDisplayFormat(c.DisplayFormat);
        N(c.Field)->SetEditFormat(c.EditFormat);
        EXPECT_EQ(F(c.Field)->GetDisplayText(), c.Display);
        EXPECT_EQ(F(c.Field)->GetText(), c.Edit);
    }
    EXPECT_EQ(F("Price")->GetAsString(), "1234.5");
    EXPECT_EQ(F("Stamp")->GetText(), "3/5/2024");
    F("Stamp")->SetAsDateTime(EncodeDate(2024, 3, 5) + EncodeTime(14, 5, 0, 0));
    EXPECT_EQ(F("Stamp")->GetText(), "3/5/2024 2:05:00 PM");
    auto* day = dynamic_cast<TDateTimeField*>(F("Day"));
    day->SetDisplayFormat("yyyy-mm-dd");
    EXPECT_EQ(day->GetDisplayText(), "2024-03-05");
    EXPECT_EQ(day->GetText(), "3/5/2024");
    EXPECT_EQ(F("Notes")->GetDisplayText(), "(MEMO)");
}

TEST_F(FieldRulesTest, FloatPrecisionIsClampedAndShapesTheGeneralFormat)
{
    auto* amount = dynamic_cast<TFloatField*>(F("Amount"));
    EXPECT_EQ(amount->GetPrecision(), 15);
    amount->SetAsFloat(1.0 / 3.0);
    EXPECT_EQ(amount->GetDisplayText(), "0.333333333333333");
    amount->SetPrecision(1);
    EXPECT_EQ(amount->GetPrecision(), 2);
    EXPECT_EQ(amount->GetDisplayText(), "0.33");
    EXPECT_EQ(amount->GetAsString(), "0.333333333333333");
    amount->SetPrecision(40);
    EXPECT_EQ(amount->GetPrecision(), 15);
}

TEST_F(FieldRulesTest, BooleanTextsFollowDisplayValuesAndParseByPrefix)
{
    auto* flag = dynamic_cast<TBooleanField*>(F("Flag"));
    const struct {
        const char* DisplayValues;
        const char* Input;
        int Expected;  // 0 False, 1 True, -1 null
        const char* Shown;
    } cases[] = {
        {"", "t", 1, "True"},
        {"", "FA", 0, "False"},
        {"", "false", 0, "False"},
        {"", "", -1, ""},
        {"Yes;No", "n", 0, "No"},
        {"Yes;No", "YE", 1, "Yes"},
        {"Yes;No", "", -1, ""},
        {";Fail", "", 1, ""},
        {"On", "", 0, ""},
        {"Yes;Yet", "ye", 0, "Yet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String("'") + c.DisplayValues + "' <- '" + c.Input + "'");
        flag->SetDisplayValues(c.DisplayValues);
        flag->SetAsString(c.Input);
        EXPECT_EQ(flag->GetIsNull(), c.Expected < 0);
        if (c.Expected >= 0)
            EXPECT_EQ(flag->GetAsBoolean(), c.Expected == 1);
        EXPECT_EQ(flag->GetAsString(), c.Shown);
        EXPECT_EQ(flag->GetDisplayText(), c.Shown);
    }
    flag->SetDisplayValues("Yes;No");
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { flag->SetAsString("maybe"); },
                                                  "'maybe' is not a valid boolean value for field 'Flag'"));
}

TEST_F(FieldRulesTest, BadTextRaisesTheClassesMessage)
{
    const struct {
        const char* Field;
        const char* Input;
        const char* Message;
        bool Convert;  // EConvertError rather than EDatabaseError
    } cases[] = {
        {"Qty", "12a", "'12a' is not a valid integer value for field 'Qty'", false},
        {"Qty", "12 ", "'12 ' is not a valid integer value for field 'Qty'", false},
        {"Qty", "1.5", "'1.5' is not a valid integer value for field 'Qty'", false},
        {"Amount", "1,5", "'1,5' is not a valid floating point value for field 'Amount'", false},
        {"Price", "$3", "'$3' is not a valid floating point value for field 'Price'", false},
        {"Exact", "1.2.3", "'1.2.3' is not a valid floating point value for field 'Exact'", false},
        {"Small", "70000", "70000 is not a valid value for field 'Small'. The allowed range is -32768 to 32767",
         false},
        {"Count", "-1", "-1 is not a valid value for field 'Count'. The allowed range is 0 to 65535", false},
        {"Day", "13/45/2024", "'13/45/2024' is not a valid date", true},
        {"At", "25:00", "'25:00' is not a valid time", true},
        {"Stamp", "later", "'later' is not a valid date and time", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.Field) + " <- " + c.Input);
        if (c.Convert)
            EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F(c.Field)->SetAsString(c.Input); }, c.Message));
        else
            EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F(c.Field)->SetAsString(c.Input); }, c.Message));
        EXPECT_TRUE(F(c.Field)->GetIsNull());
    }
}

TEST_F(FieldRulesTest, GoodTextIsStoredByTheClassesRules)
{
    const struct {
        const char* Field;
        const char* Input;
        const char* Stored;  // AsString afterwards
    } cases[] = {
        {"Name", "abcdef", "abcd"},
        {"Qty", " 12", "12"},
        {"Qty", "$1F", "31"},
        {"Qty", "-7", "-7"},
        {"Amount", " 1.5 ", "1.5"},
        {"Amount", "2E3", "2000"},
        {"Exact", "1.235", "1.24"},
        {"Exact", "1.245", "1.24"},
        {"Qty", "", ""},
        {"Name", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.Field) + " <- '" + c.Input + "'");
        F(c.Field)->SetAsString(c.Input);
        EXPECT_EQ(F(c.Field)->GetAsString(), c.Stored);
        EXPECT_EQ(F(c.Field)->GetIsNull(), String(c.Stored).empty());
    }
}

TEST_F(FieldRulesTest, NumericAndDateWritesConvertByTheClassesRules)
{
    const struct {
        double Written;
        int32_t Stored;
    } rounding[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}};
    for (const auto& r : rounding) {
        F("Qty")->SetAsFloat(r.Written);
        EXPECT_EQ(F("Qty")->GetAsInteger(), r.Stored) << r.Written;
        F("Amount")->SetAsFloat(r.Written);
        EXPECT_EQ(F("Amount")->GetAsInteger(), r.Stored) << r.Written;
    }
    F("Day")->SetAsDateTime(45000.75);
    EXPECT_EQ(F("Day")->GetAsDateTime(), 45000.0);
    F("At")->SetAsDateTime(45000.75);
    EXPECT_DOUBLE_EQ(F("At")->GetAsDateTime(), 0.75);
    F("Name")->SetAsBoolean(true);
    EXPECT_EQ(F("Name")->GetAsString(), "T");
    F("Name")->SetAsString("yes");
    EXPECT_TRUE(F("Name")->GetAsBoolean());
    F("Qty")->SetAsVariant(Variant::Null());
    EXPECT_TRUE(F("Qty")->GetIsNull());
}

TEST_F(FieldRulesTest, RangesApplyOnceMinOrMaxIsSet)
{
    auto* qty = dynamic_cast<TIntegerField*>(F("Qty"));
    qty->SetMaxValue(10);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { qty->SetAsInteger(11); },
                                                  "11 is not a valid value for field 'Qty'. The allowed range is 0 to 10"));
    auto* amount = dynamic_cast<TFloatField*>(F("Amount"));
    amount->SetAsFloat(-1e300);
    amount->SetMinValue(1.5);
    amount->SetMaxValue(2.5);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { amount->SetAsFloat(3); },
                                                  "3 is not a valid value for field 'Amount'. The allowed range is 1.5 to 2.5"));
}

TEST_F(FieldRulesTest, ValidCharsDependOnTheClass)
{
    const struct {
        const char* Field;
        const char* Accepted;
        const char* Refused;
    } cases[] = {
        {"Qty", "+-0123456789", ".eE,$ a\b"},
        {"Small", "+-09", ".e"},
        {"Amount", "+-09eE.", ",$ \b"},
        {"Price", "+-09eE.", ",$ "},
        {"Exact", "+-09.", "eE,$"},
        {"Name", "a .,$\b\x01\xff", ""},
        {"Flag", "x", ""},
        {"Day", "x/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Field);
        for (const char* p = c.Accepted; *p; ++p)
            EXPECT_TRUE(F(c.Field)->IsValidChar(*p)) << static_cast<int>(static_cast<unsigned char>(*p));
        for (const char* p = c.Refused; *p; ++p)
            EXPECT_FALSE(F(c.Field)->IsValidChar(*p)) << static_cast<int>(static_cast<unsigned char>(*p));
    }
}

TEST_F(FieldRulesTest, TheFieldsOwnChangeEventComesAfterTheLinks)
{
    Log log;
    auto* source = new TDataSource(root.get());
    source->SetDataSet(ds);
    source->SetOnDataChange(TDataChangeEvent([&](TObject*, TField* f) {
        if (f)
            log.push_back("source:" + f->GetFieldName());
    }));
    F("Qty")->SetOnValidate(TFieldNotifyEvent([&](TField* f) { log.push_back("validate:" + f->GetAsString()); }));
    F("Qty")->SetOnChange(TFieldNotifyEvent([&](TField*) { log.push_back("change"); }));
    F("Qty")->SetAsInteger(4);
    EXPECT_EQ(log, (Log{"validate:4", "source:Qty", "change"}));
}

// ---------------------------------------------------------------- stored by SQLite

TEST(SQLiteAcceptanceTest, NotNullColumnsAreRequiredAndPostsReachTheFile)
{
    Owned<TComponent> root{new TComponent(nullptr)};
    auto* ds = new TSQLiteDataSet(root.get());
    ds->SetName("People");
    ds->SetDatabaseName(":memory:");
    ds->ExecSQL("CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(10) NOT NULL, paid MONEY)");
    ds->SetTableName("people");
    ds->Open();
    EXPECT_TRUE(ds->FieldByName("name")->GetRequired());
    EXPECT_FALSE(ds->FieldByName("id")->GetRequired());
    EXPECT_NE(dynamic_cast<TCurrencyField*>(ds->FieldByName("paid")), nullptr);
    ds->Edit();  // empty: inserts
    EXPECT_EQ(ds->GetState(), dsInsert);
    ds->FieldByName("paid")->SetAsString("2.5");
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->Post(); }, "Field 'name' must have a value"));
    ds->FieldByName("name")->SetAsString("Ann");
    ds->Post();
    ds->Close();
    ds->Open();
    EXPECT_EQ(ds->GetRecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("name")->GetAsString(), "Ann");
    EXPECT_EQ(ds->FieldByName("paid")->GetDisplayText(), "$2.50");
}

// ---------------------------------------------------------------- more edges

TEST_F(BoundFieldTest, EditOnAnEmptyDataSetMakesTheLinkEditAnInsert)
{
    ds->EmptyDataSet();
    Attach();
    EXPECT_TRUE(link->Edit());
    EXPECT_EQ(ds->GetState(), dsInsert);
    EXPECT_TRUE(link->GetEditing());
    ds->Cancel();
    EXPECT_FALSE(link->GetEditing());
}

TEST_F(BoundFieldTest, LayoutChangesAndRenamesRebindAndShowTheFieldAgain)
{
    Attach();
    log.clear();
    ds->FieldByName("Name")->SetDisplayLabel("Label");
    EXPECT_EQ(log, (Log{"DataChange"}));
    log.clear();
    link->SetFieldName("Qty");
    EXPECT_EQ(link->GetField(), ds->FieldByName("Qty"));
    EXPECT_EQ(log, (Log{"DataChange"}));
    log.clear();
    link->SetFieldName("Qty");
    EXPECT_TRUE(log.empty());
    source->SetEnabled(false);
    EXPECT_FALSE(link->GetActive());
    EXPECT_EQ(link->GetField(), nullptr);
}

TEST_F(EditingRulesTest, NavigationReportsTheEndsAndTheDistanceMoved)
{
    TMemDataSet* ds = Table({Row{"a", 1}, Row{"b", 2}, Row{"c", 3}});
    EXPECT_EQ(ds->MoveBy(1), 1);
    EXPECT_FALSE(ds->GetEof());
    EXPECT_EQ(ds->MoveBy(5), 1);  // runs off the end
    EXPECT_TRUE(ds->GetEof());
    EXPECT_EQ(ds->MoveBy(1), 0);
    EXPECT_TRUE(ds->GetEof());
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "c");
    EXPECT_EQ(ds->MoveBy(-5), -2);
    ds->Prior();
    EXPECT_TRUE(ds->GetBof());
    EXPECT_FALSE(ds->GetEof());
    EXPECT_EQ(ds->GetRecNo(), 1);
    ds->Last();
    EXPECT_TRUE(ds->GetEof());
    EXPECT_FALSE(ds->GetBof());
}

TEST_F(EditingRulesTest, CancellingAnInsertReturnsToThePreviousRecord)
{
    TMemDataSet* ds = Table({Row{"a", 1}, Row{"b", 2}, Row{"c", 3}});
    ds->Next();
    ds->Insert();
    EXPECT_EQ(ds->GetRecNo(), -1);
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "b");
    ds->Insert();
    ds->SetFields({"x", 9});
    ds->Post();
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "x");
    EXPECT_EQ(ds->GetRecNo(), 2);
    ds->Append();
    ds->SetFields({"y", 8});
    ds->Append();  // posts the first append
    ds->Cancel();
    ds->Last();
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "y");
    EXPECT_EQ(ds->GetRecordCount(), 5);
}

TEST_F(EditingRulesTest, AbortInBeforeEditLeavesTheDataSetBrowsing)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    ds->SetBeforeEdit(TDataSetNotifyEvent([](TDataSet*) { Abort(); }));
    EXPECT_THROW(ds->Edit(), EAbort);
    EXPECT_EQ(ds->GetState(), dsBrowse);
}

TEST_F(EditingRulesTest, AFilteredDataSetCountsAndVisitsOnlyAcceptedRecords)
{
    TMemDataSet* ds = Table({Row{"a", 1}, Row{"b", 2}, Row{"c", 3}, Row{"d", 4}});
    ds->Last();
    ds->SetOnFilterRecord(
        TFilterRecordEvent([](TDataSet* d, bool& accept) { accept = d->FieldByName("Qty")->GetAsInteger() > 1; }));
    ds->SetFiltered(true);
    EXPECT_EQ(ds->GetRecordCount(), 3);
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "b");
    EXPECT_EQ(ds->GetRecNo(), 1);
    String seen;
    for (ds->First(); !ds->GetEof(); ds->Next())
        seen += ds->FieldByName("Name")->GetAsString();
    EXPECT_EQ(seen, "bcd");
}

TEST_F(EditingRulesTest, FieldChecksOutsideADataSetAndWhileOpen)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->FieldByName("Name")->SetSize(30); },
                                                  "Table1: Cannot perform this operation on an open dataset"));
    auto* loose = new TIntegerField(root.get());
    loose->SetFieldName("Loose");
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { loose->SetAsInteger(1); }, "Field 'Loose' has no dataset"));
    ds->Close();
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->FieldByName("Name"); }, "Table1: Field 'Name' not found"));
}

TEST_F(FieldRulesTest, NumbersAndDatesKeepTheirTextRulesWhenNullOrNegative)
{
    N("Qty")->SetDisplayFormat("#,##0");
    EXPECT_EQ(F("Qty")->GetDisplayText(), "");
    EXPECT_EQ(F("Price")->GetDisplayText(), "");
    F("Price")->SetAsFloat(-1234.5);
    EXPECT_EQ(F("Price")->GetDisplayText(), "($1,234.50)");
    EXPECT_EQ(F("Price")->GetText(), "-1234.50");
    F("At")->SetAsDateTime(EncodeTime(14, 5, 0, 0));
    EXPECT_EQ(F("At")->GetText(), "2:05:00 PM");
    auto* stamp = dynamic_cast<TDateTimeField*>(F("Stamp"));
    stamp->SetDisplayFormat("yyyy");
    stamp->SetAsDateTime(EncodeDate(2024, 3, 5) + 0.5);
    EXPECT_EQ(stamp->GetAsString(), "3/5/2024 12:00:00 PM");
    EXPECT_EQ(stamp->GetDisplayText(), "2024");
    EXPECT_EQ(F("Price")->GetAsVariant().Type(), varDouble);
    F("Exact")->SetAsFloat(1.5);
    EXPECT_EQ(F("Exact")->GetAsVariant().Type(), varCurrency);
    F("Name")->SetAsString("12");
    EXPECT_EQ(F("Name")->GetAsInteger(), 12);
}

TEST_F(FieldRulesTest, DecimalSeparatorIsTakenWhenTheFieldIsMade)
{
    DecimalSeparator = ',';
    EXPECT_TRUE(F("Amount")->IsValidChar('.'));
    EXPECT_FALSE(F("Amount")->IsValidChar(','));
    ds->Close();
    ds->Open();  // fresh default fields
    EXPECT_TRUE(F("Amount")->IsValidChar(','));
    EXPECT_TRUE(F("Exact")->IsValidChar(','));
    EXPECT_FALSE(F("Amount")->IsValidChar('.'));
}

TEST_F(BoundFieldTest, ChangesMadeWhileDisabledArriveAsOneStateAndOneDataChange)
{
    Attach();
    ds->DisableControls();
    ds->Edit();
    log.clear();
    ds->EnableControls();
    EXPECT_EQ(log, (Log{"EditingChange(on)", "DataChange"}));

    // Reopened while disabled: the link re-binds to the new field objects.
    ds->Cancel();
    ds->DisableControls();
    ds->Close();
    ds->Open();
    ds->EnableControls();
    EXPECT_EQ(link->GetField(), ds->FieldByName("Name"));
    EXPECT_EQ(link->GetField()->GetAsString(), "a");
}

TEST_F(FieldRulesTest, StringFieldsConvertTheirTextWithSysUtilsMessages)
{
    F("Name")->SetAsString("abc");
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F("Name")->GetAsInteger(); },
                                                 "'abc' is not a valid integer value"));
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F("Name")->GetAsFloat(); },
                                                 "'abc' is not a valid floating point value"));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Qty")->SetAsString("2147483648"); },
                                                  "'2147483648' is not a valid integer value for field 'Qty'"));
    F("Qty")->SetAsString("-2147483648");
    EXPECT_EQ(F("Qty")->GetAsInteger(), INT32_MIN);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Small")->SetAsFloat(70000.4); },
                                                  "70000 is not a valid value for field 'Small'. The allowed range is -32768 to 32767"));
}

TEST(SQLiteAcceptanceTest, ValuesOfEveryKindSurviveTheFile)
{
    LocaleGuard locale{"en-US"};
    Owned<TComponent> root{new TComponent(nullptr)};
    auto* ds = new TSQLiteDataSet(root.get());
    ds->SetDatabaseName(":memory:");
    ds->ExecSQL("CREATE TABLE t (id INTEGER PRIMARY KEY, d DATE, tm TIME, ts DATETIME, b BOOL, n NUMERIC(10,2),"
                " f REAL, s VARCHAR(5), m TEXT)");
    ds->SetTableName("t");
    ds->Open();
    const struct {
        const char* Field;
        TFieldType Type;
        const char* Text;
    } values[] = {
        {"d", ftDate, "3/5/2024"},
        {"tm", ftTime, "2:05:07 PM"},
        {"ts", ftDateTime, "3/5/2024 2:05:07 PM"},
        {"b", ftBoolean, "True"},
        {"n", ftBCD, "12.35"},
        {"f", ftFloat, "0.1"},
        {"s", ftString, "abcde"},
    };
    ds->Append();
    for (const auto& v : values) {
        SCOPED_TRACE(v.Field);
        EXPECT_EQ(ds->FieldByName(v.Field)->GetDataType(), v.Type);
        ds->FieldByName(v.Field)->SetAsString(v.Text);
    }
    ds->FieldByName("m")->SetAsString("line1\r\nline2");
    ds->Post();
    ds->Close();
    ds->Open();
    for (const auto& v : values)
        EXPECT_EQ(ds->FieldByName(v.Field)->GetAsString(), v.Text) << v.Field;
    EXPECT_EQ(ds->FieldByName("m")->GetAsString(), "line1\r\nline2");
    EXPECT_EQ(ds->FieldByName("m")->GetDataType(), ftMemo);
}

TEST_F(BoundFieldTest, ReenablingTheSourceReportsTheStateThenTheData)
{
    Attach();
    source->SetOnStateChange(TNotifyEvent([this](TObject*) { log.push_back("OnStateChange"); }));
    source->SetOnDataChange(TDataChangeEvent([this](TObject*, TField*) { log.push_back("OnDataChange"); }));
    source->SetEnabled(false);
    log.clear();
    ds->Next();  // not heard while the source is off
    EXPECT_TRUE(log.empty());
    source->SetEnabled(true);
    EXPECT_EQ(log, (Log{"DataChange", "ActiveChange(on)", "OnStateChange", "OnDataChange"}));
    EXPECT_EQ(link->GetField()->GetAsString(), "b");
}

TEST_F(EditingRulesTest, EditWithEveryRecordFilteredOutInserts)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    ds->SetOnFilterRecord(TFilterRecordEvent([](TDataSet*, bool& accept) { accept = false; }));
    ds->SetFiltered(true);
    EXPECT_TRUE(ds->IsEmpty());
    ds->Edit();
    EXPECT_EQ(ds->GetState(), dsInsert);
}

TEST_F(FieldRulesTest, TextHandlersReceiveWhichTextIsWanted)
{
    F("Qty")->SetOnGetText(TFieldGetTextEvent([](TField* f, String& text, bool display) {
        text = (display ? "show " : "edit ") + f->GetAsString();
    }));
    F("Qty")->SetOnSetText(TFieldSetTextEvent([](TField* f, const String& text) { f->SetAsString(text + "0"); }));
    F("Qty")->SetText("4");
    EXPECT_EQ(F("Qty")->GetAsInteger(), 40);
    EXPECT_EQ(F("Qty")->GetText(), "edit 40");
    EXPECT_EQ(F("Qty")->GetDisplayText(), "show 40");
    EXPECT_EQ(F("Qty")->GetAsString(), "40");
}

TEST_F(FieldRulesTest, CurrencyFlagOnFloatAndBcdFieldsSwitchesTheTexts)
{
    auto* amount = dynamic_cast<TFloatField*>(F("Amount"));
    auto* exact = dynamic_cast<TBCDField*>(F("Exact"));
    EXPECT_FALSE(amount->GetCurrency());
    EXPECT_FALSE(exact->GetCurrency());
    EXPECT_TRUE(dynamic_cast<TFloatField*>(F("Price"))->GetCurrency());
    amount->SetCurrency(true);
    exact->SetCurrency(true);
    amount->SetAsFloat(1234.5);
    exact->SetAsFloat(1234.5);
    for (TField* f : {static_cast<TField*>(amount), static_cast<TField*>(exact)}) {
        SCOPED_TRACE(f->GetFieldName());
        EXPECT_EQ(f->GetDisplayText(), "$1,234.50");
        EXPECT_EQ(f->GetText(), "1234.50");
        EXPECT_EQ(f->GetAsString(), "1234.5");
    }
}

TEST_F(BoundFieldTest, AnInactiveLinkLooksNoFieldUp)
{
    link->SetFieldName("Missing");
    EXPECT_EQ(link->GetField(), nullptr);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { Attach(); }, "Table1: Field 'Missing' not found"));
}

TEST_F(EditingRulesTest, BookmarkStringsAreEmptyWithoutARecordAndMoveOtherwise)
{
    TMemDataSet* ds = Table({});
    EXPECT_EQ(ds->GetBookmarkStr(), "");
    datatest::AppendRows(ds, {Row{"a", 1}, Row{"b", 2}});
    ds->Last();
    const TBookmarkStr last = ds->GetBookmarkStr();
    EXPECT_NE(last, "");
    ds->First();
    ds->SetBookmarkStr(last);
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "b");
}

TEST_F(FieldRulesTest, AMemoRefusesToTakeWhatIsNotTextOrAField)
{
    Owned<TComponent> other{new TComponent(nullptr)};
    EXPECT_TRUE(ThrowsWithMessage<EConvertError>([&] { F("Notes")->Assign(other.get()); },
                                                 "Cannot assign a TComponent to a TMemoField"));
    F("Notes")->SetAsString("x");
    F("Notes")->Assign(nullptr);
    EXPECT_TRUE(F("Notes")->GetIsNull());
    F("Name")->SetAsString("abc");
    F("Notes")->Assign(F("Name"));
    EXPECT_EQ(F("Notes")->GetAsString(), "abc");
}

TEST_F(FieldRulesTest, RangeMessagesPrintTheBoundsInGeneralFormat)
{
    auto* amount = dynamic_cast<TFloatField*>(F("Amount"));
    amount->SetMinValue(0.1);
    amount->SetMaxValue(1e20);
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { amount->SetAsFloat(0.05); },
                                                  "0.05 is not a valid value for field 'Amount'. The allowed range is 0.1 to 1E20"));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Qty")->SetAsString("1e400"); },
                                                  "'1e400' is not a valid integer value for field 'Qty'"));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { F("Price")->SetAsString("1e400"); },
                                                  "'1e400' is not a valid floating point value for field 'Price'"));
}

TEST_F(FieldRulesTest, DayZeroIsAValueNotANull)
{
    F("Stamp")->SetAsDateTime(0);
    F("At")->SetAsDateTime(0);
    EXPECT_FALSE(F("Stamp")->GetIsNull());
    EXPECT_EQ(F("Stamp")->GetText(), "12/30/1899");
    EXPECT_EQ(F("At")->GetText(), "12:00:00 AM");
}

TEST_F(EditingRulesTest, DeletingAnEditedRecordDropsTheEdit)
{
    TMemDataSet* ds = Table({Row{"a", 1}, Row{"b", 2}});
    ds->Edit();
    ds->FieldByName("Name")->SetAsString("z");
    ds->Delete();
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(ds->GetRecordCount(), 1);
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "b");
}

TEST_F(EditingRulesTest, FreeingADefaultFieldOfAnOpenDataSetClosesIt)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    ds->FieldByName("Qty")->Free();
    EXPECT_FALSE(ds->GetActive());
    EXPECT_EQ(ds->GetFieldCount(), 0);
    ds->Open();
    EXPECT_EQ(ds->FieldByName("Qty")->GetAsInteger(), 1);
}

TEST_F(BoundFieldTest, TheLinkLetsGoOfAFieldOrDataSetThatDies)
{
    Attach();
    Type("x");
    ds->FieldByName("Name")->Free();
    EXPECT_FALSE(link->GetActive());
    EXPECT_EQ(link->GetField(), nullptr);
    ds->Open();
    EXPECT_EQ(link->GetField(), ds->FieldByName("Name"));
    Type("y");
    ds->DisableControls();
    log.clear();
    ds->Free();
    EXPECT_EQ(source->GetDataSet(), nullptr);
    EXPECT_FALSE(link->GetActive());
    EXPECT_EQ(link->GetField(), nullptr);
    EXPECT_EQ(log, (Log{"EditingChange(off)", "DataChange", "ActiveChange(off)"}));
}

TEST_F(BoundFieldTest, TypingIntoAnEmptyTableBecomesARecordWhenTheCursorMoves)
{
    ds->EmptyDataSet();
    Attach();
    Type("first");
    EXPECT_EQ(ds->GetState(), dsInsert);
    EXPECT_TRUE(ds->Locate("Name", Variant("first")));
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(ds->GetRecordCount(), 1);
    Type("second");
    TBookmark b = ds->GetBookmark();
    ds->GotoBookmark(b);  // posts the edit first
    ds->FreeBookmark(b);
    EXPECT_EQ(ds->GetState(), dsBrowse);
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "second");
}

TEST_F(BoundFieldTest, AFreedSourceDetachesItsLinkWithoutAStateEvent)
{
    Attach();
    source->SetOnStateChange(TNotifyEvent([this](TObject*) { log.push_back("OnStateChange"); }));
    log.clear();
    source->Free();
    EXPECT_EQ(log, (Log{"DataChange", "ActiveChange(off)"}));
    EXPECT_EQ(link->GetDataSource(), nullptr);
    EXPECT_FALSE(link->GetActive());
}

TEST_F(EditingRulesTest, RecNoMovesAmongTheVisibleRecords)
{
    TMemDataSet* ds = Table({Row{"a", 1}, Row{"b", 2}, Row{"c", 3}});
    ds->SetRecNo(3);
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "c");
    ds->SetOnFilterRecord(
        TFilterRecordEvent([](TDataSet* d, bool& accept) { accept = d->FieldByName("Name")->GetAsString() != "a"; }));
    ds->SetFiltered(true);
    ds->SetRecNo(2);
    EXPECT_EQ(ds->FieldByName("Name")->GetAsString(), "c");
    EXPECT_EQ(ds->GetRecNo(), 2);
}

TEST_F(EditingRulesTest, ARaisingBeforeHandlerStopsTheOperationWhereItStands)
{
    TMemDataSet* ds = Table({Row{"a", 1}});
    const struct {
        const char* Event;
        std::function<void(TDataSetNotifyEvent)> Set;
        std::function<void()> Run;
        TDataSetState State;
    } cases[] = {
        {"BeforePost", [&](auto e) { ds->SetBeforePost(e); }, [&] { ds->Edit(); ds->Post(); }, dsEdit},
        {"BeforeCancel", [&](auto e) { ds->SetBeforeCancel(e); }, [&] { ds->Edit(); ds->Cancel(); }, dsEdit},
        {"BeforeDelete", [&](auto e) { ds->SetBeforeDelete(e); }, [&] { ds->Delete(); }, dsBrowse},
        {"BeforeInsert", [&](auto e) { ds->SetBeforeInsert(e); }, [&] { ds->Append(); }, dsBrowse},
        {"BeforeClose", [&](auto e) { ds->SetBeforeClose(e); }, [&] { ds->Close(); }, dsBrowse},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Event);
        c.Set(TDataSetNotifyEvent([](TDataSet*) { throw EDatabaseError("refused"); }));
        EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>(c.Run, "refused"));
        EXPECT_EQ(ds->GetState(), c.State);
        EXPECT_EQ(ds->GetRecordCount(), 1);
        c.Set(TDataSetNotifyEvent());
        ds->Cancel();
    }
    ds->Close();
    ds->SetBeforeOpen(TDataSetNotifyEvent([](TDataSet*) { throw EDatabaseError("refused"); }));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->Open(); }, "refused"));
    EXPECT_FALSE(ds->GetActive());
}

TEST_F(FieldRulesTest, BlobStreamsNeedAnEditAndWriteThroughToTheField)
{
    F("Notes")->SetAsString("old");
    ds->Post();
    Owned<TStream> reader{ds->CreateBlobStream(F("Notes"), bmRead)};
    char buffer[3];
    reader->ReadBuffer(buffer, 3);
    EXPECT_EQ(String(buffer, 3), "old");
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { ds->CreateBlobStream(F("Notes"), bmWrite); },
                                                  "Table1: Dataset not in edit or insert mode"));
    ds->Edit();
    Owned<TStream> writer{ds->CreateBlobStream(F("Notes"), bmWrite)};
    EXPECT_TRUE(F("Notes")->GetIsNull());
    writer->WriteBuffer("new", 3);
    EXPECT_EQ(F("Notes")->GetAsString(), "new");
    EXPECT_TRUE(ds->GetModified());
}

}  // namespace
