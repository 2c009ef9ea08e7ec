// The composite contract, seen through the plain button edit: the parts it
// owns, what reaches its text edit through it, the events it routes, the
// focus it passes on, and its form file. The data-aware twin's stories are
// in tests/db/MoxLyrDbBtnEditTest.cpp.
#include "sibling/MoxBtnEdit.h"
#include "sibling/MoxEdit.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

class MoxBtnEditTest : public FormFixture {
protected:
    TMoxBtnEdit& MakeBtnEdit()
    {
        auto* edit = new TMoxBtnEdit(&GetForm());
        edit->SetName("BtnEdit1");
        edit->SetParent(&GetForm());
        FOther = new TEdit(&GetForm());
        FOther->SetParent(&GetForm());
        FOther->SetTop(40);
        return *edit;
    }
    TMoxLyrEdit& InnerOf(TMoxBtnEdit& Edit) { return dynamic_cast<TMoxLyrEdit&>(*Edit.GetInnerEdit()); }

    TEdit* FOther = nullptr;
};

TEST_F(MoxBtnEditTest, FreshEditIsLaidOutAsDropped)
{
    auto& edit = MakeBtnEdit();
    EXPECT_EQ(edit.GetWidth(), 92);
    EXPECT_EQ(edit.GetHeight(), 21);
    EXPECT_EQ(edit.GetInnerEdit()->GetWidth(), 71);
    EXPECT_EQ(edit.GetButton()->GetLeft(), 71);
    EXPECT_EQ(edit.GetButton()->GetWidth(), 21);
    EXPECT_TRUE(edit.GetButton()->GetFlat());
    EXPECT_EQ(edit.GetCaption(), " ");
    EXPECT_FALSE(edit.TWinControl::GetTabStop());
    EXPECT_TRUE(edit.GetInnerEdit()->GetTabStop());
    EXPECT_EQ(InnerOf(edit).GetAlignment(), taLeftJustify);
    edit.SetWidth(150);
    EXPECT_EQ(edit.GetInnerEdit()->GetWidth(), 129);
    EXPECT_EQ(edit.GetButton()->GetLeft(), 129);
}

TEST_F(MoxBtnEditTest, ButtonAndAltDownFireOnBtnClickAndFocusTheEdit)
{
    auto& edit = MakeBtnEdit();
    std::vector<TObject*> senders;
    edit.SetOnBtnClick(TNotifyEvent([&](TObject* Sender) { senders.push_back(Sender); }));
    Focus(*FOther);
    Click(*edit.GetButton());
    EXPECT_EQ(GetForm().GetActiveControl(), edit.GetInnerEdit());
    Press(VK_DOWN, {ssAlt});
    EXPECT_EQ(senders, (std::vector<TObject*>{edit.GetButton(), edit.GetInnerEdit()}));
}

TEST_F(MoxBtnEditTest, ReadOnlyRefusesTheButtonTheShortcutAndOnKeyDown)
{
    auto& edit = MakeBtnEdit();
    EventLog log;
    edit.SetOnBtnClick(log.Notify("OnBtnClick"));
    edit.SetOnKeyDown(TKeyEvent([&](TObject*, Word&, TShiftState) { log.Add("OnKeyDown"); }));
    edit.SetReadOnly(true);
    EXPECT_TRUE(InnerOf(edit).GetReadOnly());
    EXPECT_FALSE(edit.GetButton()->GetEnabled());
    edit.SetEnabled(true);
    EXPECT_FALSE(edit.GetButton()->GetEnabled());
    Focus(*edit.GetInnerEdit());
    Press(VK_DOWN, {ssAlt});
    Type("x");
    Click(*edit.GetButton());
    EXPECT_TRUE(log.Empty()) << ::testing::PrintToString(log);
    EXPECT_EQ(edit.GetText(), "");
    edit.SetReadOnly(false);
    EXPECT_TRUE(edit.GetButton()->GetEnabled());
}

TEST_F(MoxBtnEditTest, EditorDisabledLeavesOnlyControlKeysAndTheButton)
{
    auto& edit = MakeBtnEdit();
    edit.SetText("abc");
    edit.SetEditorEnabled(false);
    String seen;
    edit.SetOnKeyPress(TKeyPressEvent([&](TObject*, char& Key) { seen += Key; }));
    edit.SetOnBtnClick(TNotifyEvent([&](TObject*) { edit.SetText("picked"); }));
    Focus(*edit.GetInnerEdit());
    Press(VK_END);
    Type("xy");
    EXPECT_EQ(edit.GetText(), "abc");
    EXPECT_EQ(seen, "xy");  // OnKeyPress saw them before they were dropped
    Press(VK_BACK);
    EXPECT_EQ(edit.GetText(), "ab");
    Click(*edit.GetButton());
    EXPECT_EQ(edit.GetText(), "picked");
}

TEST_F(MoxBtnEditTest, EventsOfTheEditReachTheCompositeAsSender)
{
    auto& edit = MakeBtnEdit();
    std::vector<TObject*> changes;
    std::vector<TObject*> nulls;
    edit.SetOnChange(TNotifyEvent([&](TObject* Sender) { changes.push_back(Sender); }));
    edit.SetOnNull(TNotifyEvent([&](TObject* Sender) { nulls.push_back(Sender); }));
    Focus(*edit.GetInnerEdit());
    Type("a");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), &edit);
    Press('N', {ssCtrl});
    EXPECT_EQ(nulls, (std::vector<TObject*>{&edit}));
    EXPECT_TRUE(edit.GetIsNull());
}

TEST_F(MoxBtnEditTest, FocusGivenToTheCompositeGoesToItsEdit)
{
    auto& edit = MakeBtnEdit();
    EventLog log;
    edit.SetOnEnter(log.Notify("OnEnter"));
    edit.SetOnExit(log.Notify("OnExit"));
    Focus(*FOther);
    edit.SetFocus();
    EXPECT_EQ(GetForm().GetActiveControl(), edit.GetInnerEdit());
    Tab();
    EXPECT_EQ(GetForm().GetActiveControl(), FOther);
    EXPECT_EQ(log, (std::vector<String>{"OnEnter", "OnExit"}));
}

TEST_F(MoxBtnEditTest, SettingsReachTheTextEdit)
{
    auto& edit = MakeBtnEdit();
    auto& inner = InnerOf(edit);
    edit.SetColorRW(clAqua);
    edit.SetColorFocus(clYellow);
    edit.SetNullStr("(none)");
    edit.SetBlankWhenNull(true);
    edit.SetAllowKbdNull(false);
    edit.SetMaxLength(5);
    edit.SetTrimLeading(true);
    edit.SetFlatBorder(1);
    edit.SetLineEdit(true);
    EXPECT_EQ(inner.GetColorRW(), clAqua);
    EXPECT_EQ(inner.GetColorFocus(), clYellow);
    EXPECT_EQ(inner.GetNullStr(), "(none)");
    EXPECT_TRUE(inner.GetBlankWhenNull());
    EXPECT_FALSE(inner.GetAllowKbdNull());
    EXPECT_EQ(inner.GetMaxLength(), 5);
    EXPECT_TRUE(inner.GetTrimLeading());
    EXPECT_EQ(inner.GetFlatBorder(), 1);
    EXPECT_TRUE(inner.GetLineEdit());
    // A line edit is flat, and the composite says so.
    EXPECT_TRUE(edit.GetFlatEdit());
    edit.SetTabStop(false);
    EXPECT_FALSE(inner.GetTabStop());
    EventLog log;
    edit.SetOnMouseMove(TMouseMoveEvent([&](TObject*, TShiftState, Integer, Integer) { log.Add("move"); }));
    EXPECT_TRUE(Assigned(inner.GetOnMouseMove()));
    EXPECT_TRUE(Assigned(edit.GetButton()->GetOnMouseMove()));
    edit.SetOnMouseUp(TMouseEvent());
    EXPECT_TRUE(Assigned(inner.GetOnMouseMove()));
}

TEST_F(MoxBtnEditTest, TypedTextIsTidiedAsInTheTextEdit)
{
    auto& edit = MakeBtnEdit();
    edit.SetTrimLeading(true);
    edit.SetProperAdjust(true);
    Focus(*edit.GetInnerEdit());
    Type("  o'neil-smith  ");
    Tab();
    EXPECT_EQ(edit.GetText(), "O'neil-Smith");
    EXPECT_EQ(edit.UpperText(), "O'NEIL-SMITH");
}

TEST_F(MoxBtnEditTest, FormFileCarriesTheEditsValuesThroughTheComposite)
{
    Owned<TMoxBtnEdit> edit(new TMoxBtnEdit(nullptr));
    edit->SetName("BtnEdit1");
    edit->SetText("hello");
    edit->SetColorRW(clAqua);
    edit->SetNullStr("-");
    edit->SetTrimTrailing(false);
    edit->SetFlatBtn(false);
    edit->SetReadOnly(true);
    edit->SetMaxLength(12);
    edit->SetWidth(140);
    const String text = WriteComponentText(edit.get());
    EXPECT_EQ(text.find("TMoxLyrEdit"), String::npos) << text;
    EXPECT_EQ(text.find("TSpeedButton"), String::npos) << text;
    auto* read = dynamic_cast<TMoxBtnEdit*>(ReadComponentText(text, &GetForm()));
    ASSERT_NE(read, nullptr) << text;
    auto& inner = InnerOf(*read);
    EXPECT_EQ(inner.GetText(), "hello");
    EXPECT_EQ(inner.GetColorRW(), clAqua);
    EXPECT_EQ(inner.GetNullStr(), "-");
    EXPECT_FALSE(inner.GetTrimTrailing());
    EXPECT_TRUE(inner.GetReadOnly());
    EXPECT_EQ(inner.GetMaxLength(), 12);
    EXPECT_FALSE(read->GetButton()->GetFlat());
    EXPECT_FALSE(read->GetButton()->GetEnabled());
    EXPECT_EQ(inner.GetWidth(), 119);
    EXPECT_EQ(read->GetComponentCount(), 2);
    EXPECT_EQ(WriteComponentText(read), text);
}

}  // namespace
}  // namespace moxlyr
