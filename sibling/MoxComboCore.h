// The part every combo box of the suite is made of, whether it is a plain
// combo of this package or a data-aware one: TMoxComboCore holds the look
// (the colour set, the four list colours, the flat border with its flat
// button), the character filter and read-only handling, the deferred item
// set-up, Enter as Tab, and the sequences of the selection, key, focus and
// paint handlers.
//
// A combo composes the part and implements TMoxComboHost, the calls the
// part makes back into it: its own virtual methods (so that a descendant's
// override is the one that runs) and the few steps in which a plain combo
// and a data-aware one differ. The combo's handlers forward to the part,
// handing over the inherited call.
#pragma once

#include "sibling/MoxColors.h"
#include "sibling/MoxTypes.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"

#include <functional>

namespace moxlyr {

// Enter as Tab, for any control of the suite: with MoxEnterAsTab, Enter
// (#13) is consumed and the parent form moves the focus to the next
// control. Returns whether it took the key.
bool EnterAsTab(vcl::TWinControl& Control, char& Key);

// What the part calls on its combo.
class TMoxComboHost {
public:
    // The combo's virtual methods of the same names.
    virtual void LoadItems() = 0;
    virtual void SetupItems() = 0;
    virtual void SetColors2Defaults() = 0;

    // Where a plain and a data-aware combo differ.
    // The combo's ReadOnly property (a data-aware combo keeps it in its
    // data link).
    virtual bool ValueReadOnly() const = 0;
    // Whether a typed printable character fits what the combo holds (a
    // data-aware combo asks its field).
    virtual bool AcceptsChar(char Key) const = 0;
    // The user or the program is about to change the choice: a data-aware
    // combo puts its record into edit mode. False when it cannot change.
    virtual bool BeginValueEdit() = 0;
    // The choice or text has changed and stands: a data-aware combo marks
    // its data link modified, a plain one tells its listeners.
    virtual void MarkModified() = 0;
    // The focus came or went: a data-aware combo shows its field afresh.
    virtual void FocusChanged(bool Focused) = 0;
    // Esc: the value before the user's change is shown again.
    virtual void RestoreValue() = 0;
    // The focus leaves: the combo stores what was chosen (a data-aware one
    // updates its record). It may raise; it takes the focus back itself.
    virtual void CommitValue() = 0;

protected:
    ~TMoxComboHost() = default;
};

// ---------------------------------------------------------------- TMoxComboCore

class TMoxComboCore {
public:
    static constexpr vcl::TColor DefaultColorFontHighlight = vcl::clHighlightText;
    static constexpr vcl::TColor DefaultColorFontList = vcl::clWindowText;
    static constexpr vcl::TColor DefaultColorHighlight = vcl::TColor(0x0000FF);
    static constexpr vcl::TColor DefaultColorList = vcl::TColor(0xFFFF00);
    static constexpr bool DefaultReadOnly = false;
    static constexpr vcl::Integer DefaultWidth = 81;
    static constexpr vcl::Integer DefaultItemHeight = 15;

    // The inherited handling of a message or method, which the combo hands
    // over for the part to call at its place in the sequence.
    using TInherited = std::function<void()>;

    // Gives the combo the suite's look (owner-drawn items, width 81, item
    // height 15) and loads the ten colours from the suite settings.
    TMoxComboCore(vcl::TCustomComboBox& Combo, TMoxComboHost& Host);
    TMoxComboCore(const TMoxComboCore&) = delete;
    TMoxComboCore& operator=(const TMoxComboCore&) = delete;

    // The six state colours and Color_Defaults; setting one leaves
    // Color_Defaults as it is (unlike the edits' colours).
    TMoxColorSet Colors;
    TMoxFlatBorder Border;

    // ---- published settings
    // The list's colours: item text, selected item text, selected item and
    // item backgrounds, used when the items are owner-drawn; setting one
    // only repaints.
    vcl::TColor GetColorFontHighlight() const { return FColorFontHighlight; }
    void SetColorFontHighlight(vcl::TColor Value) { SetListColor(FColorFontHighlight, Value); }
    vcl::TColor GetColorFontList() const { return FColorFontList; }
    void SetColorFontList(vcl::TColor Value) { SetListColor(FColorFontList, Value); }
    vcl::TColor GetColorHighlight() const { return FColorHighlight; }
    void SetColorHighlight(vcl::TColor Value) { SetListColor(FColorHighlight, Value); }
    vcl::TColor GetColorList() const { return FColorList; }
    void SetColorList(vcl::TColor Value) { SetListColor(FColorList, Value); }
    void SetFlat(bool Value);
    void SetFlatBorder(vcl::Integer Value);
    bool GetItemIndexChange() const { return FItemIndexChange; }
    void SetItemIndexChange(bool Value) { FItemIndexChange = Value; }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FOnMouseEnter = Value; }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FOnMouseExit = Value; }
    // The combo's read-only flag changed: every typed key is refused while
    // it is set, the colours follow, and a read-only combo leaves the tab
    // order.
    void ReadOnlyChanged(bool Value);
    // SetColors2Defaults' algorithm: the ten suite colours, without hooks.
    void LoadSuiteColors();

    vcl::TCustomComboBox& Combo() const { return FCombo; }

    // ---- items and the shown choice
    bool GetItemsSetUp() const { return FItemsSetUp; }
    // SetupItems' algorithm: loads the items once (the combo's LoadItems);
    // the combo's SetupItems runs at the first parenting or at the end of
    // loading, whichever comes first.
    void SetupItems();
    // The combo's LoadItems again, after a setting that shapes the list.
    void ReloadItems() { FHost.LoadItems(); }
    // The index and the text written without any of the combo's rules: the
    // display of a value, which must not count as a change.
    void ShowItemIndex(vcl::Integer Value) { FCombo.vcl::TCustomComboBox::SetItemIndex(Value); }
    void ShowText(const vcl::String& Value) { FCombo.vcl::TControl::SetText(Value); }
    // A program's write of ItemIndex: a different index selects the item;
    // with ItemIndexChange the value edit begins first and the write counts
    // as a change (the combo's Change).
    void SetItemIndex(vcl::Integer Value, const TInherited& Change);
    // The text without surrounding blanks, and case-converted.
    vcl::String TrimmedText() const;
    vcl::String LowerText() const;
    vcl::String UpperText() const;
    vcl::String ProperText() const;

    // ---- look
    void BeginUpdate() { FUpdateLock = true; }
    void EndUpdate();
    void UpdateColors();
    void FlattenControl();

    // ---- the combo's handlers, with their inherited handling
    void SetParent(vcl::TWinControl* AParent, const TInherited& Inherited);
    void Loaded(const TInherited& Inherited);
    void DropDown(const TInherited& Inherited);
    void Change(const TInherited& Inherited);
    void Click(const TInherited& Inherited);
    void KeyDown(vcl::Word& Key, const TInherited& Inherited);
    // The inherited KeyPress (OnKeyPress), then the combo's KeyProcess.
    void KeyPress(char& Key, const TInherited& Inherited, const TInherited& Process);
    // KeyProcess' algorithm: Enter as Tab, the character filter, the value
    // edit, Esc.
    void KeyProcess(char& Key);
    void CMEnter(const TInherited& Inherited);
    void CMExit(const TInherited& Inherited);
    void CMMouseEnter(const TInherited& Inherited);
    void CMMouseLeave(const TInherited& Inherited);
    void CMEnabledChanged(const TInherited& Inherited);
    void CMFontChanged(const TInherited& Inherited);
    void WMPaint(const TInherited& Inherited);
    void WMNCPaint(const TInherited& Inherited);
    void Resize(const TInherited& Inherited);
    void DrawItem(vcl::TOwnerDrawState State, const TInherited& Inherited);

private:
    bool IsDesigning() const { return FCombo.GetComponentState().Contains(vcl::csDesigning); }
    void SetFocused(bool Value);
    void SetListColor(vcl::TColor& Color, vcl::TColor Value);
    // Switching the enabled state repaints a disabled combo in its new
    // disabled colour.
    void DisabledColorChanged();

    vcl::TCustomComboBox& FCombo;
    TMoxComboHost& FHost;
    vcl::TColor FColorFontHighlight = DefaultColorFontHighlight;
    vcl::TColor FColorFontList = DefaultColorFontList;
    vcl::TColor FColorHighlight = DefaultColorHighlight;
    vcl::TColor FColorList = DefaultColorList;
    // The characters typing may insert; empty while read-only, when the
    // saved copy holds the set to go back to.
    vcl::TSysCharSet FValidChars{{' ', '\xFF'}};
    vcl::TSysCharSet FSavedValidChars{{' ', '\xFF'}};
    // The index when the list dropped down (or the items were set up): a
    // read-only combo goes back to it.
    vcl::Integer FSavedItemIndex = -1;
    bool FFocused = false;
    bool FMouseInside = false;
    bool FItemsSetUp = false;
    bool FUpdateLock = false;
    bool FItemIndexChange = false;
    vcl::Integer FButtonWidth;
    vcl::TNotifyEvent FOnMouseEnter;
    vcl::TNotifyEvent FOnMouseExit;
};

// The published properties every combo of the suite has, for a combo's
// RegisterProperties: the look (Flat to ColorRW), then, after what the
// combo publishes between them (a data-aware combo's DataField and
// DataSource), the rest (ReadOnly to Width).
template <class T>
void PublishComboLook(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("Flat", &T::GetFlat, &T::SetFlat, TMoxFlatBorder::DefaultFlat);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, TMoxFlatBorder::DefaultFlatBorder);
    // As setting a colour never stops the set following the suite, the
    // colours are stored against their declared defaults.
    c.Property("ColorFocus", &T::GetColorFocus, &T::SetColorFocus, TMoxColorSet::DefaultColorFocus);
    c.Property("ColorBorderFocus", &T::GetColorBorderFocus, &T::SetColorBorderFocus,
               TMoxColorSet::DefaultColorBorderFocus);
    c.Property("ColorBorderUnfocus", &T::GetColorBorderUnfocus, &T::SetColorBorderUnfocus,
               TMoxColorSet::DefaultColorBorderUnfocus);
    c.Property("ColorDisabled", &T::GetColorDisabled, &T::SetColorDisabled, TMoxColorSet::DefaultColorDisabled);
    c.Property("ColorFontHighlight", &T::GetColorFontHighlight, &T::SetColorFontHighlight,
               TMoxComboCore::DefaultColorFontHighlight);
    c.Property("ColorFontList", &T::GetColorFontList, &T::SetColorFontList, TMoxComboCore::DefaultColorFontList);
    c.Property("ColorHighlight", &T::GetColorHighlight, &T::SetColorHighlight, TMoxComboCore::DefaultColorHighlight);
    c.Property("ColorList", &T::GetColorList, &T::SetColorList, TMoxComboCore::DefaultColorList);
    c.Property("ColorRO", &T::GetColorRO, &T::SetColorRO, TMoxColorSet::DefaultColorRO);
    c.Property("ColorRW", &T::GetColorRW, &T::SetColorRW, TMoxColorSet::DefaultColorRW);
}

template <class T>
void PublishComboRest(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, TMoxComboCore::DefaultReadOnly);
    c.Version(MoxVersion);
    c.Property("ItemIndexChange", &T::GetItemIndexChange, &T::SetItemIndexChange).AlwaysStored();
    c.Property("Color_Defaults", &T::GetColor_Defaults, &T::SetColor_Defaults, true).NotStored();
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnMouseEnter", &T::GetOnMouseEnter, &T::SetOnMouseEnter);
    c.Property("OnMouseExit", &T::GetOnMouseExit, &T::SetOnMouseExit);
    c.Property("Width", &T::GetWidth, &T::SetWidth, TMoxComboCore::DefaultWidth);
}

// The platform properties and events the general combo publishes: those
// of TComboBox without what the suite's combo publishes itself, the font
// and the colour; Items and Style follow (Style before Items, which needs
// it to measure them).
template <class T>
void PublishGeneralCombo(vcl::TypInfo::ClassBuilder<T>& c)
{
    vcl::published::CustomComboBox(c,
                                   {"Style", "Color", "Font", "ParentColor", "Text", "OnCloseUp", "OnEnter",
                                    "OnExit", "OnSelect", "Items"},
                                   TMoxComboCore::DefaultItemHeight);
    c.Property("Items", &T::GetItems, &T::SetItems);
    c.Property("Style", &T::GetStyle, &T::SetStyle, vcl::csDropDown);
}

// What the combos that fill their own list publish of the platform: the
// font, then the general combo's set without the list's own (Items, Style,
// Sorted).
template <class T>
void PublishCodedCombo(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&vcl::TControl::IsFontStored);
    vcl::published::CustomComboBox(c,
                                   {"Style", "Color", "Font", "ParentColor", "Text", "OnCloseUp", "OnEnter",
                                    "OnExit", "OnSelect", "Items", "Sorted"},
                                   TMoxComboCore::DefaultItemHeight);
}

}  // namespace moxlyr
