// The coded choices the suite's combos hold, each a part that fills the
// combo's list and keeps the chosen value beside it, whether the combo is
// plain or data-aware: a month (TMoxMonthChoice), a weekday
// (TMoxDOWChoice), an entry of a table whose items carry their table
// positions (TMoxTableChoice: time zones, currencies), and a country of
// the sibling's country table (TMoxCountryChoice).
#pragma once

#include "sibling/MoxComboCore.h"
#include "sibling/MoxCountry.h"

#include <vector>

namespace moxlyr {

// ---------------------------------------------------------------- TMoxMonthChoice

// The locale's month names (or their numbers) and the chosen month, 1..12,
// 0 for none.
class TMoxMonthChoice {
public:
    static constexpr TMoxMonthFormatType DefaultMonthFormat = mfLongName;

    // Starts on this month.
    explicit TMoxMonthChoice(TMoxComboCore& Core);

    TMoxMonthFormatType GetMonthFormat() const { return FMonthFormat; }
    // After the items are set up the list is filled again; before, only
    // the caption follows.
    void SetMonthFormat(TMoxMonthFormatType Value);
    // Once the items are set up the month is the selected item's.
    vcl::Word GetMonth();
    // A larger number than 12 is ignored (the caption is shown again).
    void SetMonth(vcl::Word Value);
    vcl::String GetMonthShort();
    vcl::String GetMonthLong();
    // Looks the month up by its locale name (none for an unknown name).
    void SetMonthName(const vcl::String& Value);
    void Today();
    // LoadItems' algorithm: the twelve items, the caption, the selection.
    void LoadItems();

private:
    void SetNames();
    void DisplayText();

    TMoxComboCore& FCore;
    vcl::Word FMonth;
    vcl::String FMonthShort;
    vcl::String FMonthLong;
    TMoxMonthFormatType FMonthFormat = DefaultMonthFormat;
};

// ---------------------------------------------------------------- TMoxDOWChoice

// The locale's weekday names (or their numbers) and the chosen weekday,
// 1..7 counted from Sunday or, with ISO8601, from Monday; 0 for none.
class TMoxDOWChoice {
public:
    static constexpr TMoxDOWFormatType DefaultDOWFormat = dowLongName;
    static constexpr bool DefaultISO8601 = false;

    // Starts on today's weekday as the platform counts it (Sunday 1).
    explicit TMoxDOWChoice(TMoxComboCore& Core);

    TMoxDOWFormatType GetDOWFormat() const { return FDOWFormat; }
    void SetDOWFormat(TMoxDOWFormatType Value);
    bool GetISO8601() const { return FISO8601; }
    // The stored number stays; the selection moves to the other
    // convention's day of that number.
    void SetISO8601(bool Value);
    // Once the items are set up the weekday is the selected item's.
    vcl::Word GetDOW();
    // A larger number than 7 is ignored (the caption is shown again).
    void SetDOW(vcl::Word Value);
    vcl::String GetDOWShort();
    vcl::String GetDOWLong();
    // Looks the weekday up by its locale name, counted as this combo counts.
    void SetDOWName(const vcl::String& Value);
    void Today();
    // LoadItems' algorithm: the seven items (Monday first for an ISO list of
    // names), the caption, the selection.
    void LoadItems();

private:
    void SetNames();
    void DisplayText();

    TMoxComboCore& FCore;
    vcl::Word FDOW;
    vcl::String FDOWShort;
    vcl::String FDOWLong;
    TMoxDOWFormatType FDOWFormat = DefaultDOWFormat;
    bool FISO8601 = DefaultISO8601;
};

// ---------------------------------------------------------------- TMoxTableChoice

// A choice among the entries of a table: each item carries its entry's
// position in the table as its object, so the list may be sorted or leave
// entries out; the position is -1 for none.
class TMoxTableChoice {
public:
    struct TItem {
        vcl::String Caption;
        vcl::Integer Position;
    };

    explicit TMoxTableChoice(TMoxComboCore& Core) : FCore(Core) {}

    vcl::Integer GetPosition() const { return FPosition; }
    // Chooses the entry at Position (-1: none), shown as Caption; after the
    // items are set up, its item is selected.
    void Choose(vcl::Integer Position, const vcl::String& Caption);
    // Fills the list (alphabetically with Sorted) and shows the choice
    // again as Caption.
    void LoadItems(const std::vector<TItem>& Items, bool Sorted, const vcl::String& Caption);
    // The user's selection: the position becomes the selected item's.
    void TakeSelected();
    // The combo's Change: the position follows the selection before the
    // inherited Change and again after it (a read-only combo has put its
    // old choice back by then).
    void Change(const TMoxComboCore::TInherited& Inherited);

private:
    // The item of the position, -1 when the list has none.
    vcl::Integer ItemOf(vcl::Integer Position) const;

    TMoxComboCore& FCore;
    vcl::Integer FPosition = -1;
};

// ---------------------------------------------------------------- TMoxCountryChoice

// The countries of MoxCountryList that are not excluded, alphabetically,
// and the chosen one.
class TMoxCountryChoice {
public:
    explicit TMoxCountryChoice(TMoxComboCore& Core) : FChoice(Core) {}

    // The chosen country by name or code; one the table does not hold
    // chooses none.
    vcl::String GetDisplayName() const;
    void SetDisplayName(const vcl::String& Value) { Choose(CountryName2Pos(MoxCountryList, Value)); }
    vcl::String GetISOA2() const;
    void SetISOA2(const vcl::String& Value) { Choose(CountryISO2Pos(MoxCountryList, Value)); }
    // A copy of the chosen country's entry; an empty entry for none.
    TMoxCountry GetCurrCountry() const;
    void LoadItems();
    void Change(const TMoxComboCore::TInherited& Inherited) { FChoice.Change(Inherited); }

private:
    const TMoxCountry* Current() const;
    void Choose(vcl::Integer Position);

    TMoxTableChoice FChoice;
};

}  // namespace moxlyr
