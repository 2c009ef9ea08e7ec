#include "vcl/controls/Menus.h"

#include "vcl/controls/Controls.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/Forms.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/Fixtures.h"
#include "vcl/testing/Input.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vcl;
using namespace vcl::testing;

namespace {

// A control that publishes PopupMenu, as the standard controls do.
class TMenuBox : public TCustomControl {
public:
    using inherited = TCustomControl;
    explicit TMenuBox(TComponent* AOwner) : TCustomControl(AOwner) {}
    static void RegisterProperties(TypInfo::ClassBuilder<TMenuBox>& c)
    {
        c.Property("PopupMenu", &TMenuBox::GetPopupMenu, &TMenuBox::SetPopupMenu);
    }

protected:
    ~TMenuBox() override = default;
};

TMenuItem* AddItem(TMenuItem& Parent, const String& Caption, TComponent* Owner = nullptr)
{
    auto* item = new TMenuItem(Owner);
    item->SetCaption(Caption);
    Parent.Add(item);
    return item;
}

class MenusTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        Box = new TMenuBox(&GetForm());
        Box->SetParent(&GetForm());
        Box->SetBounds(10, 10, 100, 60);
        Menu = new TPopupMenu(&GetForm());
        Copy = AddItem(*Menu->GetItems(), "&Copy", &GetForm());
        Copy->SetOnClick(Log.Notify("Copy"));
        TMenuItem* more = AddItem(*Menu->GetItems(), "More", &GetForm());
        AddItem(*more, "&Paste", &GetForm())->SetOnClick(Log.Notify("Paste"));
        Menu->SetOnPopup(Log.Notify("Popup"));
        Box->SetPopupMenu(Menu);
    }
    void TearDown() override
    {
        ClosePopupMenu();
        FormFixture::TearDown();
    }

    TMenuBox* Box = nullptr;
    TPopupMenu* Menu = nullptr;
    TMenuItem* Copy = nullptr;
    EventLog Log;
};

}  // namespace

TEST(MenuItemTest, ItemsKeepTheirOrderAndRefuseMisuse)
{
    Owned<TMenuItem> root(new TMenuItem(nullptr));
    TMenuItem* b = AddItem(*root, "b");
    auto* a = new TMenuItem(nullptr);
    root->Insert(0, a);
    EXPECT_EQ(root->GetCount(), 2);
    EXPECT_EQ(root->GetItems(0), a);
    EXPECT_EQ(b->GetParent(), root.get());
    EXPECT_EQ(root->IndexOf(b), 1);

    ASSERT_TRUE(ThrowsWithMessage<EMenuError>([&] { root->Add(a); }, "Menu inserted twice"));
    for (int32_t bad : {-1, 2}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(root->GetItems(bad), EMenuError);
        EXPECT_THROW(root->Delete(bad), EMenuError);
    }
    EXPECT_THROW(root->Insert(3, new TMenuItem(root.get())), EMenuError);

    root->Delete(0);  // taken out, not freed
    EXPECT_EQ(a->GetParent(), nullptr);
    EXPECT_EQ(root->GetCount(), 1);
    a->Free();
    // Freeing an item frees its submenu and takes it out of its parent.
    Owned<TComponent> owner(new TComponent(nullptr));
    AddItem(*AddItem(*b, "child", owner.get()), "grandchild", owner.get());
    EXPECT_EQ(owner->GetComponentCount(), 2);
    b->Free();
    EXPECT_EQ(root->GetCount(), 0);
    EXPECT_EQ(owner->GetComponentCount(), 0);
}

TEST(MenuItemTest, ClickRunsOnClickOnlyWhenEnabled)
{
    Owned<TMenuItem> item(new TMenuItem(nullptr));
    int clicks = 0;
    item->SetOnClick(TNotifyEvent([&](TObject* sender) {
        EXPECT_EQ(sender, item.get());
        ++clicks;
    }));
    item->Click();
    item->SetEnabled(false);
    item->Click();
    EXPECT_EQ(clicks, 1);
}

TEST(MenuItemTest, StripHotkeyDropsAcceleratorMarks)
{
    const std::vector<std::pair<String, String>> cases = {
        {"&Copy", "Copy"}, {"Save &As", "Save As"}, {"Fish && Chips", "Fish & Chips"}, {"Plain", "Plain"},
        {"Trailing&", "Trailing"}, {"", ""}};
    for (const auto& [text, stripped] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StripHotkey(text), stripped);
    }
}

TEST_F(MenusTest, RightClickPopsUpTheMenuAndAChoiceClicksTheItem)
{
    Box->SetOnContextPopup(TContextPopupEvent([&](TObject*, TPoint, bool&) { Log.Add("ContextPopup"); }));
    RightClick(*Box);
    ASSERT_EQ(ShowingPopupMenu(), Menu);
    EXPECT_EQ(Menu->GetPopupComponent(), Box);
    EXPECT_EQ(Menu->GetPopupPoint(), Box->ClientToScreen(TPoint{50, 30}));
    ChooseMenuItem("Copy");
    EXPECT_EQ(ShowingPopupMenu(), nullptr);
    RightClick(*Box);
    ChooseMenuItem("Paste");  // from the submenu
    EXPECT_EQ(Log, (std::vector<String>{"ContextPopup", "Popup", "Copy", "ContextPopup", "Popup", "Paste"}));
    EXPECT_THROW(ChooseMenuItem("Copy"), EInvalidOperation);
    RightClick(*Box);
    EXPECT_THROW(ChooseMenuItem("Cut"), EInvalidOperation);
}

TEST_F(MenusTest, HandledContextPopupOrAutoPopupOffShowsNoMenu)
{
    bool handle = true;
    Box->SetOnContextPopup(TContextPopupEvent([&](TObject*, TPoint, bool& handled) { handled = handle; }));
    RightClick(*Box);
    EXPECT_EQ(ShowingPopupMenu(), nullptr);
    handle = false;
    Menu->SetAutoPopup(false);
    RightClick(*Box);
    EXPECT_EQ(ShowingPopupMenu(), nullptr);
    Menu->SetAutoPopup(true);
    RightClick(*Box);
    EXPECT_EQ(ShowingPopupMenu(), Menu);
    EXPECT_EQ(Log, (std::vector<String>{"Popup"}));
}

TEST_F(MenusTest, FreedMenuLeavesTheControlAndTheScreen)
{
    RightClick(*Box);
    ASSERT_EQ(ShowingPopupMenu(), Menu);
    Menu->Free();
    EXPECT_EQ(Box->GetPopupMenu(), nullptr);
    EXPECT_EQ(ShowingPopupMenu(), nullptr);
    RightClick(*Box);  // nothing to show any more
    EXPECT_EQ(ShowingPopupMenu(), nullptr);
}

TEST_F(MenusTest, MenuItemsAndThePopupMenuReferenceRoundTripThroughAFormFile)
{
    RegisterClass<TForm>();
    RegisterClass<TMenuBox>();
    GetForm().SetName("MenuForm");
    Box->SetName("Box1");
    Menu->SetName("PopupMenu1");
    Menu->SetAutoPopup(false);
    Copy->SetName("Copy1");
    Copy->SetShortCut(scCtrl | 'C');
    Copy->SetChecked(true);
    Menu->GetItems()->GetItems(1)->SetName("More1");
    Menu->GetItems()->GetItems(1)->GetItems(0)->SetName("Paste1");
    const String text = WriteComponentText(&GetForm());
    for (const char* expected : {"PopupMenu = PopupMenu1", "object PopupMenu1: TPopupMenu", "AutoPopup = False",
                                 "object Copy1: TMenuItem", "Caption = '&Copy'", "Checked = True",
                                 "    object More1: TMenuItem\r\n", "      object Paste1: TMenuItem"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(text.find(expected), String::npos) << text;
    }

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* box = dynamic_cast<TMenuBox*>(copy->FindComponent("Box1"));
    auto* menu = dynamic_cast<TPopupMenu*>(copy->FindComponent("PopupMenu1"));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(box->GetPopupMenu(), menu);
    EXPECT_FALSE(menu->GetAutoPopup());
    ASSERT_EQ(menu->GetItems()->GetCount(), 2);
    TMenuItem* item = menu->GetItems()->GetItems(0);
    EXPECT_EQ(item->GetCaption(), "&Copy");
    EXPECT_EQ(item->GetShortCut(), scCtrl | 'C');
    EXPECT_TRUE(item->GetChecked());
    ASSERT_EQ(menu->GetItems()->GetItems(1)->GetCount(), 1);
    EXPECT_EQ(menu->GetItems()->GetItems(1)->GetItems(0)->GetName(), "Paste1");
}

TEST_F(MenusTest, ControlsWrittenInsideMenuItemsOrTimersLandOnTheNearestControl)
{
    // A hand-edited file nests controls in components that cannot parent
    // them; they go to the nearest enclosing control, and a second round
    // trip writes what the first one did.
    RegisterClass<TForm>();
    const String text =
        "object Nested: TForm\n"
        "  object PopupMenu1: TPopupMenu\n"
        "    object Item1: TMenuItem\n"
        "      Caption = 'Item'\n"
        "      object Edit1: TEdit\n"
        "        Left = 5\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "  object Timer1: TTimer\n"
        "    object Panel1: TPanel\n"
        "      object Edit2: TEdit\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n";
    Owned<TComponent> form(ReadComponentText(text, nullptr));
    auto* edit1 = dynamic_cast<TEdit*>(form->FindComponent("Edit1"));
    auto* panel = dynamic_cast<TPanel*>(form->FindComponent("Panel1"));
    auto* edit2 = dynamic_cast<TEdit*>(form->FindComponent("Edit2"));
    ASSERT_TRUE(edit1 && panel && edit2);
    EXPECT_EQ(edit1->GetParent(), form.get());
    EXPECT_EQ(edit1->GetLeft(), 5);
    EXPECT_EQ(panel->GetParent(), form.get());
    EXPECT_EQ(edit2->GetParent(), panel);
    EXPECT_EQ(edit1->GetTabOrder(), 0);
    EXPECT_EQ(panel->GetTabOrder(), 1);
    auto* item = dynamic_cast<TMenuItem*>(form->FindComponent("Item1"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetParentComponent(), form->FindComponent("PopupMenu1"));

    const String once = WriteComponentText(form.get());
    EXPECT_EQ(once.find("TabOrder = -1"), String::npos) << once;
    Owned<TComponent> again(ReadComponentText(once, nullptr));
    EXPECT_EQ(WriteComponentText(again.get()), once);
}
