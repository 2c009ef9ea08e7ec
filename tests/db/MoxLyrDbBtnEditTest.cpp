// The data-aware button edit on a shown form bound to the fixture's table:
// its button and keyboard shortcut, the text edit's tidying and null
// handling through it, and its form file. The end of the file takes the
// picture of the composites side by side.
#include "db/MoxLyrDbBtnEdit.h"
#include "db/MoxLyrDbDateTimeSpinEdit.h"
#include "db/MoxLyrDbSpinEdit.h"
#include "sibling/MoxBtnEdit.h"
#include "sibling/MoxButtons.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"
#include "vcl/testing/Snapshot.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class BtnEditTest : public DbFormFixture {
protected:
    TMoxDbBtnEdit& BtnEdit(const String& Field = "City") { return AddControl<TMoxDbBtnEdit>("BtnEdit", Field); }
    TMoxLyrDbEdit& InnerOf(TMoxDbBtnEdit& Edit) { return dynamic_cast<TMoxLyrDbEdit&>(*Edit.GetInnerEdit()); }
};

TEST_F(BtnEditTest, ButtonAndAltDownPickAValueForTheField)
{
    auto& edit = BtnEdit();
    std::vector<TObject*> senders;
    edit.SetOnBtnClick(TNotifyEvent([&](TObject* Sender) {
        senders.push_back(Sender);
        // As a picker does: the record into edit mode, then the choice.
        GetDataSet().Edit();
        edit.SetText(senders.size() == 1 ? "Lyon" : "Nice");
    }));
    Click(*edit.GetButton());
    EXPECT_EQ(GetForm().GetActiveControl(), edit.GetInnerEdit());
    EXPECT_EQ(edit.GetText(), "Lyon");
    Press(VK_DOWN, {ssAlt});
    EXPECT_EQ(senders, (std::vector<TObject*>{edit.GetButton(), edit.GetInnerEdit()}));
    GetDataSet().Post();
    EXPECT_EQ(GetField("City").GetAsString(), "Nice");
}

TEST_F(BtnEditTest, ReadOnlyLeavesTheFieldAndTheButtonAlone)
{
    auto& edit = BtnEdit();
    EventLog log;
    edit.SetOnBtnClick(log.Notify("OnBtnClick"));
    edit.SetReadOnly(true);
    edit.SetEnabled(true);
    EXPECT_FALSE(edit.GetButton()->GetEnabled());
    Click(*edit.GetButton());
    Focus(*edit.GetInnerEdit());
    Press(VK_DOWN, {ssAlt});
    Type("x");
    EXPECT_TRUE(log.Empty());
    EXPECT_EQ(GetDataSet().GetState(), dsBrowse);
    EXPECT_EQ(edit.GetText(), "Paris");
}

TEST_F(BtnEditTest, TypedTextIsTidiedAndNullsReachTheField)
{
    auto& edit = BtnEdit();
    AddEdit("Other");
    edit.SetTrimLeading(true);
    edit.SetProperAdjust(true);
    Focus(*edit.GetInnerEdit());
    Press(VK_HOME);
    Press(VK_END, {ssShift});
    Type("  le havre  ");
    Tab();
    GetDataSet().Post();
    EXPECT_EQ(GetField("City").GetAsString(), "Le Havre");
    std::vector<TObject*> nulls;
    edit.SetOnNull(TNotifyEvent([&](TObject* Sender) { nulls.push_back(Sender); }));
    edit.SetNullStr("(none)");
    Focus(*edit.GetInnerEdit());
    Press('N', {ssCtrl});
    EXPECT_EQ(edit.GetText(), "(none)");
    EXPECT_EQ(nulls, (std::vector<TObject*>{&edit}));
    Tab();
    GetDataSet().Post();
    EXPECT_TRUE(GetField("City").GetIsNull());
}

TEST_F(BtnEditTest, FormFileCarriesTheEditsValuesThroughTheComposite)
{
    Owned<TMoxDbBtnEdit> edit(new TMoxDbBtnEdit(nullptr));
    edit->SetName("BtnEdit1");
    edit->SetDataField("City");
    edit->SetProperAdjust(true);
    edit->SetColorFocus(clYellow);
    edit->SetBlankWhenNull(true);
    edit->SetFlatBtn(false);
    edit->SetNumGlyphs(2);
    const String text = WriteComponentText(edit.get());
    EXPECT_EQ(text.find("TMoxLyrDbEdit"), String::npos) << text;
    auto* read = dynamic_cast<TMoxDbBtnEdit*>(ReadComponentText(text, &GetForm()));
    ASSERT_NE(read, nullptr) << text;
    auto& inner = InnerOf(*read);
    EXPECT_EQ(inner.GetDataField(), "City");
    EXPECT_TRUE(inner.GetProperAdjust());
    EXPECT_EQ(inner.GetColorFocus(), clYellow);
    EXPECT_TRUE(inner.GetBlankWhenNull());
    EXPECT_EQ(read->GetNumGlyphs(), 2);
    EXPECT_EQ(WriteComponentText(read), text);
}

// The spin edits and the button edit side by side, plain (top row) and
// flat (bottom row).
TEST_F(BtnEditTest, SnapshotOfTheCompositesFlatAndNotFlat)
{
    GetForm().SetClientWidth(560);
    for (bool flat : {false, true}) {
        const Integer top = flat ? 48 : 12;
        auto& number = AddControl<TMoxDBIntSpinEdit>(flat ? "FlatInt" : "Int", "Qty");
        auto& real = AddControl<TMoxDBFloatSpinEdit>(flat ? "FlatFloat" : "Float", "Price");
        auto& month = AddControl<TMoxDBMonthSpinEdit>(flat ? "FlatMonth" : "Month", "Qty");
        auto& button = AddControl<TMoxDbBtnEdit>(flat ? "FlatBtn" : "Btn", "City");
        LoadCalendarBtn(button.GetGlyph());
        Integer left = 12;
        for (TControl* c : {static_cast<TControl*>(&number), static_cast<TControl*>(&real),
                            static_cast<TControl*>(&month), static_cast<TControl*>(&button)}) {
            c->SetBounds(left, top, 120, 21);
            left += 132;
        }
        number.SetFlatEdit(flat);
        number.SetFlatSpinBtns(flat);
        real.SetFlatEdit(flat);
        real.SetFlatSpinBtns(flat);
        month.SetFlatEdit(flat);
        month.SetFlatSpinBtns(flat);
        button.SetFlatEdit(flat);
        button.SetFlatBtn(flat);
    }
    const String file = String(MOXLYR_BINARY_DIR) + "/MoxDbComposites_FlatAndNot.png";
    Snapshot(&GetForm(), file);
    EXPECT_TRUE(IsSnapshotFile(file));
}

}  // namespace
}  // namespace moxlyr
