// The lookup combo box: a key field of the bound dataset chosen from the
// records of a second dataset, driven as a user drives it.
#include "vcl/data/DBCtrls.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Snapshot.h"

#include "DataSetFixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;
using datatest::Row;

namespace {

using Names = std::vector<String>;

// Orders (Item, CityId) bound through Orders; the cities (Id, Name,
// Country) listed through Cities.
class LookupComboTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        cities = datatest::MakeMemTable(&GetForm(), {{"Id", ftInteger}, {"Name", ftString, 20}, {"Country", ftString, 2}},
                                        {Row{1, "Berlin", "DE"}, Row{2, "Lille", "FR"}, Row{3, "Lyon", "FR"},
                                         Row{4, "Madrid", "ES"}, Row{5, "Paris", "FR"}},
                                        "CityTable");
        orders = datatest::MakeMemTable(&GetForm(), {{"Item", ftString, 10}, {"CityId", ftInteger}},
                                        {Row{"chairs", 3}, Row{"desks", 5}, Row{"lamps", Variant::Null()}}, "OrderTable");
        citySource = new TDataSource(&GetForm());
        citySource->SetDataSet(cities);
        orderSource = new TDataSource(&GetForm());
        orderSource->SetDataSet(orders);
        other = new TEdit(&GetForm());
        other->SetParent(&GetForm());
        other->SetBounds(200, 8, 80, 21);
    }

    TDBLookupComboBox& MakeCombo(int32_t rows = TDBLookupComboBox::DefaultDropDownRows)
    {
        auto* combo = new TDBLookupComboBox(&GetForm());
        combo->SetName("CityCombo");
        combo->SetParent(&GetForm());
        combo->SetBounds(8, 8, 150, combo->GetHeight());
        combo->SetDropDownRows(rows);
        combo->SetListSource(citySource);
        combo->SetKeyField("Id");
        combo->SetListField("Name");
        combo->SetDataSource(orderSource);
        combo->SetDataField("CityId");
        return *combo;
    }
    static TPopupDataList& ListOf(TDBLookupComboBox& combo)
    {
        return *dynamic_cast<TPopupDataList*>(combo.GetComponents(0));
    }
    // Opens the list with a click on the box and clicks the row.
    void Pick(TDBLookupComboBox& combo, int32_t row)
    {
        if (!combo.GetListVisible())
            Click(combo);
        TPopupDataList& list = ListOf(combo);
        Click(list, TPoint{5, row * list.RowHeight() + list.RowHeight() / 2});
    }
    Variant CityId() { return orders->FieldByName("CityId")->GetAsVariant(); }

    TMemDataSet* cities = nullptr;
    TMemDataSet* orders = nullptr;
    TDataSource* citySource = nullptr;
    TDataSource* orderSource = nullptr;
    TEdit* other = nullptr;
    EventLog log;
};

TEST_F(LookupComboTest, ShowsTheListFieldOfTheKeyAndFollowsTheBoundRecord)
{
    TDBLookupComboBox& combo = MakeCombo();
    EXPECT_EQ(combo.GetText(), "Lyon");
    EXPECT_EQ(combo.GetKeyValue(), Variant(3));
    // The list's cursor follows the key, as the VCL's does.
    EXPECT_EQ(cities->FieldByName("Name")->GetAsString(), "Lyon");
    orders->Next();
    EXPECT_EQ(combo.GetText(), "Paris");
    // A null key shows nothing, even when a list record had a null key.
    orders->Next();
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_TRUE(combo.GetKeyValue().IsNull());
    EXPECT_EQ(GetWindowText(combo.GetHandle()), "");
}

TEST_F(LookupComboTest, AMousePickWritesTheKeyAtOnce)
{
    TDBLookupComboBox& combo = MakeCombo();
    combo.SetOnClick([&](TObject*) { log.Add("OnClick:" + combo.GetText()); });
    combo.SetOnDropDown(log.Notify("OnDropDown"));
    combo.SetOnCloseUp(log.Notify("OnCloseUp"));
    Click(combo);
    ASSERT_TRUE(combo.GetListVisible());
    EXPECT_TRUE(combo.Focused());
    // The list opens on the chosen record's row and shows seven rows.
    EXPECT_EQ(ListOf(combo).GetRecordCount(), 5);
    Pick(combo, 0);
    EXPECT_FALSE(combo.GetListVisible());
    EXPECT_EQ(orders->GetState(), dsEdit);
    EXPECT_EQ(CityId(), Variant(1));
    EXPECT_EQ(combo.GetText(), "Berlin");
    EXPECT_EQ(log, (Names{"OnDropDown", "OnClick:Berlin", "OnCloseUp"}));
    orders->Post();
    EXPECT_EQ(CityId(), Variant(1));
}

TEST_F(LookupComboTest, KeysChooseFromTheClosedAndTheOpenList)
{
    TDBLookupComboBox& combo = MakeCombo();
    Focus(combo);
    // Closed: the next record is chosen at once.
    Press(VK_DOWN);
    EXPECT_EQ(CityId(), Variant(4));
    Press(VK_UP);
    Press(VK_UP);
    EXPECT_EQ(combo.GetText(), "Lille");
    // Open: the list moves, and only Enter writes.
    Press(VK_DOWN, {ssAlt});
    ASSERT_TRUE(combo.GetListVisible());
    Press(VK_DOWN);
    Press(VK_DOWN);
    EXPECT_EQ(CityId(), Variant(2));
    Press(VK_RETURN);
    EXPECT_FALSE(combo.GetListVisible());
    EXPECT_EQ(CityId(), Variant(4));
    // Esc closes without a choice; so does the focus leaving.
    Press(VK_DOWN, {ssAlt});
    Press(VK_HOME);
    Press(VK_ESCAPE);
    EXPECT_EQ(combo.GetText(), "Madrid");
    Press(VK_DOWN, {ssAlt});
    Press(VK_END);
    Focus(*other);
    EXPECT_FALSE(combo.GetListVisible());
    EXPECT_EQ(CityId(), Variant(4));
}

TEST_F(LookupComboTest, AnOnClickThatFreesTheComboEndsItsKey)
{
    TDBLookupComboBox* combo = &MakeCombo();
    combo->SetOnClick([&](TObject*) { FreeAndNil(combo); });
    Focus(*combo);
    Press(VK_DOWN);
    EXPECT_EQ(combo, nullptr);
    EXPECT_EQ(CityId(), Variant(4));
}

TEST_F(LookupComboTest, TypingSearchesTheShownFieldAndChoosesAsItGoes)
{
    TDBLookupComboBox& combo = MakeCombo();
    orders->Last();  // no city yet
    Type(combo, "l");
    EXPECT_EQ(combo.GetText(), "Lille");
    Type("y");
    EXPECT_EQ(combo.GetText(), "Lyon");
    EXPECT_EQ(CityId(), Variant(3));
    // A key that matches nothing changes nothing.
    Type("x");
    EXPECT_EQ(combo.GetText(), "Lyon");
    // After a pause a key starts a new search.
    AdvanceClock(TDBLookupControl::SearchTimeout + 1);
    Type("p");
    EXPECT_EQ(combo.GetText(), "Paris");
    // Backspace starts one too.
    Type("\bm");
    EXPECT_EQ(combo.GetText(), "Madrid");
}

TEST_F(LookupComboTest, ANarrowedSearchStartsAgainWhenTheListWasMovedMeanwhile)
{
    TDBLookupComboBox& combo = MakeCombo();
    cities->AppendRecord({6, "Leeds", "GB"});
    cities->AppendRecord({7, "Lens", "FR"});
    Type(combo, "l");
    EXPECT_EQ(combo.GetText(), "Lille");
    // Something else moves the list past the first match of "le".
    cities->Last();
    Type("e");
    EXPECT_EQ(combo.GetText(), "Leeds");
    Type("n");
    EXPECT_EQ(combo.GetText(), "Lens");
    AdvanceClock(TDBLookupControl::SearchTimeout + 1);
    Type("le");
    EXPECT_EQ(combo.GetText(), "Leeds");
}

TEST_F(LookupComboTest, AReadOnlyComboOpensButChangesNothing)
{
    TDBLookupComboBox& combo = MakeCombo();
    combo.SetReadOnly(true);
    Focus(combo);
    Press(VK_DOWN);
    Type("p");
    Pick(combo, 0);
    EXPECT_FALSE(combo.GetListVisible());
    EXPECT_EQ(orders->GetState(), dsBrowse);
    EXPECT_EQ(combo.GetText(), "Lyon");
}

TEST_F(LookupComboTest, AClosedListShowsNothingUntilItOpens)
{
    cities->Close();
    TDBLookupComboBox& combo = MakeCombo();
    EXPECT_EQ(combo.GetText(), "");
    Click(combo);
    EXPECT_FALSE(combo.GetListVisible());
    cities->Open();
    EXPECT_EQ(combo.GetText(), "Lyon");
}

TEST_F(LookupComboTest, AShortListDropsOnlyItsRows)
{
    TDBLookupComboBox& combo = MakeCombo(3);
    Click(combo);
    TPopupDataList& list = ListOf(combo);
    EXPECT_EQ(list.GetRowCount(), 3);
    EXPECT_EQ(list.GetClientRect().Height(), 3 * list.RowHeight());
    Press(VK_ESCAPE);
    combo.SetDropDownRows(20);
    Click(combo);
    EXPECT_EQ(list.GetRowCount(), 5);
    // It hangs below the box, as wide as the box.
    RECT box, dropped;
    GetWindowRect(combo.GetHandle(), &box);
    GetWindowRect(list.GetHandle(), &dropped);
    EXPECT_EQ(dropped.Top, box.Bottom);
    EXPECT_EQ(dropped.Width(), box.Width());
}

TEST_F(LookupComboTest, SeveralListFieldsShowAsColumnsAndTheIndexPicksTheShownOne)
{
    TDBLookupComboBox& combo = MakeCombo();
    combo.SetListField("Country;Name");
    EXPECT_EQ(combo.GetText(), "FR");
    combo.SetListFieldIndex(1);
    EXPECT_EQ(combo.GetText(), "Lyon");
    orders->Last();
    Type(combo, "m");
    EXPECT_EQ(CityId(), Variant(4));
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { combo.SetListField("Name;Mayor"); },
                                                  "CityCombo: Field 'Name;Mayor' not found"));
}

TEST_F(LookupComboTest, TheNullValueKeyClearsTheField)
{
    TDBLookupComboBox& combo = MakeCombo();
    combo.SetNullValueKey(scCtrl | VK_DELETE);
    Focus(combo);
    Press(VK_DELETE);
    EXPECT_EQ(CityId(), Variant(3));
    Press(VK_DELETE, {ssCtrl});
    EXPECT_TRUE(CityId().IsNull());
    EXPECT_EQ(combo.GetText(), "");
}

TEST_F(LookupComboTest, TheListCannotBeTheBoundDataSet)
{
    TDBLookupComboBox& combo = MakeCombo();
    EXPECT_TRUE(ThrowsWithMessage<EDatabaseError>([&] { combo.SetListSource(orderSource); },
                                                  "CityCombo: Circular datalinks are not allowed"));
}

TEST_F(LookupComboTest, FreeingTheSourcesLeavesAnEmptyCombo)
{
    TDBLookupComboBox& combo = MakeCombo();
    citySource->Free();
    EXPECT_EQ(combo.GetListSource(), nullptr);
    EXPECT_EQ(combo.GetText(), "");
    orderSource->Free();
    EXPECT_EQ(combo.GetDataSource(), nullptr);
}

TEST_F(LookupComboTest, FormFilesKeepTheBindingAndNoDefaults)
{
    TDBLookupComboBox& combo = MakeCombo();
    citySource->SetName("CitySource");
    orderSource->SetName("OrderSource");
    combo.SetDropDownWidth(200);
    GetForm().SetName("Form1");
    const String text = WriteComponentText(&GetForm());
    for (const char* expected : {"object CityCombo: TDBLookupComboBox", "DataField = 'CityId'", "DataSource = OrderSource",
                                 "KeyField = 'Id'", "ListField = 'Name'", "ListSource = CitySource", "DropDownWidth = 200"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(text.find(expected), String::npos) << text;
    }
    for (const char* absent : {"DropDownRows", "ListFieldIndex", "NullValueKey", "ReadOnly", "DropDownAlign"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(text.find(absent), String::npos) << text;
    }
}

TEST_F(LookupComboTest, TheOpenListPaintsItsRowsOverTheForm)
{
    TDBLookupComboBox& combo = MakeCombo();
    Click(combo);
    const String file = String(MOXLYR_BINARY_DIR) + "/DBCtrlsTest_LookupDropped.png";
    Snapshot(&GetForm(), file);
    // The chosen record's row (Lyon, the third) is highlighted.
    TPopupDataList& list = ListOf(combo);
    PaintWindowTree(list.GetHandle());
    const TSurfaceView view = GdiWindowSurface(list.GetHandle());
    const int32_t y = 2 * list.RowHeight() + list.RowHeight() / 2 + 1;
    const uint32_t pixel = view.Pixels[size_t(y) * size_t(view.Width) + 3] & 0xFFFFFF;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(pixel, (uint32_t(GetRValue(highlight)) << 16) | (uint32_t(GetGValue(highlight)) << 8) | GetBValue(highlight));
}

}  // namespace
