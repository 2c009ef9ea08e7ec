// The data-aware combo boxes: TMoxDbCustomComboBox binds a combo box to one
// field, colours the box and its list from its own colour set, can paint a
// flat border, filters typed characters and fills its list once it is
// placed; TMoxDBComboBox edits a field through its text.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxColors.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbCustomComboBox

class TMoxDbCustomComboBox : public vcl::TCustomComboBox {
public:
    using inherited = vcl::TCustomComboBox;

    static constexpr bool DefaultFlat = TMoxFlatBorder::DefaultFlat;
    static constexpr vcl::Integer DefaultFlatBorder = TMoxFlatBorder::DefaultFlatBorder;
    static constexpr vcl::TColor DefaultColorFocus = TMoxColorSet::DefaultColorFocus;
    static constexpr vcl::TColor DefaultColorBorderFocus = TMoxColorSet::DefaultColorBorderFocus;
    static constexpr vcl::TColor DefaultColorBorderUnfocus = TMoxColorSet::DefaultColorBorderUnfocus;
    static constexpr vcl::TColor DefaultColorDisabled = TMoxColorSet::DefaultColorDisabled;
    static constexpr vcl::TColor DefaultColorFontHighlight = vcl::clHighlightText;
    static constexpr vcl::TColor DefaultColorFontList = vcl::clWindowText;
    static constexpr vcl::TColor DefaultColorHighlight = vcl::TColor(0x0000FF);
    static constexpr vcl::TColor DefaultColorList = vcl::TColor(0xFFFF00);
    static constexpr vcl::TColor DefaultColorRO = TMoxColorSet::DefaultColorRO;
    static constexpr vcl::TColor DefaultColorRW = TMoxColorSet::DefaultColorRW;
    static constexpr bool DefaultReadOnly = false;
    static constexpr vcl::Integer DefaultWidth = 81;
    static constexpr vcl::Integer DefaultItemHeight = 15;

    explicit TMoxDbCustomComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCustomComboBox>& c);

    // Published.
    bool GetFlat() const { return FBorder.GetFlat(); }
    void SetFlat(bool Value);
    vcl::Integer GetFlatBorder() const { return FBorder.GetFlatBorder(); }
    vcl::TColor GetColorFocus() const { return FColors.GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) { FColors.SetColorFocus(Value); }
    vcl::TColor GetColorBorderFocus() const { return FColors.GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) { FColors.SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const { return FColors.GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) { FColors.SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const { return FColors.GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) { FColors.SetColorDisabled(Value); }
    // The list's colours: item text, selected item text, selected item and
    // item backgrounds, used when the items are owner-drawn.
    vcl::TColor GetColorFontHighlight() const { return FColorFontHighlight; }
    void SetColorFontHighlight(vcl::TColor Value) { SetListColor(FColorFontHighlight, Value); }
    vcl::TColor GetColorFontList() const { return FColorFontList; }
    void SetColorFontList(vcl::TColor Value) { SetListColor(FColorFontList, Value); }
    vcl::TColor GetColorHighlight() const { return FColorHighlight; }
    void SetColorHighlight(vcl::TColor Value) { SetListColor(FColorHighlight, Value); }
    vcl::TColor GetColorList() const { return FColorList; }
    void SetColorList(vcl::TColor Value) { SetListColor(FColorList, Value); }
    vcl::TColor GetColorRO() const { return FColors.GetColorRO(); }
    void SetColorRO(vcl::TColor Value) { FColors.SetColorRO(Value); }
    vcl::TColor GetColorRW() const { return FColors.GetColorRW(); }
    void SetColorRW(vcl::TColor Value) { FColors.SetColorRW(Value); }
    const vcl::String& GetDataField() const { return FBinding.GetDataField(); }
    vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FBinding.SetDataSource(Value); }
    // Kept in the data link; read-only refuses every typed key and undoes a
    // choice from the list.
    bool GetReadOnly() const { return FBinding.GetReadOnly(); }
    void SetReadOnly(bool Value);
    // With it, a program's write of ItemIndex also counts as a change.
    bool GetItemIndexChange() const { return FItemIndexChange; }
    void SetItemIndexChange(bool Value) { FItemIndexChange = Value; }
    bool GetColor_Defaults() const { return FColors.GetColor_Defaults(); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FOnMouseEnter = Value; }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FOnMouseExit = Value; }

    // Public.
    vcl::TField* GetField() const { return FBinding.GetField(); }
    vcl::Integer GetItemIndex() { return inherited::GetItemIndex(); }
    // A change of the index selects the item; with ItemIndexChange the
    // record goes into edit mode first and the change counts as the user's.
    void SetItemIndex(vcl::Integer Value);
    // Setting the font recolours.
    void SetFont(vcl::TFont* Value);
    // Suspend colour updates and border painting; EndUpdate runs UpdateColors.
    void BeginUpdate() { FUpdateLock = true; }
    void EndUpdate();
    // The text without surrounding blanks, and case-converted.
    vcl::String TrimmedText() const;
    vcl::String LowerText() const;
    vcl::String UpperText() const;
    vcl::String ProperText() const;
    // False without a name, a link, a dataset or an active dataset; a name
    // the dataset lacks raises its field-not-found error.
    bool IsIntegerField(const vcl::String& FieldName) const { return FBinding.IsIntegerField(FieldName); }
    bool IsStringField(const vcl::String& FieldName) const { return FBinding.IsStringField(FieldName); }
    bool UseRightToLeftAlignment() const;
    bool ExecuteAction(vcl::TBasicAction* Action) override;
    bool UpdateAction(vcl::TBasicAction* Action) override;

    // Virtual methods introduced here, in slot order.
protected:
    // What a typed character does after OnKeyPress: Enter as Tab, the
    // character filter, edit mode, Esc.
    virtual void KeyProcess(char& Key);
    // Fills the list; the base shows the field.
    virtual void LoadItems();
    // Loads the items once, at the first parenting or at the end of loading.
    virtual void SetupItems();

public:
    // Clamped to 1..2.
    virtual void SetFlatBorder(vcl::Integer Value);
    virtual void SetDataField(const vcl::String& Value);
    // True reloads all ten colours from the suite settings and recolours.
    virtual void SetColor_Defaults(bool Value) { FColors.SetColor_Defaults(Value); }

protected:
    virtual void DataChange(vcl::TObject* Sender);
    virtual void UpdateData(vcl::TObject* Sender);

public:
    virtual void SetColors2Defaults();

protected:
    ~TMoxDbCustomComboBox() override;

    void Loaded() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void SetParent(vcl::TWinControl* AParent) override;
    void DrawItem(vcl::Integer Index, vcl::TRect Rect, vcl::TOwnerDrawState State) override;

    void CMEnter(vcl::TMessage& Message) override;
    void CMExit(vcl::TMessage& Message) override;
    void CMGetDataLink(vcl::TMessage& Message) override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
    void WMPaint(vcl::TMessage& Message) override;
    void WMNCPaint(vcl::TMessage& Message) override;

    void Change() override;
    void Click() override;
    void DropDown() override;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void Resize() override;

    bool IsDesigning() const { return GetComponentState().Contains(vcl::csDesigning); }
    bool GetItemsSetUp() const { return FItemsSetUp; }
    // The index written without the ItemIndex rules: the display of a field
    // value, which must not count as a change.
    void ShowItemIndex(vcl::Integer Value) { inherited::SetItemIndex(Value); }
    // The text shown with no field: the name while designing.
    void ShowUnbound();
    // The field-type rule of the coded combos: with an active link and a
    // name, the named field must pass Test, else EInvalidFieldType with
    // Message (the field name is then not taken).
    using TFieldTypeTest = bool (TMoxFieldBinding::*)(const vcl::String&) const;
    void RequireFieldType(const vcl::String& FieldName, TFieldTypeTest Test, const vcl::String& Message) const;
    // The field a coded combo's DataChange shows, checked by the rule above
    // (the link shows a field before it reports the dataset open, and
    // reading a field of the wrong type would raise a conversion error
    // instead); without a field, the unbound text is shown and nullptr
    // returned.
    vcl::TField* FieldToShow(TFieldTypeTest Test, const vcl::String& Message);

    TMoxFieldBinding FBinding;
    vcl::TFieldDataLink* const FDataLink;

private:
    void UpdateColors();
    void FlattenControl();
    void DisabledColorChanged();
    void SetListColor(vcl::TColor& Color, vcl::TColor Value);
    void SetFocused(bool Value);

    TMoxColorSet FColors;
    TMoxFlatBorder FBorder;
    vcl::TColor FColorFontHighlight = DefaultColorFontHighlight;
    vcl::TColor FColorFontList = DefaultColorFontList;
    vcl::TColor FColorHighlight = DefaultColorHighlight;
    vcl::TColor FColorList = DefaultColorList;
    // The characters typing may insert; empty while read-only, when the
    // saved copy holds the set to go back to.
    vcl::TSysCharSet FValidChars{{' ', '\xFF'}};
    vcl::TSysCharSet FSavedValidChars{{' ', '\xFF'}};
    // The index when the list dropped down (or the items were set up): a
    // read-only box goes back to it.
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

// ---------------------------------------------------------------- TMoxDBComboBox

// The general combo box: the field holds its text (a value not among the
// items shows as typed text).
class TMoxDBComboBox : public TMoxDbCustomComboBox {
public:
    using inherited = TMoxDbCustomComboBox;

    explicit TMoxDBComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBComboBox>& c);

    // Public. Writing a different text selects the item with that text
    // (none when absent, which empties a drop-down box) as a change of the
    // record's value.
    vcl::String GetText() const { return inherited::GetText(); }
    void SetText(const vcl::String& Value);

protected:
    ~TMoxDBComboBox() override = default;
};

}  // namespace moxlyr
