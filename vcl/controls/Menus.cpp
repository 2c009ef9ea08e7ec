#include "vcl/controls/Menus.h"

#include "vcl/rtl/TypInfo.h"

#include <algorithm>

namespace vcl {

namespace {

// The VCL's texts for misuse of an item list.
const String SMenuIndexError = "Menu index out of range";
const String SMenuReinserted = "Menu inserted twice";

TPopupMenu* gShowing = nullptr;

}  // namespace

String StripHotkey(const String& Text)
{
    String result;
    for (size_t i = 0; i < Text.size(); ++i) {
        // "&&" stands for one '&'; a single '&' marks the next character.
        if (Text[i] == '&' && i + 1 < Text.size())
            ++i;
        else if (Text[i] == '&')
            continue;
        result += Text[i];
    }
    return result;
}

// ---------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner)
    : TComponent(AOwner)
{
}

TMenuItem::~TMenuItem()
{
    if (FParent)
        FParent->Delete(FParent->IndexOf(this));
    while (!FItems.empty())
        FItems.back()->Free();
}

TMenuItem* TMenuItem::GetItems(int32_t Index) const
{
    if (Index < 0 || Index >= GetCount())
        throw EMenuError(SMenuIndexError);
    return FItems[static_cast<size_t>(Index)];
}

int32_t TMenuItem::IndexOf(const TMenuItem* Item) const
{
    const auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
}

void TMenuItem::Insert(int32_t Index, TMenuItem* Item)
{
    if (Item->FParent)
        throw EMenuError(SMenuReinserted);
    if (Index < 0 || Index > GetCount())
        throw EMenuError(SMenuIndexError);
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
}

void TMenuItem::Delete(int32_t Index)
{
    TMenuItem* item = GetItems(Index);
    FItems.erase(FItems.begin() + Index);
    item->FParent = nullptr;
}

void TMenuItem::Click()
{
    if (FEnabled && FOnClick)
        FOnClick(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent*)
{
    for (TMenuItem* item : std::vector<TMenuItem*>(FItems))
        Proc(item);
}

TComponent* TMenuItem::GetParentComponent() const
{
    // A top-level item belongs to the menu, not to its hidden root item.
    if (FParent && FParent->FMenu)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value)
{
    if (FParent)
        FParent->Delete(FParent->IndexOf(this));
    if (auto* menu = dynamic_cast<TMenu*>(Value))
        menu->GetItems()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(Value))
        item->Add(this);
}

void TMenuItem::RegisterProperties(TypInfo::ClassBuilder<TMenuItem>& c)
{
    c.Property("Caption", &TMenuItem::GetCaption, &TMenuItem::SetCaption);
    c.Property("Checked", &TMenuItem::GetChecked, &TMenuItem::SetChecked, false);
    c.Property("Enabled", &TMenuItem::GetEnabled, &TMenuItem::SetEnabled, true);
    c.Property("ShortCut", &TMenuItem::GetShortCut, &TMenuItem::SetShortCut, TShortCut(0)).TypeName("TShortCut");
    c.Property("Visible", &TMenuItem::GetVisible, &TMenuItem::SetVisible, true);
    c.Property("OnClick", &TMenuItem::GetOnClick, &TMenuItem::SetOnClick);
}

// ---------------------------------------------------------------- TMenu

TMenu::TMenu(TComponent* AOwner)
    : TComponent(AOwner), FItems(new TMenuItem(this))
{
    FItems->FMenu = this;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root)
{
    FItems->GetChildren(Proc, Root);
}

// ---------------------------------------------------------------- TPopupMenu

TPopupMenu::~TPopupMenu()
{
    if (gShowing == this)
        gShowing = nullptr;
}

void TPopupMenu::SetPopupComponent(TComponent* Value)
{
    if (FPopupComponent)
        FPopupComponent->RemoveFreeNotification(this);
    FPopupComponent = Value;
    if (FPopupComponent)
        FPopupComponent->FreeNotification(this);
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FPopupComponent)
        FPopupComponent = nullptr;
}

void TPopupMenu::Popup(int32_t X, int32_t Y)
{
    // An OnPopup that freed the menu leaves nothing to show.
    const LifetimeWatch alive(this);
    if (FOnPopup)
        FOnPopup(this);
    if (!alive)
        return;
    FPopupPoint = Point(X, Y);
    gShowing = this;
}

void TPopupMenu::RegisterProperties(TypInfo::ClassBuilder<TPopupMenu>& c)
{
    c.Property("AutoPopup", &TPopupMenu::GetAutoPopup, &TPopupMenu::SetAutoPopup, DefaultAutoPopup);
    c.Property("OnPopup", &TPopupMenu::GetOnPopup, &TPopupMenu::SetOnPopup);
}

TPopupMenu* ShowingPopupMenu() { return gShowing; }

void ClosePopupMenu() { gShowing = nullptr; }

namespace {

// The form reader creates these classes by name.
[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMenuItem>();
    RegisterClass<TPopupMenu>();
    return true;
}();

}  // namespace

}  // namespace vcl
