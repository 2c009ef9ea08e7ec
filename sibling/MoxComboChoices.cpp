#include "sibling/MoxComboChoices.h"

#include "sibling/MoxDateTime.h"
#include "sibling/MoxNumStr.h"
#include "vcl/rtl/SysUtils.h"

using namespace vcl;

namespace moxlyr {

namespace {

// The items of a month or weekday list: the numbers 1..Count as text, or
// the Count names given.
void FillItems(TStrings* Items, Integer Count, const String* Names)
{
    Items->Clear();
    for (Integer i = 0; i < Count; ++i)
        Items->Add(Names ? Names[i] : Int2EStr(i + 1));
}

// The caption of a number in a list of names (ordinal 1 short, 2 long) or
// of numbers (empty for none).
String Caption(Integer Format, Word Number, const String& Short, const String& Long)
{
    switch (Format) {
    case 1: return Short;
    case 2: return Long;
    default: return Number ? Int2EStr(Integer(Number)) : String();
    }
}

// Each item carries its entry's place in the table as its object.
TObject* PositionObject(Integer Position) { return reinterpret_cast<TObject*>(static_cast<intptr_t>(Position)); }
Integer ObjectPosition(const TObject* Object) { return static_cast<Integer>(reinterpret_cast<intptr_t>(Object)); }

}  // namespace

// ---------------------------------------------------------------- TMoxMonthChoice

TMoxMonthChoice::TMoxMonthChoice(TMoxComboCore& Core) : FCore(Core), FMonth(OptThisMonth()) { SetNames(); }

void TMoxMonthChoice::SetNames()
{
    FMonthShort = FMonth ? ShortMonthNames[FMonth - 1] : String();
    FMonthLong = FMonth ? LongMonthNames[FMonth - 1] : String();
}

void TMoxMonthChoice::DisplayText() { FCore.ShowText(Caption(FMonthFormat, FMonth, FMonthShort, FMonthLong)); }

void TMoxMonthChoice::LoadItems()
{
    FillItems(FCore.Combo().GetItems(), 12,
              FMonthFormat == mfShortName  ? ShortMonthNames
              : FMonthFormat == mfLongName ? LongMonthNames
                                           : nullptr);
    DisplayText();
    FCore.ShowItemIndex(Integer(FMonth) - 1);
}

void TMoxMonthChoice::SetMonth(Word Value)
{
    // Compared with the month the list shows, which the user may have
    // changed since it was last read.
    if (Value == GetMonth())
        return;
    if (Value <= 12) {
        FMonth = Value;
        SetNames();
        FCore.ShowItemIndex(Integer(Value) - 1);
    }
    DisplayText();
}

Word TMoxMonthChoice::GetMonth()
{
    if (FCore.GetItemsSetUp()) {
        FMonth = static_cast<Word>(FCore.Combo().GetItemIndex() + 1);
        SetNames();
    }
    return FMonth;
}

String TMoxMonthChoice::GetMonthShort()
{
    GetMonth();
    return FMonthShort;
}

String TMoxMonthChoice::GetMonthLong()
{
    GetMonth();
    return FMonthLong;
}

void TMoxMonthChoice::SetMonthName(const String& Value) { SetMonth(MonthName2Month(Value)); }
void TMoxMonthChoice::Today() { SetMonth(OptThisMonth()); }

void TMoxMonthChoice::SetMonthFormat(TMoxMonthFormatType Value)
{
    if (FMonthFormat == Value)
        return;
    FMonthFormat = Value;
    if (FCore.GetItemsSetUp())
        FCore.ReloadItems();
    else
        DisplayText();
}

// ---------------------------------------------------------------- TMoxDOWChoice

TMoxDOWChoice::TMoxDOWChoice(TMoxComboCore& Core) : FCore(Core), FDOW(static_cast<Word>(DayOfWeek(Date())))
{
    SetNames();
}

void TMoxDOWChoice::SetNames()
{
    // The platform's tables run from Sunday; an ISO number is converted.
    const Word day = FISO8601 && FDOW ? ISODOW2DOW(static_cast<Byte>(FDOW)) : FDOW;
    FDOWShort = day ? ShortDayNames[day - 1] : String();
    FDOWLong = day ? LongDayNames[day - 1] : String();
}

void TMoxDOWChoice::DisplayText() { FCore.ShowText(Caption(FDOWFormat, FDOW, FDOWShort, FDOWLong)); }

void TMoxDOWChoice::LoadItems()
{
    TStrings* items = FCore.Combo().GetItems();
    FillItems(items, 7,
              FDOWFormat == dowShortName  ? ShortDayNames
              : FDOWFormat == dowLongName ? LongDayNames
                                          : nullptr);
    // An ISO list of names runs Monday..Sunday; the numbers stay as they are.
    if (FISO8601 && FDOWFormat != dowNumber)
        items->Move(0, items->GetCount() - 1);
    DisplayText();
    FCore.ShowItemIndex(Integer(FDOW) - 1);
}

void TMoxDOWChoice::SetDOW(Word Value)
{
    if (Value == GetDOW())
        return;
    if (Value <= 7) {
        FDOW = Value;
        SetNames();
        FCore.ShowItemIndex(Integer(Value) - 1);
    }
    DisplayText();
}

Word TMoxDOWChoice::GetDOW()
{
    if (FCore.GetItemsSetUp()) {
        FDOW = static_cast<Word>(FCore.Combo().GetItemIndex() + 1);
        SetNames();
    }
    return FDOW;
}

String TMoxDOWChoice::GetDOWShort()
{
    GetDOW();
    return FDOWShort;
}

String TMoxDOWChoice::GetDOWLong()
{
    GetDOW();
    return FDOWLong;
}

void TMoxDOWChoice::SetDOWName(const String& Value)
{
    const Byte day = DayName2DOW(Value);
    SetDOW(FISO8601 && day ? DOW2ISODOW(day) : day);
}

void TMoxDOWChoice::Today() { SetDOW(FISO8601 ? ThisISODOW() : ThisDOW()); }

void TMoxDOWChoice::SetDOWFormat(TMoxDOWFormatType Value)
{
    if (FDOWFormat == Value)
        return;
    FDOWFormat = Value;
    if (FCore.GetItemsSetUp())
        FCore.ReloadItems();
    else
        DisplayText();
}

void TMoxDOWChoice::SetISO8601(bool Value)
{
    if (FISO8601 == Value)
        return;
    FISO8601 = Value;
    SetNames();
    FCore.ReloadItems();
}

// ---------------------------------------------------------------- TMoxTableChoice

Integer TMoxTableChoice::ItemOf(Integer Position) const
{
    return Position < 0 ? -1 : FCore.Combo().GetItems()->IndexOfObject(PositionObject(Position));
}

void TMoxTableChoice::Choose(Integer Position, const String& Caption)
{
    FPosition = Position < 0 ? -1 : Position;
    if (FCore.GetItemsSetUp())
        FCore.ShowItemIndex(ItemOf(FPosition));
    FCore.ShowText(FPosition < 0 ? String() : Caption);
}

void TMoxTableChoice::LoadItems(const std::vector<TItem>& Items, bool Sorted, const String& Caption)
{
    // Filled unsorted, then sorted by caption; each item keeps its position.
    TCustomComboBox& combo = FCore.Combo();
    combo.SetSorted(false);
    TStrings* items = combo.GetItems();
    items->Clear();
    for (const TItem& item : Items)
        items->AddObject(item.Caption, PositionObject(item.Position));
    combo.SetSorted(Sorted);
    Choose(FPosition, Caption);
}

void TMoxTableChoice::TakeSelected()
{
    const Integer index = FCore.Combo().GetItemIndex();
    FPosition = index >= 0 ? ObjectPosition(FCore.Combo().GetItems()->GetObjects(index)) : -1;
}

void TMoxTableChoice::Change(const TMoxComboCore::TInherited& Inherited)
{
    TakeSelected();
    const LifetimeWatch alive(&FCore.Combo());
    Inherited();
    if (alive)
        TakeSelected();
}

// ---------------------------------------------------------------- TMoxCountryChoice

const TMoxCountry* TMoxCountryChoice::Current() const
{
    const Integer position = FChoice.GetPosition();
    return position >= 0 && position < static_cast<Integer>(MoxCountryList.size())
               ? &MoxCountryList[static_cast<size_t>(position)]
               : nullptr;
}

String TMoxCountryChoice::GetDisplayName() const
{
    const TMoxCountry* country = Current();
    return country ? country->Name : String();
}

String TMoxCountryChoice::GetISOA2() const
{
    const TMoxCountry* country = Current();
    return country ? country->ISOA2 : String();
}

TMoxCountry TMoxCountryChoice::GetCurrCountry() const
{
    const TMoxCountry* country = Current();
    return country ? *country : TMoxCountry{};
}

void TMoxCountryChoice::Choose(Integer Position)
{
    FChoice.Choose(Position, Position >= 0 ? MoxCountryList[static_cast<size_t>(Position)].Name : String());
}

void TMoxCountryChoice::LoadItems()
{
    std::vector<TMoxTableChoice::TItem> items;
    for (size_t i = 0; i < MoxCountryList.size(); ++i)
        if (!MoxCountryList[i].Excluded)
            items.push_back({MoxCountryList[i].Name, static_cast<Integer>(i)});
    FChoice.LoadItems(items, true, GetDisplayName());
}

}  // namespace moxlyr
