// The data-aware combo boxes: TMoxDbCustomComboBox binds a combo box to one
// field, colours the box and its list from its own colour set, can paint a
// flat border, filters typed characters and fills its list once it is
// placed; TMoxDBComboBox edits a field through its text. What they share
// with the plain combos of the sibling package (TMoxCustomComboBox and its
// descendants) is the combo part (sibling/MoxComboCore.h); these classes
// add the binding.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxComboCore.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbCustomComboBox

class TMoxDbCustomComboBox : public vcl::TCustomComboBox, protected TMoxComboHost {
public:
    using inherited = vcl::TCustomComboBox;

    static constexpr bool DefaultFlat = TMoxFlatBorder::DefaultFlat;
    static constexpr vcl::Integer DefaultFlatBorder = TMoxFlatBorder::DefaultFlatBorder;
    static constexpr vcl::TColor DefaultColorFocus = TMoxColorSet::DefaultColorFocus;
    static constexpr vcl::TColor DefaultColorBorderFocus = TMoxColorSet::DefaultColorBorderFocus;
    static constexpr vcl::TColor DefaultColorBorderUnfocus = TMoxColorSet::DefaultColorBorderUnfocus;
    static constexpr vcl::TColor DefaultColorDisabled = TMoxColorSet::DefaultColorDisabled;
    static constexpr vcl::TColor DefaultColorFontHighlight = TMoxComboCore::DefaultColorFontHighlight;
    static constexpr vcl::TColor DefaultColorFontList = TMoxComboCore::DefaultColorFontList;
    static constexpr vcl::TColor DefaultColorHighlight = TMoxComboCore::DefaultColorHighlight;
    static constexpr vcl::TColor DefaultColorList = TMoxComboCore::DefaultColorList;
    static constexpr vcl::TColor DefaultColorRO = TMoxColorSet::DefaultColorRO;
    static constexpr vcl::TColor DefaultColorRW = TMoxColorSet::DefaultColorRW;
    static constexpr bool DefaultReadOnly = TMoxComboCore::DefaultReadOnly;
    static constexpr vcl::Integer DefaultWidth = TMoxComboCore::DefaultWidth;
    static constexpr vcl::Integer DefaultItemHeight = TMoxComboCore::DefaultItemHeight;

    explicit TMoxDbCustomComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCustomComboBox>& c);

    // Published.
    bool GetFlat() const { return FCore.Border.GetFlat(); }
    void SetFlat(bool Value) { FCore.SetFlat(Value); }
    vcl::Integer GetFlatBorder() const { return FCore.Border.GetFlatBorder(); }
    vcl::TColor GetColorFocus() const { return FCore.Colors.GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) { FCore.Colors.SetColorFocus(Value); }
    vcl::TColor GetColorBorderFocus() const { return FCore.Colors.GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) { FCore.Colors.SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const { return FCore.Colors.GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) { FCore.Colors.SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const { return FCore.Colors.GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) { FCore.Colors.SetColorDisabled(Value); }
    vcl::TColor GetColorFontHighlight() const { return FCore.GetColorFontHighlight(); }
    void SetColorFontHighlight(vcl::TColor Value) { FCore.SetColorFontHighlight(Value); }
    vcl::TColor GetColorFontList() const { return FCore.GetColorFontList(); }
    void SetColorFontList(vcl::TColor Value) { FCore.SetColorFontList(Value); }
    vcl::TColor GetColorHighlight() const { return FCore.GetColorHighlight(); }
    void SetColorHighlight(vcl::TColor Value) { FCore.SetColorHighlight(Value); }
    vcl::TColor GetColorList() const { return FCore.GetColorList(); }
    void SetColorList(vcl::TColor Value) { FCore.SetColorList(Value); }
    vcl::TColor GetColorRO() const { return FCore.Colors.GetColorRO(); }
    void SetColorRO(vcl::TColor Value) { FCore.Colors.SetColorRO(Value); }
    vcl::TColor GetColorRW() const { return FCore.Colors.GetColorRW(); }
    void SetColorRW(vcl::TColor Value) { FCore.Colors.SetColorRW(Value); }
    const vcl::String& GetDataField() const { return FBinding.GetDataField(); }
    vcl::TDataSource* GetDataSource() const { return FBinding.GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FBinding.SetDataSource(Value); }
    // Kept in the data link; read-only refuses every typed key and undoes a
    // choice from the list.
    bool GetReadOnly() const { return FBinding.GetReadOnly(); }
    void SetReadOnly(bool Value);
    // With it, a program's write of ItemIndex also counts as a change.
    bool GetItemIndexChange() const { return FCore.GetItemIndexChange(); }
    void SetItemIndexChange(bool Value) { FCore.SetItemIndexChange(Value); }
    bool GetColor_Defaults() const { return FCore.Colors.GetColor_Defaults(); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FCore.GetOnMouseEnter(); }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseEnter(Value); }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FCore.GetOnMouseExit(); }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseExit(Value); }

    // Public.
    vcl::TField* GetField() const { return FBinding.GetField(); }
    vcl::Integer GetItemIndex() { return inherited::GetItemIndex(); }
    // A change of the index selects the item; with ItemIndexChange the
    // record goes into edit mode first and the change counts as the user's.
    void SetItemIndex(vcl::Integer Value)
    {
        FCore.SetItemIndex(Value, [this] { Change(); });
    }
    // Setting the font recolours.
    void SetFont(vcl::TFont* Value);
    // Suspend colour updates and border painting; EndUpdate runs UpdateColors.
    void BeginUpdate() { FCore.BeginUpdate(); }
    void EndUpdate() { FCore.EndUpdate(); }
    // The text without surrounding blanks, and case-converted.
    vcl::String TrimmedText() const { return FCore.TrimmedText(); }
    vcl::String LowerText() const { return FCore.LowerText(); }
    vcl::String UpperText() const { return FCore.UpperText(); }
    vcl::String ProperText() const { return FCore.ProperText(); }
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
    virtual void KeyProcess(char& Key) { FCore.KeyProcess(Key); }
    // Fills the list; the base shows the field.
    void LoadItems() override { DataChange(this); }
    // Loads the items once, at the first parenting or at the end of loading.
    void SetupItems() override { FCore.SetupItems(); }

public:
    // Clamped to 1..2.
    virtual void SetFlatBorder(vcl::Integer Value) { FCore.SetFlatBorder(Value); }
    virtual void SetDataField(const vcl::String& Value);
    // True reloads all ten colours from the suite settings and recolours.
    virtual void SetColor_Defaults(bool Value) { FCore.Colors.SetColor_Defaults(Value); }

protected:
    virtual void DataChange(vcl::TObject* Sender);
    virtual void UpdateData(vcl::TObject* Sender);

public:
    void SetColors2Defaults() override { FCore.LoadSuiteColors(); }

protected:
    ~TMoxDbCustomComboBox() override;

    // The data-aware side of the part.
    bool ValueReadOnly() const override { return GetReadOnly(); }
    bool AcceptsChar(char Key) const override;
    bool BeginValueEdit() override { return FDataLink->Edit(); }
    void MarkModified() override { FDataLink->Modified(); }
    void FocusChanged(bool) override { FDataLink->Reset(); }
    void RestoreValue() override { FDataLink->Reset(); }
    // The record is written; when that raises, the combo keeps the focus
    // with its text selected (no second attempt).
    void CommitValue() override;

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
    bool GetItemsSetUp() const { return FCore.GetItemsSetUp(); }
    // The index written without the ItemIndex rules: the display of a field
    // value, which must not count as a change.
    void ShowItemIndex(vcl::Integer Value) { FCore.ShowItemIndex(Value); }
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
    TMoxComboCore FCore{*this, *this};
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
