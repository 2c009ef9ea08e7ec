// The suite's plain (not data-aware) combo boxes: TMoxCustomComboBox is
// their base, with the suite's list colours, flat border and button, key
// filtering, deferred item set-up, Enter as Tab and read-only;
// TMoxComboBox holds a text; TMoxMonthComboBox, TMoxDOWComboBox and
// TMoxCountryComboBox hold a month, a weekday and a country. They behave as
// their data-aware twins in MoxLyrDbComboBox, MoxLyrDbDateTimeComboBox and
// MoxLyrDbCountryComboBox do, minus the binding, and share their parts
// (sibling/MoxComboCore.h, sibling/MoxComboChoices.h).
#pragma once

#include "sibling/MoxComboChoices.h"
#include "sibling/MoxComboCore.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxCustomComboBox

class TMoxCustomComboBox : public vcl::TCustomComboBox, protected TMoxComboHost {
public:
    using inherited = vcl::TCustomComboBox;

    explicit TMoxCustomComboBox(vcl::TComponent* AOwner);

    // Published.
    bool GetFlat() const { return FCore.Border.GetFlat(); }
    void SetFlat(bool Value) { FCore.SetFlat(Value); }
    vcl::Integer GetFlatBorder() const { return FCore.Border.GetFlatBorder(); }
    // Clamped to 1..2.
    void SetFlatBorder(vcl::Integer Value) { FCore.SetFlatBorder(Value); }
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
    // Read-only refuses every typed key and undoes a choice from the list.
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // With it, a program's write of ItemIndex also counts as the user's
    // change (OnChange).
    bool GetItemIndexChange() const { return FCore.GetItemIndexChange(); }
    void SetItemIndexChange(bool Value) { FCore.SetItemIndexChange(Value); }
    bool GetColor_Defaults() const { return FCore.Colors.GetColor_Defaults(); }
    // True reloads all ten colours from the suite settings and recolours.
    void SetColor_Defaults(bool Value) { FCore.Colors.SetColor_Defaults(Value); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FCore.GetOnMouseEnter(); }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseEnter(Value); }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FCore.GetOnMouseExit(); }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseExit(Value); }
    // Fired once for every change of the value the combo holds (its text,
    // month, weekday, country ...), by the user or the program; not while a
    // form loads.
    const vcl::TNotifyEvent& GetOnValueChange() const { return FOnValueChange; }
    void SetOnValueChange(const vcl::TNotifyEvent& Value) { FOnValueChange = Value; }

    // Public.
    vcl::Integer GetItemIndex() { return inherited::GetItemIndex(); }
    // A change of the index selects the item; with ItemIndexChange it
    // counts as the user's change.
    void SetItemIndex(vcl::Integer Value);
    // Setting the font recolours.
    void SetFont(vcl::TFont* Value);
    // The first parent sets the items up.
    void SetParent(vcl::TWinControl* AParent) override;
    // Suspend colour updates and border painting; EndUpdate runs UpdateColors.
    void BeginUpdate() { FCore.BeginUpdate(); }
    void EndUpdate() { FCore.EndUpdate(); }
    // The text without surrounding blanks, and case-converted.
    vcl::String TrimmedText() const { return FCore.TrimmedText(); }
    vcl::String LowerText() const { return FCore.LowerText(); }
    vcl::String UpperText() const { return FCore.UpperText(); }
    vcl::String ProperText() const { return FCore.ProperText(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomComboBox>& c);

    // Virtual methods introduced here, in the data-aware twin's slot order.
protected:
    // What a typed character does after OnKeyPress: Enter as Tab, the
    // character filter, Esc.
    virtual void KeyProcess(char& Key) { FCore.KeyProcess(Key); }
    // Fills the list; the general combo's items are the program's.
    void LoadItems() override {}
    // Loads the items once, at the first parenting or at the end of loading.
    void SetupItems() override { FCore.SetupItems(); }

public:
    void SetColors2Defaults() override { FCore.LoadSuiteColors(); }

protected:
    ~TMoxCustomComboBox() override = default;

    // What identifies the value the combo holds (its text, a number, a
    // code), and showing a value so identified again; OnValueChange fires
    // when the first differs from what it last reported.
    virtual vcl::String ValueKey() { return GetText(); }
    virtual void ShowValueKey(const vcl::String& Key) { vcl::TControl::SetText(Key); }
    // Reports a change of the value, once: OnValueChange through
    // ValueChanged when ValueKey differs from the value last reported.
    void NoteValueChange();
    // The value now held is the one reported (a combo that starts on a
    // value takes it from its constructor).
    void TakeValueBaseline() { FReportedValue = ValueKey(); }
    virtual void ValueChanged();

    // The plain combo's side of the part.
    bool ValueReadOnly() const override { return FReadOnly; }
    bool AcceptsChar(char) const override { return true; }
    bool BeginValueEdit() override { return !FReadOnly; }
    void MarkModified() override { NoteValueChange(); }
    // Notes the value on entry, which Esc brings back.
    void FocusChanged(bool Focused) override;
    void RestoreValue() override;
    // Nothing to store: the combo holds its value itself.
    void CommitValue() override {}

    void Loaded() override;
    void DrawItem(vcl::Integer Index, vcl::TRect Rect, vcl::TOwnerDrawState State) override;

    void CMEnter(vcl::TMessage& Message) override;
    void CMExit(vcl::TMessage& Message) override;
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

    TMoxComboCore FCore{*this, *this};

private:
    bool FReadOnly = false;
    // The value last reported by OnValueChange, and the one on entry.
    vcl::String FReportedValue;
    vcl::String FEntryValue;
    vcl::TNotifyEvent FOnValueChange;
};

// ---------------------------------------------------------------- TMoxComboBox

// The general combo box: its value is its text, an item's or one typed.
class TMoxComboBox : public TMoxCustomComboBox {
public:
    using inherited = TMoxCustomComboBox;

    explicit TMoxComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxComboBox>& c);

    // Published. Writing a text selects the item with that text; a text
    // that is no item shows as typed text in a combo with an edit part and
    // selects nothing in a drop-down list.
    vcl::String GetText() const { return inherited::GetText(); }
    void SetText(const vcl::String& Value);

protected:
    ~TMoxComboBox() override = default;
    void ShowValueKey(const vcl::String& Key) override { SetText(Key); }
};

// ---------------------------------------------------------------- TMoxMonthComboBox

// The twelve months by the locale's names (or numbers); the value is the
// month, 1..12, 0 for none. Starts on this month.
class TMoxMonthComboBox : public TMoxCustomComboBox {
public:
    using inherited = TMoxCustomComboBox;
    static constexpr TMoxMonthFormatType DefaultMonthFormat = TMoxMonthChoice::DefaultMonthFormat;

    explicit TMoxMonthComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxMonthComboBox>& c);

    // Published.
    TMoxMonthFormatType GetMonthFormat() const { return FMonths.GetMonthFormat(); }
    void SetMonthFormat(TMoxMonthFormatType Value) { FMonths.SetMonthFormat(Value); }

    // Public. Once the items are set up the month is the selected item's.
    vcl::Word GetMonth() { return FMonths.GetMonth(); }
    // 1..12, 0 for none; a larger number is ignored.
    void SetMonth(vcl::Word Value);
    vcl::String GetMonthShort() { return FMonths.GetMonthShort(); }
    // Looks the month up by its locale name.
    void SetMonthShort(const vcl::String& Value) { SetMonthName(Value); }
    vcl::String GetMonthLong() { return FMonths.GetMonthLong(); }
    void SetMonthLong(const vcl::String& Value) { SetMonthName(Value); }
    void Today();

protected:
    ~TMoxMonthComboBox() override = default;
    void LoadItems() override { FMonths.LoadItems(); }
    vcl::String ValueKey() override;
    void ShowValueKey(const vcl::String& Key) override;

private:
    void SetMonthName(const vcl::String& Value);

    TMoxMonthChoice FMonths{FCore};
};

// ---------------------------------------------------------------- TMoxDOWComboBox

// The seven weekdays by the locale's names (or numbers); the value is the
// weekday, 1..7 from Sunday or, with ISO8601, from Monday; 0 for none.
// Starts on today's weekday.
class TMoxDOWComboBox : public TMoxCustomComboBox {
public:
    using inherited = TMoxCustomComboBox;
    static constexpr TMoxDOWFormatType DefaultDOWFormat = TMoxDOWChoice::DefaultDOWFormat;
    static constexpr bool DefaultISO8601 = TMoxDOWChoice::DefaultISO8601;

    explicit TMoxDOWComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDOWComboBox>& c);

    // Published.
    TMoxDOWFormatType GetDOWFormat() const { return FDays.GetDOWFormat(); }
    void SetDOWFormat(TMoxDOWFormatType Value) { FDays.SetDOWFormat(Value); }
    bool GetISO8601() const { return FDays.GetISO8601(); }
    // The number stays; the selection moves to the other convention's day
    // of that number.
    void SetISO8601(bool Value) { FDays.SetISO8601(Value); }

    // Public. Once the items are set up the weekday is the selected item's.
    vcl::Word GetDOW() { return FDays.GetDOW(); }
    // 1..7, 0 for none; a larger number is ignored.
    void SetDOW(vcl::Word Value);
    vcl::String GetDOWShort() { return FDays.GetDOWShort(); }
    void SetDOWShort(const vcl::String& Value) { SetDOWName(Value); }
    vcl::String GetDOWLong() { return FDays.GetDOWLong(); }
    void SetDOWLong(const vcl::String& Value) { SetDOWName(Value); }
    void Today();

protected:
    ~TMoxDOWComboBox() override = default;
    void LoadItems() override { FDays.LoadItems(); }
    vcl::String ValueKey() override;
    void ShowValueKey(const vcl::String& Key) override;

private:
    void SetDOWName(const vcl::String& Value);

    TMoxDOWChoice FDays{FCore};
};

// ---------------------------------------------------------------- TMoxCountryComboBox

// The countries of the sibling's country table, alphabetically; the value
// is the chosen country (its ISO two-letter code), none at first.
class TMoxCountryComboBox : public TMoxCustomComboBox {
public:
    using inherited = TMoxCustomComboBox;
    static constexpr vcl::Integer DefaultWidth = 200;

    explicit TMoxCountryComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCountryComboBox>& c);

    // Public. The chosen country by name or code; one the table does not
    // hold chooses none.
    vcl::String GetDisplayName() const { return FCountries.GetDisplayName(); }
    void SetDisplayName(const vcl::String& Value);
    vcl::String GetISOA2() const { return FCountries.GetISOA2(); }
    void SetISOA2(const vcl::String& Value);
    // A copy of the chosen country's entry; an empty entry for none.
    TMoxCountry GetCurrCountry() const { return FCountries.GetCurrCountry(); }

protected:
    ~TMoxCountryComboBox() override = default;
    void LoadItems() override { FCountries.LoadItems(); }
    void Change() override;
    vcl::String ValueKey() override { return GetISOA2(); }
    void ShowValueKey(const vcl::String& Key) override { SetISOA2(Key); }

private:
    TMoxCountryChoice FCountries{FCore};
};

}  // namespace moxlyr
