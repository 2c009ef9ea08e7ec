#include "db/MoxLyrDbDateTimeComboBox.h"

#include "sibling/MoxDateTime.h"
#include "sibling/MoxNumStr.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/rtl/SysUtils.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDBMonthComboBox>();
    RegisterClass<TMoxDBDOWComboBox>();
    return true;
}();

// The items of a month or weekday list: the numbers 1..Count as text, or
// the Count names given.
void FillItems(TStrings* Items, Integer Count, const String* Names)
{
    Items->Clear();
    for (Integer i = 0; i < Count; ++i)
        Items->Add(Names ? Names[i] : Int2EStr(i + 1));
}

// The number of an integer field as the combos read it: a null is 0, and a
// negative number becomes a large one that no list holds.
Word FieldNumber(const TField* Field) { return static_cast<Word>(Field->GetAsInteger()); }

// What the combos write: the selected item's number, 0 for none.
void WriteSelectedNumber(TField* Field, Integer ItemIndex)
{
    if (Field)
        Field->SetAsInteger(ItemIndex + 1);
}

// The platform properties and events the coded combos publish: those of
// the general combo, without the list's own (Items, Style, Sorted) and with
// the font.
template <class T>
void PublishCodedCombo(TypInfo::ClassBuilder<T>& c)
{
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    published::CustomComboBox(c,
                              {"Style", "Color", "Font", "ParentColor", "Text", "OnCloseUp", "OnEnter", "OnExit",
                               "OnSelect", "Items", "Sorted"},
                              TMoxDbCustomComboBox::DefaultItemHeight);
}

}  // namespace

// ---------------------------------------------------------------- TMoxDBMonthComboBox

TMoxDBMonthComboBox::TMoxDBMonthComboBox(TComponent* AOwner) : TMoxDbCustomComboBox(AOwner), FMonth(OptThisMonth())
{
    FDataLink->SetOnActiveChange(TNotifyEvent(this, &TMoxDBMonthComboBox::ActiveChange));
    SetNames();
}

void TMoxDBMonthComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDBMonthComboBox>& c)
{
    c.Property("MonthFormat", &TMoxDBMonthComboBox::GetMonthFormat, &TMoxDBMonthComboBox::SetMonthFormat,
               DefaultMonthFormat);
    PublishCodedCombo(c);
}

void TMoxDBMonthComboBox::SetNames()
{
    FMonthShort = FMonth ? ShortMonthNames[FMonth - 1] : String();
    FMonthLong = FMonth ? LongMonthNames[FMonth - 1] : String();
}

void TMoxDBMonthComboBox::DisplayText()
{
    switch (FMonthFormat) {
    case mfShortName: TControl::SetText(FMonthShort); break;
    case mfLongName: TControl::SetText(FMonthLong); break;
    default: TControl::SetText(FMonth ? Int2EStr(Integer(FMonth)) : String()); break;
    }
}

void TMoxDBMonthComboBox::LoadItems()
{
    FillItems(GetItems(), 12,
              FMonthFormat == mfShortName  ? ShortMonthNames
              : FMonthFormat == mfLongName ? LongMonthNames
                                           : nullptr);
    DisplayText();
    ShowItemIndex(Integer(FMonth) - 1);
}

void TMoxDBMonthComboBox::SetMonth(Word Value)
{
    if (Value == FMonth)
        return;
    if (Value <= 12) {
        FMonth = Value;
        SetNames();
        ShowItemIndex(Integer(Value) - 1);
    }
    DisplayText();
}

Word TMoxDBMonthComboBox::GetMonth()
{
    if (GetItemsSetUp()) {
        FMonth = static_cast<Word>(GetItemIndex() + 1);
        SetNames();
    }
    return FMonth;
}

String TMoxDBMonthComboBox::GetMonthShort()
{
    GetMonth();
    return FMonthShort;
}

String TMoxDBMonthComboBox::GetMonthLong()
{
    GetMonth();
    return FMonthLong;
}

void TMoxDBMonthComboBox::SetMonthShort(const String& Value) { SetMonth(MonthName2Month(Value)); }
void TMoxDBMonthComboBox::SetMonthLong(const String& Value) { SetMonth(MonthName2Month(Value)); }
void TMoxDBMonthComboBox::Today() { SetMonth(OptThisMonth()); }

void TMoxDBMonthComboBox::SetMonthFormat(TMoxMonthFormatType Value)
{
    if (FMonthFormat == Value)
        return;
    FMonthFormat = Value;
    if (GetItemsSetUp())
        LoadItems();
    else
        DisplayText();
}

void TMoxDBMonthComboBox::SetDataField(const String& Value)
{
    RequireFieldType(Value, &TMoxFieldBinding::IsIntegerField, rsIntOnly);
    inherited::SetDataField(Value);
}

void TMoxDBMonthComboBox::ActiveChange(TObject*)
{
    RequireFieldType(GetDataField(), &TMoxFieldBinding::IsIntegerField, rsIntOnly);
}

void TMoxDBMonthComboBox::DataChange(TObject*)
{
    if (TField* field = FieldToShow(&TMoxFieldBinding::IsIntegerField, rsIntOnly))
        SetMonth(FieldNumber(field));
}

void TMoxDBMonthComboBox::UpdateData(TObject*) { WriteSelectedNumber(GetField(), GetItemIndex()); }

// ---------------------------------------------------------------- TMoxDBDOWComboBox

TMoxDBDOWComboBox::TMoxDBDOWComboBox(TComponent* AOwner)
    : TMoxDbCustomComboBox(AOwner), FDOW(static_cast<Word>(DayOfWeek(Date())))
{
    FDataLink->SetOnActiveChange(TNotifyEvent(this, &TMoxDBDOWComboBox::ActiveChange));
    SetNames();
}

void TMoxDBDOWComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDBDOWComboBox>& c)
{
    c.Property("DOWFormat", &TMoxDBDOWComboBox::GetDOWFormat, &TMoxDBDOWComboBox::SetDOWFormat, DefaultDOWFormat);
    c.Property("ISO8601", &TMoxDBDOWComboBox::GetISO8601, &TMoxDBDOWComboBox::SetISO8601, DefaultISO8601);
    PublishCodedCombo(c);
}

void TMoxDBDOWComboBox::SetNames()
{
    // The platform's tables run from Sunday; an ISO number is converted.
    const Word day = FISO8601 && FDOW ? ISODOW2DOW(static_cast<Byte>(FDOW)) : FDOW;
    FDOWShort = day ? ShortDayNames[day - 1] : String();
    FDOWLong = day ? LongDayNames[day - 1] : String();
}

void TMoxDBDOWComboBox::DisplayText()
{
    switch (FDOWFormat) {
    case dowShortName: TControl::SetText(FDOWShort); break;
    case dowLongName: TControl::SetText(FDOWLong); break;
    default: TControl::SetText(FDOW ? Int2EStr(Integer(FDOW)) : String()); break;
    }
}

void TMoxDBDOWComboBox::LoadItems()
{
    TStrings* items = GetItems();
    FillItems(items, 7,
              FDOWFormat == dowShortName  ? ShortDayNames
              : FDOWFormat == dowLongName ? LongDayNames
                                          : nullptr);
    // An ISO list of names runs Monday..Sunday; the numbers stay as they are.
    if (FISO8601 && FDOWFormat != dowNumber)
        items->Move(0, items->GetCount() - 1);
    DisplayText();
    ShowItemIndex(Integer(FDOW) - 1);
}

void TMoxDBDOWComboBox::SetDOW(Word Value)
{
    if (Value == FDOW)
        return;
    if (Value <= 7) {
        FDOW = Value;
        SetNames();
        ShowItemIndex(Integer(Value) - 1);
    }
    DisplayText();
}

Word TMoxDBDOWComboBox::GetDOW()
{
    if (GetItemsSetUp()) {
        FDOW = static_cast<Word>(GetItemIndex() + 1);
        SetNames();
    }
    return FDOW;
}

String TMoxDBDOWComboBox::GetDOWShort()
{
    GetDOW();
    return FDOWShort;
}

String TMoxDBDOWComboBox::GetDOWLong()
{
    GetDOW();
    return FDOWLong;
}

Word TMoxDBDOWComboBox::NameToDOW(const String& Name) const
{
    const Byte day = DayName2DOW(Name);
    return FISO8601 && day ? DOW2ISODOW(day) : day;
}

void TMoxDBDOWComboBox::SetDOWShort(const String& Value) { SetDOW(NameToDOW(Value)); }
void TMoxDBDOWComboBox::SetDOWLong(const String& Value) { SetDOW(NameToDOW(Value)); }
void TMoxDBDOWComboBox::Today() { SetDOW(FISO8601 ? ThisISODOW() : ThisDOW()); }

void TMoxDBDOWComboBox::SetDOWFormat(TMoxDOWFormatType Value)
{
    if (FDOWFormat == Value)
        return;
    FDOWFormat = Value;
    if (GetItemsSetUp())
        LoadItems();
    else
        DisplayText();
}

void TMoxDBDOWComboBox::SetISO8601(bool Value)
{
    if (FISO8601 == Value)
        return;
    FISO8601 = Value;
    SetNames();
    LoadItems();
}

void TMoxDBDOWComboBox::SetDataField(const String& Value)
{
    RequireFieldType(Value, &TMoxFieldBinding::IsIntegerField, rsIntOnly);
    inherited::SetDataField(Value);
}

void TMoxDBDOWComboBox::ActiveChange(TObject*)
{
    RequireFieldType(GetDataField(), &TMoxFieldBinding::IsIntegerField, rsIntOnly);
}

void TMoxDBDOWComboBox::DataChange(TObject*)
{
    if (TField* field = FieldToShow(&TMoxFieldBinding::IsIntegerField, rsIntOnly))
        SetDOW(FieldNumber(field));
}

void TMoxDBDOWComboBox::UpdateData(TObject*) { WriteSelectedNumber(GetField(), GetItemIndex()); }

}  // namespace moxlyr
