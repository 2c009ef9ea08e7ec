// Menus: items in a tree (TMenuItem) and the popup menu a control shows on
// a right click (TPopupMenu). The platform draws no menus: Popup makes the
// menu the one showing, and a choice is made by clicking one of its items
// (vcl::input::ChooseMenuItem does that by caption).
#pragma once

#include "vcl/rtl/Classes.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/System.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/win32/WinTypes.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vcl {

class TMenu;

class EMenuError : public Exception {
public:
    explicit EMenuError(String message) : Exception(std::move(message)) {}
};

// A key with its modifiers: the virtual-key code in the low byte, scShift,
// scCtrl and scAlt above it.
using TShortCut = Word;
inline constexpr TypInfo::TypeAlias<TShortCut> ShortCutType{"TShortCut"};
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

// The caption without its accelerator marks: "&Copy" is "Copy", "&&" one
// '&'.
String StripHotkey(const String& Text);

// ---------------------------------------------------------------- TMenuItem

// One command of a menu, and the list of the items of its submenu. An item
// frees the items of its submenu when it dies and leaves its parent's list.
class TMenuItem : public TComponent {
public:
    using inherited = TComponent;

    explicit TMenuItem(TComponent* AOwner);

    // Published.
    const String& GetCaption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    bool GetChecked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; }
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    TShortCut GetShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value) { FShortCut = Value; }
    const TNotifyEvent& GetOnClick() const { return FOnClick; }
    void SetOnClick(const TNotifyEvent& Value) { FOnClick = Value; }

    // Public. The submenu's items; a bad index raises EMenuError "Menu
    // index out of range".
    TMenuItem* GetItems(int32_t Index) const;
    int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
    TMenuItem* GetParent() const { return FParent; }
    int32_t IndexOf(const TMenuItem* Item) const;
    // Add appends, Insert puts Item at Index (0..Count). An item already in
    // a menu raises EMenuError "Menu inserted twice".
    void Add(TMenuItem* Item) { Insert(GetCount(), Item); }
    void Insert(int32_t Index, TMenuItem* Item);
    // Takes the item at Index out of the submenu; it lives on.
    void Delete(int32_t Index);
    // Runs OnClick when the item is enabled.
    virtual void Click();

    // Form files nest the submenu's items inside the item, and the items
    // of a menu's top level inside the menu.
    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

    static void RegisterProperties(TypInfo::ClassBuilder<TMenuItem>& c);

protected:
    ~TMenuItem() override;

private:
    friend class TMenu;

    String FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    TShortCut FShortCut = 0;
    TNotifyEvent FOnClick;
    TMenuItem* FParent = nullptr;
    // Set on the root item of a menu.
    TMenu* FMenu = nullptr;
    std::vector<TMenuItem*> FItems;
};

// ---------------------------------------------------------------- TMenu

class TMenu : public TComponent {
public:
    using inherited = TComponent;

    explicit TMenu(TComponent* AOwner);

    // The root item: its submenu is the menu's top level.
    TMenuItem* GetItems() const { return FItems; }

    void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

    static void RegisterProperties(TypInfo::ClassBuilder<TMenu>&) {}

protected:
    ~TMenu() override = default;

private:
    TMenuItem* FItems;
};

// ---------------------------------------------------------------- TPopupMenu

class TPopupMenu : public TMenu {
public:
    using inherited = TMenu;

    static constexpr bool DefaultAutoPopup = true;

    explicit TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

    // Published.
    bool GetAutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool Value) { FAutoPopup = Value; }
    const TNotifyEvent& GetOnPopup() const { return FOnPopup; }
    void SetOnPopup(const TNotifyEvent& Value) { FOnPopup = Value; }

    // Public. The control that popped the menu up on a right click.
    TComponent* GetPopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* Value);
    // Where the menu was shown last, in screen coordinates.
    TPoint GetPopupPoint() const { return FPopupPoint; }

    // Runs OnPopup, then shows the menu at the screen point X, Y: it becomes
    // the showing popup menu until an item is chosen.
    virtual void Popup(int32_t X, int32_t Y);

    static void RegisterProperties(TypInfo::ClassBuilder<TPopupMenu>& c);

protected:
    ~TPopupMenu() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool FAutoPopup = DefaultAutoPopup;
    TNotifyEvent FOnPopup;
    TComponent* FPopupComponent = nullptr;
    TPoint FPopupPoint;
};

// The popup menu on screen, nullptr when none. Only one shows at a time, as
// with TrackPopupMenu; freeing it takes it down.
TPopupMenu* ShowingPopupMenu();
// Takes the showing popup menu down, choosing nothing.
void ClosePopupMenu();

}  // namespace vcl
