#include "sibling/MoxComboBox.h"

#include "sibling/MoxNumStr.h"
#include "vcl/rtl/SysUtils.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxCustomComboBox>();
    RegisterClass<TMoxComboBox>();
    RegisterClass<TMoxMonthComboBox>();
    RegisterClass<TMoxDOWComboBox>();
    RegisterClass<TMoxCountryComboBox>();
    return true;
}();

// A month or weekday number as ValueKey writes it, and back (0 for a key
// that is no number).
String NumberKey(Word Number) { return Int2EStr(Integer(Number)); }
Word KeyNumber(const String& Key) { return static_cast<Word>(StrToIntDef(Key, 0)); }

}  // namespace

// ---------------------------------------------------------------- TMoxCustomComboBox

TMoxCustomComboBox::TMoxCustomComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}

void TMoxCustomComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomComboBox>& c)
{
    PublishComboLook(c);
    PublishComboRest(c);
    c.Property("OnValueChange", &TMoxCustomComboBox::GetOnValueChange, &TMoxCustomComboBox::SetOnValueChange);
}

void TMoxCustomComboBox::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    FCore.ReadOnlyChanged(Value);
}

void TMoxCustomComboBox::SetItemIndex(Integer Value)
{
    FCore.SetItemIndex(Value, [this] { Change(); });
    NoteValueChange();
}

void TMoxCustomComboBox::SetFont(TFont* Value)
{
    inherited::SetFont(Value);
    FCore.UpdateColors();
}

// ---- the value

void TMoxCustomComboBox::NoteValueChange()
{
    if (GetComponentState().Contains(csLoading))
        return;
    String value = ValueKey();
    if (value == FReportedValue)
        return;
    FReportedValue = std::move(value);
    ValueChanged();
}

void TMoxCustomComboBox::ValueChanged()
{
    if (Assigned(FOnValueChange))
        FOnValueChange(this);
}

void TMoxCustomComboBox::FocusChanged(bool Focused)
{
    if (Focused)
        FEntryValue = ValueKey();
}

void TMoxCustomComboBox::RestoreValue()
{
    ShowValueKey(FEntryValue);
    NoteValueChange();
}

// ---- the handlers, through the combo part

void TMoxCustomComboBox::SetParent(TWinControl* AParent)
{
    FCore.SetParent(AParent, [&] { inherited::SetParent(AParent); });
}

void TMoxCustomComboBox::Loaded()
{
    FCore.Loaded([this] { inherited::Loaded(); });
    // What the form file set is where the combo starts, not a change.
    TakeValueBaseline();
}

void TMoxCustomComboBox::DropDown() { FCore.DropDown([this] { inherited::DropDown(); }); }
void TMoxCustomComboBox::Change() { FCore.Change([this] { inherited::Change(); }); }
void TMoxCustomComboBox::Click() { FCore.Click([this] { inherited::Click(); }); }

void TMoxCustomComboBox::KeyDown(Word& Key, TShiftState Shift)
{
    FCore.KeyDown(Key, [&] { inherited::KeyDown(Key, Shift); });
}

void TMoxCustomComboBox::KeyPress(char& Key)
{
    FCore.KeyPress(Key, [&] { inherited::KeyPress(Key); }, [&] { KeyProcess(Key); });
}

void TMoxCustomComboBox::CMEnter(TMessage& Message) { FCore.CMEnter([&] { inherited::CMEnter(Message); }); }
void TMoxCustomComboBox::CMExit(TMessage& Message) { FCore.CMExit([&] { inherited::CMExit(Message); }); }

void TMoxCustomComboBox::CMMouseEnter(TMessage& Message)
{
    FCore.CMMouseEnter([&] { inherited::CMMouseEnter(Message); });
}

void TMoxCustomComboBox::CMMouseLeave(TMessage& Message)
{
    FCore.CMMouseLeave([&] { inherited::CMMouseLeave(Message); });
}

void TMoxCustomComboBox::CMFontChanged(TMessage& Message)
{
    FCore.CMFontChanged([&] { inherited::CMFontChanged(Message); });
}

void TMoxCustomComboBox::CMEnabledChanged(TMessage& Message)
{
    FCore.CMEnabledChanged([&] { inherited::CMEnabledChanged(Message); });
}

void TMoxCustomComboBox::DrawItem(Integer Index, TRect Rect, TOwnerDrawState State)
{
    FCore.DrawItem(State, [&] { inherited::DrawItem(Index, Rect, State); });
}

void TMoxCustomComboBox::Resize() { FCore.Resize([this] { inherited::Resize(); }); }
void TMoxCustomComboBox::WMPaint(TMessage& Message) { FCore.WMPaint([&] { inherited::WMPaint(Message); }); }
void TMoxCustomComboBox::WMNCPaint(TMessage& Message) { FCore.WMNCPaint([&] { inherited::WMNCPaint(Message); }); }

// ---------------------------------------------------------------- TMoxComboBox

TMoxComboBox::TMoxComboBox(TComponent* AOwner) : TMoxCustomComboBox(AOwner) { SetStyle(csDropDown); }

void TMoxComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxComboBox>& c)
{
    PublishGeneralCombo(c);
    // The value, after the items it is looked up among.
    c.Property("Text", &TMoxComboBox::GetText, &TMoxComboBox::SetText, String()).TypeName(CaptionType);
}

void TMoxComboBox::SetText(const String& Value)
{
    const Integer index = GetItems()->IndexOf(Value);
    FCore.ShowItemIndex(index);
    if (index < 0 && HasEditPart())
        FCore.ShowText(Value);
    NoteValueChange();
}

// ---------------------------------------------------------------- TMoxMonthComboBox

TMoxMonthComboBox::TMoxMonthComboBox(TComponent* AOwner) : TMoxCustomComboBox(AOwner) { TakeValueBaseline(); }

void TMoxMonthComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxMonthComboBox>& c)
{
    c.Property("MonthFormat", &TMoxMonthComboBox::GetMonthFormat, &TMoxMonthComboBox::SetMonthFormat,
               DefaultMonthFormat);
    PublishCodedCombo(c);
}

void TMoxMonthComboBox::SetMonth(Word Value)
{
    FMonths.SetMonth(Value);
    NoteValueChange();
}

void TMoxMonthComboBox::SetMonthName(const String& Value)
{
    FMonths.SetMonthName(Value);
    NoteValueChange();
}

void TMoxMonthComboBox::Today()
{
    FMonths.Today();
    NoteValueChange();
}

String TMoxMonthComboBox::ValueKey() { return NumberKey(GetMonth()); }
void TMoxMonthComboBox::ShowValueKey(const String& Key) { SetMonth(KeyNumber(Key)); }

// ---------------------------------------------------------------- TMoxDOWComboBox

TMoxDOWComboBox::TMoxDOWComboBox(TComponent* AOwner) : TMoxCustomComboBox(AOwner) { TakeValueBaseline(); }

void TMoxDOWComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDOWComboBox>& c)
{
    c.Property("DOWFormat", &TMoxDOWComboBox::GetDOWFormat, &TMoxDOWComboBox::SetDOWFormat, DefaultDOWFormat);
    c.Property("ISO8601", &TMoxDOWComboBox::GetISO8601, &TMoxDOWComboBox::SetISO8601, DefaultISO8601);
    PublishCodedCombo(c);
}

void TMoxDOWComboBox::SetDOW(Word Value)
{
    FDays.SetDOW(Value);
    NoteValueChange();
}

void TMoxDOWComboBox::SetDOWName(const String& Value)
{
    FDays.SetDOWName(Value);
    NoteValueChange();
}

void TMoxDOWComboBox::Today()
{
    FDays.Today();
    NoteValueChange();
}

String TMoxDOWComboBox::ValueKey() { return NumberKey(GetDOW()); }
void TMoxDOWComboBox::ShowValueKey(const String& Key) { SetDOW(KeyNumber(Key)); }

// ---------------------------------------------------------------- TMoxCountryComboBox

TMoxCountryComboBox::TMoxCountryComboBox(TComponent* AOwner) : TMoxCustomComboBox(AOwner) { SetWidth(DefaultWidth); }

void TMoxCountryComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxCountryComboBox>& c)
{
    c.Property("Width", &TMoxCountryComboBox::GetWidth, &TMoxCountryComboBox::SetWidth, DefaultWidth);
    PublishCodedCombo(c);
}

void TMoxCountryComboBox::SetDisplayName(const String& Value)
{
    FCountries.SetDisplayName(Value);
    NoteValueChange();
}

void TMoxCountryComboBox::SetISOA2(const String& Value)
{
    FCountries.SetISOA2(Value);
    NoteValueChange();
}

void TMoxCountryComboBox::Change()
{
    FCountries.Change([this] { inherited::Change(); });
}

}  // namespace moxlyr
