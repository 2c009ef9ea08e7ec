// The country combo on a string field: the sibling's table in alphabetical
// order, the code or the name written, flagged entries left out.
#include "db/MoxLyrDbCountryComboBox.h"

#include "sibling/MoxTypes.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;
using moxlyr::MoxCountryList;
using moxlyr::TMoxDbCountryComboBox;

namespace {

// The fixture's City field holds the country: the first record's is set
// to a code before the combo binds.
class MoxDbCountryComboBoxTest : public DbFormFixture {
protected:
    TMoxDbCountryComboBox& MakeCombo(const String& Value = "FR")
    {
        GetDataSet().Edit();
        GetField("City").SetAsString(Value);
        GetDataSet().Post();
        return AddControl<TMoxDbCountryComboBox>("Country1", "City");
    }
    String City() { return GetField("City").GetAsString(); }
};

TEST_F(MoxDbCountryComboBoxTest, ListsTheCountriesByNameAndShowsTheFieldsCode)
{
    TMoxDbCountryComboBox& combo = MakeCombo();
    TStrings* items = combo.GetItems();
    ASSERT_EQ(items->GetCount(), static_cast<Integer>(MoxCountryList.size()));
    for (Integer i = 1; i < items->GetCount(); ++i)
        ASSERT_LE(AnsiCompareText(items->GetStrings(i - 1), items->GetStrings(i)), 0) << i;
    EXPECT_EQ(combo.GetText(), "France");
    EXPECT_EQ(combo.GetISOA2(), "FR");
    EXPECT_EQ(combo.GetCurrCountry().Name, "France");
    const Owned<TMoxDbCountryComboBox> fresh(new TMoxDbCountryComboBox(nullptr));
    EXPECT_EQ(fresh->GetWidth(), TMoxDbCountryComboBox::DefaultWidth);
}

TEST_F(MoxDbCountryComboBoxTest, AChoiceWritesTheCodeOrWithStoreNameTheName)
{
    TMoxDbCountryComboBox& combo = MakeCombo();
    AddEdit("Next");
    Focus(combo);
    Press(VK_DOWN);
    const String next = combo.GetText();
    EXPECT_NE(next, "France");
    Tab();
    GetDataSet().Post();
    EXPECT_EQ(City(), combo.GetISOA2());
    // With StoreName the field holds names.
    auto& named = AddControl<TMoxDbCountryComboBox>("Country2");
    named.SetStoreName(true);
    named.SetDataField("City");
    EXPECT_EQ(named.GetText(), "");
    Focus(named);
    Type("germ");
    EXPECT_EQ(named.GetText(), "Germany");
    Tab();
    GetDataSet().Post();
    EXPECT_EQ(City(), "Germany");
    EXPECT_EQ(combo.GetText(), "");
}

TEST_F(MoxDbCountryComboBoxTest, AnUnknownCodeShowsNothingAndWritesNothing)
{
    TMoxDbCountryComboBox& combo = MakeCombo("XX");
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_EQ(combo.GetItemIndex(), -1);
    EXPECT_EQ(combo.GetCurrCountry().ISOA2, "");
    combo.SetDisplayName("Germany");
    EXPECT_EQ(combo.GetISOA2(), "DE");
    combo.SetISOA2("ZZ");
    EXPECT_EQ(combo.GetDisplayName(), "");
}

TEST_F(MoxDbCountryComboBoxTest, FlaggedEntriesAreLeftOutOfTheList)
{
    const auto germany = static_cast<size_t>(moxlyr::CountryISO2Pos(MoxCountryList, "DE"));
    MoxCountryList[germany].Excluded = true;
    TMoxDbCountryComboBox& combo = MakeCombo();
    MoxCountryList[germany].Excluded = false;
    EXPECT_EQ(combo.GetItems()->IndexOf("Germany"), -1);
    EXPECT_EQ(combo.GetItems()->GetCount(), static_cast<Integer>(MoxCountryList.size()) - 1);
}

TEST_F(MoxDbCountryComboBoxTest, OnlyStringFieldsAreTaken)
{
    TMoxDbCountryComboBox& combo = MakeCombo();
    EXPECT_TRUE(ThrowsWithMessage<moxlyr::EInvalidFieldType>([&] { combo.SetDataField("Qty"); }, moxlyr::rsStringOnly));
    EXPECT_EQ(combo.GetDataField(), "City");
}

}  // namespace
