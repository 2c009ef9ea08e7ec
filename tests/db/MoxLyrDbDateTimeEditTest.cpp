// The month, weekday, year, date and time edits driven as a user drives
// them, in the United States, British and German locales: what is typed,
// what the edit shows once the focus has left, and what the field holds.
// The clock stands at Friday 15 March 2024, 10:30.
#include "db/MoxLyrDbDateTimeEdit.h"
#include "sibling/MoxDateTimeEdit.h"

#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/data/MemDS.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/rtl/SysUtils.h"
#include "vcl/rtl/TypInfo.h"
#include "vcl/testing/Fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace vcl;
using namespace vcl::testing;

namespace moxlyr {
namespace {

const TDateTime kToday = EncodeDate(2024, 3, 15);

// A form with one open table (first record filled, second all null), the
// edit under test bound to one of its fields and a plain edit to tab to.
class DateTimeEditFixture : public FormFixture {
protected:
    void SetUp() override
    {
        FLocale.emplace(Locale());
        FClock.emplace(kToday + EncodeTime(10, 30, 0, 0));
        FormFixture::SetUp();
        FDataSet = new TMemDataSet(&GetForm());
        FDataSet->SetName("Table1");
        TFieldDefs* defs = FDataSet->GetFieldDefs();
        defs->Add("Mon", ftInteger);
        defs->Add("Dow", ftInteger);
        defs->Add("Yr", ftInteger);
        defs->Add("Day", ftDate);
        defs->Add("At", ftTime);
        defs->Add("Stamp", ftDateTime);
        defs->Add("Name", ftString, 20);
        FDataSet->CreateDataSet();
        FDataSet->Append();
        Field("Mon").SetAsInteger(1);
        Field("Dow").SetAsInteger(2);
        Field("Yr").SetAsInteger(1999);
        Field("Day").SetAsDateTime(EncodeDate(2000, 1, 1));
        Field("At").SetAsDateTime(EncodeTime(8, 0, 0, 0));
        Field("Stamp").SetAsDateTime(EncodeDate(2000, 1, 1) + EncodeTime(8, 0, 0, 0));
        FDataSet->Post();
        FDataSet->Append();
        FDataSet->Post();
        FDataSet->First();
        FSource = new TDataSource(&GetForm());
        FSource->SetName("DataSource1");
        FSource->SetDataSet(FDataSet);
    }
    void TearDown() override
    {
        FormFixture::TearDown();
        FClock.reset();
        FLocale.reset();
    }
    virtual const char* Locale() const { return "en-US"; }

    TField& Field(const String& Name) { return *FDataSet->FieldByName(Name); }
    TMemDataSet& DataSet() { return *FDataSet; }
    TDataSource* Source() { return FSource; }

    // An edit of class T configured before it is bound to FieldName.
    template <class T>
    T& MakeEdit(const String& FieldName, const std::function<void(T&)>& Configure = {})
    {
        auto* edit = new T(&GetForm());
        edit->SetName("Edit1");
        edit->SetParent(&GetForm());
        edit->SetBounds(8, 8, 150, 21);
        if (Configure)
            Configure(*edit);
        edit->SetDataSource(FSource);
        edit->SetDataField(FieldName);
        FOther = new TEdit(&GetForm());
        FOther->SetName("Other");
        FOther->SetParent(&GetForm());
        FOther->SetBounds(8, 40, 150, 21);
        return *edit;
    }
    // A plain edit of class T on the form, above the bound one.
    template <class T>
    T& MakePlain(const std::function<void(T&)>& Configure = {})
    {
        auto* edit = new T(&GetForm());
        edit->SetName("Plain1");
        edit->SetParent(&GetForm());
        edit->SetBounds(8, 72, 172, 21);
        if (Configure)
            Configure(*edit);
        return *edit;
    }

    // Ends a row of a table: the record's changes go, and both edits.
    void Discard(TComponent& Edit)
    {
        DataSet().Cancel();
        Edit.Free();
        FreeAndNil(FOther);
        ClearLastHandledException();
        ClearShownDialogs();
    }
    TEdit& Other() { return *FOther; }

    // Selects the edit's whole text by focusing it, types over it and tabs
    // on.
    static void Retype(TWinControl& Edit, const String& Text)
    {
        Focus(Edit);
        Type(Text);
        Tab();
    }

private:
    std::optional<LocaleGuard> FLocale;
    std::optional<FixedClock> FClock;
    TMemDataSet* FDataSet = nullptr;
    TDataSource* FSource = nullptr;
    TEdit* FOther = nullptr;
};

class DateTimeEditTest : public DateTimeEditFixture {};

// The same tests in each locale; a table row gives its texts in the order
// of kLocales.
const char* const kLocales[] = {"en-US", "en-GB", "de-DE"};

class DateTimeEditLocaleTest : public DateTimeEditFixture, public ::testing::WithParamInterface<int> {
protected:
    const char* Locale() const override { return kLocales[GetParam()]; }
    int L() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Locales, DateTimeEditLocaleTest, ::testing::Values(0, 1, 2), [](const auto& Info) {
    String name = kLocales[Info.param];
    std::erase(name, '-');
    return name;
});

// ---------------------------------------------------------------- date

struct DateCase {
    const char* Name;
    const char* Typed[3];
    const char* Shown[3];
    TDateTime Stored;
};

const DateCase kDateCases[] = {
    {"leap day", {"2/29/2024", "29/2/2024", "29.2.2024"}, {"2/29/2024", "29/02/2024", "29.02.2024"},
     EncodeDate(2024, 2, 29)},
    {"day and month of this year in the locale's order", {"3/4", "3/4", "3.4."}, {"3/4/2024", "03/04/2024", "03.04.2024"},
     0},  // the stored date depends on the order: checked below
    {"two-digit year at the cut-off", {"1/5/50", "5/1/50", "5.1.50"}, {"1/5/1950", "05/01/1950", "05.01.1950"},
     EncodeDate(1950, 1, 5)},
    {"two-digit year below the cut-off", {"1/5/49", "5/1/49", "5.1.49"}, {"1/5/2049", "05/01/2049", "05.01.2049"},
     EncodeDate(2049, 1, 5)},
};

TEST_P(DateTimeEditLocaleTest, DateEditReadsTheLocalesOrderAndTwoDigitYears)
{
    for (const DateCase& c : kDateCases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit<TMoxDbDateEdit>("Day");
        Retype(edit, c.Typed[L()]);
        EXPECT_EQ(edit.GetText(), c.Shown[L()]);
        const TDateTime stored = c.Stored != 0 ? c.Stored : L() == 0 ? EncodeDate(2024, 3, 4) : EncodeDate(2024, 4, 3);
        EXPECT_EQ(Field("Day").GetAsDateTime(), stored);
        EXPECT_EQ(DataSet().GetState(), dsEdit);
        Discard(edit);
    }
}

TEST_P(DateTimeEditLocaleTest, ImpossibleDateIsRefusedOnExitButNotWhileTyping)
{
    const char* const typed[][3] = {{"2/29/2023", "29/2/2023", "29.2.2023"}, {"4/31/2024", "31/4/2024", "31.4.2024"}};
    for (const auto& text : typed) {
        SCOPED_TRACE(text[L()]);
        auto& edit = MakeEdit<TMoxDbDateEdit>("Day");
        Focus(edit);
        Type(text[L()]);
        EXPECT_NO_THROW(edit.GetDateValue());
        Tab();
        EXPECT_TRUE(LastHandledIs<EConvertError>("'" + String(text[L()]) + "' is not a valid date"));
        EXPECT_TRUE(edit.Focused());
        EXPECT_EQ(Field("Day").GetAsDateTime(), EncodeDate(2000, 1, 1));
        Discard(edit);
    }
}

TEST_F(DateTimeEditTest, ConvertErrorHandlerGetsTheTextAndKeepsTheFocus)
{
    String seen;
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day", [&](TMoxDbDateEdit& e) {
        e.SetOnConvertError(TMoxConvertErrorEvent([&](TObject*, const String& Text) { seen = Text; }));
    });
    Retype(edit, "13/13/2024");
    EXPECT_EQ(seen, "13/13/2024");
    EXPECT_FALSE(LastHandledException());
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(Field("Day").GetAsDateTime(), EncodeDate(2000, 1, 1));
}

TEST_F(DateTimeEditTest, TwoDigitYearsFollowTheEditsOwnRule)
{
    struct Case {
        const char* Name;
        TMox2DigitYr Type;
        const char* Typed;
        TDateTime Stored;
    } const cases[] = {
        {"latest past year: this year", dyLatestPast, "1/5/24", EncodeDate(2024, 1, 5)},
        {"latest past year: last century", dyLatestPast, "1/5/25", EncodeDate(1925, 1, 5)},
        {"as typed", dyAsTyped, "1/5/30", EncodeDate(30, 1, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit<TMoxDbDateEdit>("Day", [&](TMoxDbDateEdit& e) { e.SetYearDigitType(c.Type); });
        Retype(edit, c.Typed);
        EXPECT_EQ(Field("Day").GetAsDateTime(), c.Stored);
        Discard(edit);
    }
}

// Typed text is read with the locale loaded when it is read, not the one
// the edit was made in.
TEST_F(DateTimeEditTest, TypedDateIsReadWithTheLocaleLoadedNow)
{
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day");
    LoadLocale("de-DE");
    DataSet().Last();
    DataSet().First();
    EXPECT_EQ(edit.GetText(), "01.01.2000");
    Retype(edit, "5.3.2024");
    EXPECT_EQ(Field("Day").GetAsDateTime(), EncodeDate(2024, 3, 5));
    EXPECT_EQ(edit.GetText(), "05.03.2024");
    EXPECT_EQ(edit.GetFormat(), "dd.MM.yyyy");
}

TEST_F(DateTimeEditTest, LongDateFormatShowsButNeverReads)
{
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day", [](TMoxDbDateEdit& e) { e.SetFormatType(dfLongDate); });
    EXPECT_EQ(edit.GetText(), "Saturday, January 01, 2000");
    Focus(edit);
    Type("1/2/2003");
    EXPECT_EQ(edit.GetDateValue(), EncodeDate(2000, 1, 1));
    Tab();
    EXPECT_EQ(edit.GetText(), "Saturday, January 01, 2000");
}

// The window changes the case of what it is given, so the text it shows is
// never the one formatted: showing the date must neither loop nor begin an
// edit nor change the date.
TEST_F(DateTimeEditTest, DateShownInTheWindowsCaseStaysAsItIs)
{
    struct Case {
        TEditCharCase CharCase;
        TMoxDateFormatType FormatType;
        const char* Shown;
        const char* Typed;
    };
    const Case cases[] = {
        {ecNormal, dfLongDate, "Saturday, January 01, 2000", ""},
        {ecUpperCase, dfLongDate, "SATURDAY, JANUARY 01, 2000", ""},
        {ecLowerCase, dfLongDate, "saturday, january 01, 2000", ""},
        {ecUpperCase, dfCustomDate, "SATURDAY 1 JANUARY 2000", "Sunday 2 January 2000"},
        {ecLowerCase, dfCustomDate, "saturday 1 january 2000", "Sunday 2 January 2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        auto& edit = MakeEdit<TMoxDbDateEdit>("Day", [&](TMoxDbDateEdit& e) {
            e.SetCharCase(c.CharCase);
            e.SetFormatType(c.FormatType);
            e.SetFormat("dddd d mmmm yyyy");
            e.SetBlankWhenFileTimeIsZero(true);
        });
        EXPECT_EQ(edit.GetText(), c.Shown);
        Focus(edit);
        Tab();
        EXPECT_EQ(DataSet().GetState(), dsBrowse);
        EXPECT_EQ(edit.GetDateValue(), EncodeDate(2000, 1, 1));
        EXPECT_EQ(edit.GetText(), c.Shown);
        // A date the program sets shows the same way, and is the one kept.
        edit.SetDateValue(EncodeDate(2001, 2, 3));
        EXPECT_EQ(edit.GetDateValue(), EncodeDate(2001, 2, 3));
        EXPECT_EQ(AnsiUpperCase(edit.GetText()), AnsiUpperCase(c.FormatType == dfLongDate
                                                                 ? "Saturday, February 03, 2001"
                                                                 : "Saturday 3 February 2001"));
        // A custom date typed in another case is read.
        if (*c.Typed) {
            Retype(edit, c.Typed);
            EXPECT_EQ(Field("Day").GetAsDateTime(), EncodeDate(2000, 1, 2));
        }
        Discard(edit);
    }
}

TEST_F(DateTimeEditTest, CustomFormatNeedsTheCustomType)
{
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day");
    edit.SetFormat("yyyy-mm-dd");
    EXPECT_EQ(edit.GetFormat(), "M/d/yyyy");
    EXPECT_TRUE(ShownDialogs().empty());  // refused silently at run time
    edit.SetFormatType(dfCustomDate);
    edit.SetFormat("yyyy-mm-dd");
    EXPECT_EQ(edit.GetText(), "2000-01-01");
    Retype(edit, "2024-02-29");
    EXPECT_EQ(Field("Day").GetAsDateTime(), EncodeDate(2024, 2, 29));
}

TEST_F(DateTimeEditTest, EmptyTextIsFileTimeZeroOrDayZero)
{
    struct Case {
        const char* Name;
        bool FileTimeZero;
        TDateTime Stored;
    } const cases[] = {
        {"BlankWhenFileTimeIsZero", true, -109205},
        {"BlankWhenZero", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit<TMoxDbDateEdit>("Day", [&](TMoxDbDateEdit& e) {
            e.SetBlankWhenZero(!c.FileTimeZero);
            e.SetBlankWhenFileTimeIsZero(c.FileTimeZero);
        });
        Focus(edit);
        Press(VK_DELETE);
        Tab();
        EXPECT_EQ(edit.GetText(), "");
        EXPECT_EQ(Field("Day").GetAsDateTime(), c.Stored);
        EXPECT_EQ(edit.GetYearValue(), c.FileTimeZero ? 1601 : 1899);
        Discard(edit);
    }
}

TEST_F(DateTimeEditTest, BlankRulesExcludeEachOther)
{
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day");
    edit.SetBlankWhenZero(true);
    edit.SetBlankWhenFileTimeIsZero(true);
    EXPECT_FALSE(edit.GetBlankWhenZero());
    edit.SetBlankWhenZero(true);
    EXPECT_FALSE(edit.GetBlankWhenFileTimeIsZero());
}

TEST_F(DateTimeEditTest, YearValidationChecksTheYearOnly)
{
    Byte kind = 0;
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day", [&](TMoxDbDateEdit& e) {
        e.SetBoundLower(EncodeDate(2011, 1, 1));
        e.SetBoundUpper(EncodeDate(2011, 12, 31));
        e.SetBoundsEnabled(true);
        e.SetBoundLowerYear(2000);
        e.SetBoundUpperYear(2010);
        e.SetBoundsYearEnable(true);
        e.SetOnBoundsError(TMoxBoundsValidationEvent([&](TObject*, const String&, Byte Kind) { kind = Kind; }));
    });
    EXPECT_FALSE(edit.GetBoundsEnabled());
    Retype(edit, "6/1/2011");
    EXPECT_EQ(kind, 2);
    kind = 0;
    Retype(edit, "6/1/2010");
    EXPECT_EQ(kind, 0);
    // Switching the date bounds on ends the year validation.
    edit.SetBoundsEnabled(true);
    EXPECT_FALSE(edit.GetBoundsYearEnable());
    Retype(edit, "6/1/2012");
    EXPECT_EQ(kind, 2);
    Retype(edit, "6/1/2009");
    EXPECT_EQ(kind, 1);
}

TEST_F(DateTimeEditTest, DateBoundReportNamesTheBound)
{
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day", [](TMoxDbDateEdit& e) {
        e.SetBoundLower(EncodeDate(2024, 1, 1));
        e.SetBoundUpper(EncodeDate(2024, 12, 31));
        e.SetBoundsEnabled(true);
    });
    Retype(edit, "1/1/2025");
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Text, rsUpperBound + "12/31/2024");
    EXPECT_TRUE(edit.Focused());
}

TEST_F(DateTimeEditTest, DateArithmeticAndPartsKeepWholeDays)
{
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day");
    edit.SetDTValue(EncodeDate(2024, 1, 31) + EncodeTime(18, 0, 0, 0));
    EXPECT_EQ(edit.GetDateValue(), EncodeDate(2024, 1, 31));
    edit.AddMonths(1);
    EXPECT_EQ(edit.GetText(), "2/29/2024");
    edit.AddYears(1);
    EXPECT_EQ(edit.GetText(), "2/28/2025");
    edit.SubtractWeeks(1);
    EXPECT_EQ(edit.GetText(), "2/21/2025");
    edit.SetDayValue(1);
    EXPECT_EQ(edit.GetDateValue(), EncodeDate(2025, 2, 1));
    EXPECT_EQ(edit.GetDOW(), 7);      // a Saturday, Sunday counting 1
    EXPECT_EQ(edit.GetISO_DOW(), 6);  // Monday counting 1
    EXPECT_EQ(edit.GetLongDOW(), "Saturday");
    EXPECT_EQ(edit.GetShortMonth(), "Feb");
    EXPECT_THROW(edit.SetDayValue(30), EConvertError);
    edit.Today();
    EXPECT_EQ(edit.GetDateValue(), kToday);
    DataSet().Post();
    EXPECT_EQ(Field("Day").GetAsDateTime(), kToday);
}

TEST_F(DateTimeEditTest, FileTimeConvertsWholeDays)
{
    auto& edit = MakeEdit<TMoxDbDateEdit>("Day");
    FILETIME ft = DateTime2FileTime(EncodeDate(2020, 7, 4) + EncodeTime(12, 0, 0, 0));
    edit.SetFileTime(ft);
    EXPECT_EQ(edit.GetDateValue(), EncodeDate(2020, 7, 4));
    const FILETIME back = edit.GetFileTime();
    EXPECT_EQ(FileTime2DateTime(back), EncodeDate(2020, 7, 4));
}

// ---------------------------------------------------------------- year

TEST_F(DateTimeEditTest, YearEditExpandsTwoDigitYearsAroundTheCutOff)
{
    struct Case {
        const char* Name;
        TMox2DigitYr Type;
        const char* Typed;
        Integer Stored;
    } const cases[] = {
        {"cut-off: below it the 2000s", dyCutOff, "30", 2030},
        {"cut-off: from it the 1900s", dyCutOff, "70", 1970},
        {"cut-off: the cut-off itself", dyCutOff, "50", 1950},
        {"latest past: this year", dyLatestPast, "24", 2024},
        {"latest past: next year is last century", dyLatestPast, "25", 1925},
        {"latest past: 30 is 1930", dyLatestPast, "30", 1930},
        {"as typed", dyAsTyped, "30", 30},
        {"four digits stay", dyCutOff, "1830", 1830},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit<TMoxDbYearEdit>("Yr", [&](TMoxDbYearEdit& e) {
            e.SetYearDigitType(c.Type);
            e.SetYearCutoff(1950);
        });
        Retype(edit, c.Typed);
        EXPECT_EQ(edit.GetText(), IntToStr(c.Stored));
        EXPECT_EQ(Field("Yr").GetAsInteger(), c.Stored);
        Discard(edit);
    }
}

TEST_F(DateTimeEditTest, YearEditTakesDigitsOnly)
{
    auto& edit = MakeEdit<TMoxDbYearEdit>("Yr");
    ResetBeepCount();
    Focus(edit);
    Type("20a24");
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(edit.GetText(), "2024");
    EXPECT_TRUE(edit.IsLeapYear());
}

// ---------------------------------------------------------------- month and weekday

struct NameCase {
    const char* Name;
    Byte Format;  // number, short name, long name
    bool ISO8601;
    const char* Typed[3];
    const char* Shown[3];
    Integer Stored;
};

const NameCase kMonthCases[] = {
    {"number", mfNumber, false, {"3", "3", "3"}, {"3", "3", "3"}, 3},
    {"short name shown long", mfLongName, false, {"Mar", "mar", "Mrz"}, {"March", "March", "M\xE4rz"}, 3},
    {"long name shown short", mfShortName, false, {"March", "MARCH", "M\xE4rz"}, {"Mar", "Mar", "Mrz"}, 3},
    {"number above 12", mfNumber, false, {"15", "15", "15"}, {"12", "12", "12"}, 12},
    {"neither number nor name", mfLongName, false, {"Marz", "Marz", "Mar"}, {"", "", ""}, 0},
};

TEST_P(DateTimeEditLocaleTest, MonthEditReadsNumbersAndNames)
{
    for (const NameCase& c : kMonthCases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit<TMoxDbMonthEdit>(
            "Mon", [&](TMoxDbMonthEdit& e) { e.SetMonthFormat(TMoxMonthFormatType(c.Format)); });
        Retype(edit, c.Typed[L()]);
        EXPECT_EQ(edit.GetText(), c.Shown[L()]);
        EXPECT_EQ(Field("Mon").GetAsInteger(), c.Stored);
        Discard(edit);
    }
}

const NameCase kDOWCases[] = {
    {"Sunday is 1", dowNumber, false, {"1", "1", "1"}, {"1", "1", "1"}, 1},
    {"Monday by name", dowLongName, false, {"Mon", "mon", "Mo"}, {"Monday", "Monday", "Montag"}, 2},
    {"ISO: Monday by name is 1", dowNumber, true, {"Monday", "monday", "Montag"}, {"1", "1", "1"}, 1},
    {"ISO: Sunday is 7", dowShortName, true, {"7", "7", "7"}, {"Sun", "Sun", "So"}, 7},
    {"number above 7", dowNumber, false, {"9", "9", "9"}, {"7", "7", "7"}, 7},
    {"neither number nor name", dowNumber, false, {"Mox", "Mox", "Mox"}, {"0", "0", "0"}, 0},
};

TEST_P(DateTimeEditLocaleTest, WeekdayEditReadsNumbersAndNamesInBothNumberings)
{
    for (const NameCase& c : kDOWCases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit<TMoxDbDOWEdit>("Dow", [&](TMoxDbDOWEdit& e) {
            e.SetDOWFormat(TMoxDOWFormatType(c.Format));
            e.SetISO8601(c.ISO8601);
        });
        Retype(edit, c.Typed[L()]);
        EXPECT_EQ(edit.GetText(), c.Shown[L()]);
        EXPECT_EQ(Field("Dow").GetAsInteger(), c.Stored);
        Discard(edit);
    }
}

TEST_F(DateTimeEditTest, SwitchingISO8601RenumbersTheShownDay)
{
    auto& edit = MakeEdit<TMoxDbDOWEdit>("Dow");  // the field holds 2: Monday
    EXPECT_EQ(edit.GetText(), "2");
    edit.SetISO8601(true);
    EXPECT_EQ(edit.GetText(), "1");
    EXPECT_EQ(edit.GetDOWLong(), "Monday");
    edit.SetISO8601(false);
    EXPECT_EQ(edit.GetDOW(), 2);
    edit.Today();  // a Friday
    EXPECT_EQ(edit.GetDOW(), 6);
    edit.SetDOWLong("Sunday");
    EXPECT_EQ(edit.GetDOW(), 1);
}

// ---------------------------------------------------------------- time

struct TimeCase {
    const char* Name;
    const char* Typed;
    std::function<void(TMoxDbTimeEdit&)> Step;  // run before leaving
    const char* Shown[3];
    TDateTime Stored;
};

TEST_P(DateTimeEditLocaleTest, TimeEditReadsAndWrapsAroundMidnight)
{
    const TimeCase cases[] = {
        {"typed", "9:05", nullptr, {"9:05 AM", "09:05", "09:05"}, EncodeTime(9, 5, 0, 0)},
        {"five hours past 22:00", "22:00", [](auto& e) { e.AddHours(5); }, {"3:00 AM", "03:00", "03:00"},
         EncodeTime(3, 0, 0, 0)},
        {"half an hour before 00:10", "0:10", [](auto& e) { e.SubtractMinutes(30); }, {"11:40 PM", "23:40", "23:40"},
         EncodeTime(23, 40, 0, 0)},
        {"a minute of seconds into the next day", "23:59", [](auto& e) { e.AddSeconds(60); },
         {"12:00 AM", "00:00", "00:00"}, 0},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& edit = MakeEdit<TMoxDbTimeEdit>("At");
        Focus(edit);
        Type(c.Typed);
        if (c.Step)
            c.Step(edit);
        Tab();
        EXPECT_EQ(edit.GetText(), c.Shown[L()]);
        EXPECT_NEAR(Field("At").GetAsDateTime(), c.Stored, 1e-8);
        Discard(edit);
    }
}

TEST_F(DateTimeEditTest, ImpossibleTimeIsRefusedOnExit)
{
    auto& edit = MakeEdit<TMoxDbTimeEdit>("At");
    Focus(edit);
    Type("25:00");
    EXPECT_NO_THROW(edit.GetTimeValue());
    Tab();
    EXPECT_TRUE(LastHandledIs<EConvertError>("'25:00' is not a valid time"));
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(Field("At").GetAsDateTime(), EncodeTime(8, 0, 0, 0));
}

TEST_F(DateTimeEditTest, NewTimeEditTypesDigitsAndSeparatorsOnly)
{
    auto& edit = MakeEdit<TMoxDbTimeEdit>("At");
    ResetBeepCount();
    Focus(edit);
    Type("7:15 pm");
    EXPECT_EQ(BeepCount(), 3);  // the blank and the two letters
    EXPECT_EQ(edit.GetText(), "7:15");
    edit.SetNumericOnly(false);
    Type(" PM");
    Tab();
    EXPECT_EQ(Field("At").GetAsDateTime(), EncodeTime(19, 15, 0, 0));
}

TEST_F(DateTimeEditTest, TimePartsAndDTValueKeepTheTimeOfDay)
{
    auto& edit = MakeEdit<TMoxDbTimeEdit>("At", [](TMoxDbTimeEdit& e) { e.SetFormatType(tfLongTime); });
    edit.SetDTValue(EncodeDate(2024, 5, 6) + EncodeTime(14, 15, 16, 0));
    EXPECT_NEAR(edit.GetTimeValue(), EncodeTime(14, 15, 16, 0), 1e-8);
    EXPECT_EQ(edit.GetText(), "2:15:16 PM");
    edit.SetMinuteValue(45);
    EXPECT_EQ(edit.GetText(), "2:45:16 PM");
    EXPECT_EQ(edit.GetHourValue(), 14);
    edit.Now();
    EXPECT_EQ(edit.GetText(), "10:30:00 AM");
}

// ---------------------------------------------------------------- plain twins

// The plain edit and its data-aware twin typed into alike: the same text
// shown once the focus has left, the same value (the data-aware one in its
// field).
template <class V>
struct TwinCase {
    const char* Name;
    const char* Typed;
    const char* Shown;
    V Value;
};

class DateTimeEditTwinsTest : public DateTimeEditLocaleTest {
protected:
    template <class Plain, class Db, class V>
    void ExpectTwinsAlike(const char* FieldName, std::initializer_list<TwinCase<V>> Cases,
                          const std::function<void(TMoxBaseEdit&)>& SetupPlain,
                          const std::function<void(TMoxDbBaseEdit&)>& SetupDb, V (*PlainValue)(Plain&),
                          V (*FieldValue)(const TField&))
    {
        for (const TwinCase<V>& c : Cases) {
            SCOPED_TRACE(c.Name);
            auto& db = MakeEdit<Db>(FieldName, [&](Db& e) { SetupDb(e); });
            auto& plain = MakePlain<Plain>([&](Plain& e) { SetupPlain(e); });
            Retype(db, c.Typed);
            Retype(plain, c.Typed);
            EXPECT_EQ(db.GetText(), c.Shown);
            EXPECT_EQ(plain.GetText(), c.Shown);
            EXPECT_EQ(FieldValue(Field(FieldName)), c.Value);
            EXPECT_EQ(PlainValue(plain), c.Value);
            plain.Free();
            Discard(db);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Locales, DateTimeEditTwinsTest, ::testing::Values(0, 1, 2), [](const auto& Info) {
    String name = kLocales[Info.param];
    std::erase(name, '-');
    return name;
});

Integer FieldInt(const TField& F) { return F.GetAsInteger(); }
TDateTime FieldDate(const TField& F) { return F.GetAsDateTime(); }
const auto NoSetup = [](auto&) {};

TEST_P(DateTimeEditTwinsTest, MonthTwinsReadAlike)
{
    const auto longName = [](auto& e) { dynamic_cast<TMoxMonthValue&>(e).SetMonthFormat(mfLongName); };
    ExpectTwinsAlike<TMoxMonthEdit, TMoxDbMonthEdit, Integer>(
        "Mon",
        {{"number", "4", L() == 2 ? "April" : "April", 4},
         {"above 12", "13", L() == 2 ? "Dezember" : "December", 12},
         {"short name", L() == 2 ? "Mai" : "May", L() == 2 ? "Mai" : "May", 5}},
        longName, longName, [](TMoxMonthEdit& e) { return Integer(e.GetMonth()); }, FieldInt);
}

TEST_P(DateTimeEditTwinsTest, WeekdayTwinsReadAlike)
{
    const auto iso = [](auto& e) { dynamic_cast<TMoxDOWValue&>(e).SetISO8601(true); };
    ExpectTwinsAlike<TMoxDOWEdit, TMoxDbDOWEdit, Integer>(
        "Dow",
        {{"number", "3", "3", 3},
         {"name, ISO", L() == 2 ? "Sonntag" : "Sunday", "7", 7},
         {"neither", "x", "0", 0}},
        iso, iso, [](TMoxDOWEdit& e) { return Integer(e.GetDOW()); }, FieldInt);
}

TEST_P(DateTimeEditTwinsTest, YearTwinsReadAlike)
{
    ExpectTwinsAlike<TMoxYearEdit, TMoxDbYearEdit, Integer>(
        "Yr", {{"below the cut-off", "30", "2030", 2030}, {"at the cut-off", "50", "1950", 1950}, {"four digits", "1066", "1066", 1066}},
        NoSetup, NoSetup, [](TMoxYearEdit& e) { return Integer(e.GetYearValue()); }, FieldInt);
}

TEST_P(DateTimeEditTwinsTest, DateTwinsReadAlike)
{
    const char* const leap[] = {"2/29/2024", "29/2/2024", "29.2.2024"};
    const char* const leapShown[] = {"2/29/2024", "29/02/2024", "29.02.2024"};
    const char* const twoDigit[] = {"12/31/99", "31/12/99", "31.12.99"};
    const char* const twoDigitShown[] = {"12/31/1999", "31/12/1999", "31.12.1999"};
    ExpectTwinsAlike<TMoxDateEdit, TMoxDbDateEdit, TDateTime>(
        "Day",
        {{"leap day", leap[L()], leapShown[L()], EncodeDate(2024, 2, 29)},
         {"two-digit year", twoDigit[L()], twoDigitShown[L()], EncodeDate(1999, 12, 31)}},
        NoSetup, NoSetup, [](TMoxDateEdit& e) { return e.GetDateValue(); }, FieldDate);
}

TEST_P(DateTimeEditTwinsTest, TimeTwinsReadAlike)
{
    const auto longTime = [](auto& e) { dynamic_cast<TMoxTimeValue&>(e).SetFormatType(tfLongTime); };
    const char* const shown[] = {"6:07:08 PM", "18:07:08", "18:07:08"};
    ExpectTwinsAlike<TMoxTimeEdit, TMoxDbTimeEdit, TDateTime>(
        "At", {{"hours, minutes, seconds", "18:07:08", shown[L()], EncodeTime(18, 7, 8, 0)}}, longTime, longTime,
        [](TMoxTimeEdit& e) { return e.GetTimeValue(); }, FieldDate);
}

TEST_P(DateTimeEditTwinsTest, DateTimeTwinsTakeBothParts)
{
    const char* const date[] = {"7/4/2021", "4/7/2021", "4.7.2021"};
    auto& db = MakeEdit<TMoxDbDateTimeEdit>("Stamp");
    auto& plain = MakePlain<TMoxDateTimeEdit>();
    for (TMoxBaseDateTimeEdit* edit : {static_cast<TMoxBaseDateTimeEdit*>(&db), static_cast<TMoxBaseDateTimeEdit*>(&plain)}) {
        Focus(*edit->GetDateEdit());
        Type(date[L()]);
        Tab();  // into the time part
        EXPECT_EQ(GetForm().GetActiveControl(), edit->GetTimeEdit());
        Type("17:45");
        Tab();
        EXPECT_NEAR(edit->GetDateTime(), EncodeDate(2021, 7, 4) + EncodeTime(17, 45, 0, 0), 1e-8);
    }
    EXPECT_NEAR(Field("Stamp").GetAsDateTime(), EncodeDate(2021, 7, 4) + EncodeTime(17, 45, 0, 0), 1e-8);
    EXPECT_EQ(db.GetDateEdit()->GetText(), plain.GetDateEdit()->GetText());
    EXPECT_EQ(db.GetTimeEdit()->GetText(), plain.GetTimeEdit()->GetText());
}

// ---------------------------------------------------------------- the date-time edit

TEST_F(DateTimeEditTest, DateTimeEditTakesOnlyDateTimeFields)
{
    for (const char* name : {"Day", "At"}) {
        SCOPED_TRACE(name);
        auto* edit = new TMoxDbDateTimeEdit(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetDataSource(Source());
        EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { edit->SetDataField(name); }, rsDateTimeOnly));
        DataSet().Close();
        edit->SetDataField(name);
        EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { DataSet().Open(); }, rsDateTimeOnly));
        DataSet().Close();
        edit->Free();
        DataSet().Open();
    }
    auto& edit = MakeEdit<TMoxDbDateTimeEdit>("Stamp");
    EXPECT_TRUE(edit.IsDateTimeField("Stamp"));
    EXPECT_EQ(edit.GetField(), &Field("Stamp"));
}

TEST_F(DateTimeEditTest, TypingInTheDatePartEditsAndLeavingItWritesBothParts)
{
    auto& edit = MakeEdit<TMoxDbDateTimeEdit>("Stamp");
    EXPECT_EQ(edit.GetDateEdit()->GetText(), "1/1/2000");
    EXPECT_EQ(edit.GetTimeEdit()->GetText(), "8:00 AM");
    DataSet().Next();
    DataSet().First();
    EXPECT_EQ(DataSet().GetState(), dsBrowse);  // reading the field is no change
    Focus(*edit.GetDateEdit());
    Type("3/15/2024");
    EXPECT_EQ(DataSet().GetState(), dsEdit);
    EXPECT_EQ(edit.GetDateEdit()->GetText(), "3/15/2024");  // nothing typed is lost to edit mode
    Focus(Other());
    EXPECT_EQ(Field("Stamp").GetAsDateTime(), EncodeDate(2024, 3, 15) + EncodeTime(8, 0, 0, 0));
}

// The short time format shows no seconds, a custom date format may show
// no day: what is not shown is not lost, when the edit is merely tabbed
// through or when the other part of a date-time is typed.
TEST_F(DateTimeEditTest, PartsTheFormatDoesNotShowAreKept)
{
    const TDateTime stamp = EncodeDate(2000, 1, 1) + EncodeTime(8, 0, 45, 250);
    DataSet().Edit();
    Field("Stamp").SetAsDateTime(stamp);
    Field("At").SetAsDateTime(Frac(stamp));
    DataSet().Post();
    auto& time = MakeEdit<TMoxDbTimeEdit>("At");
    EXPECT_EQ(time.GetText(), "8:00 AM");
    EXPECT_NEAR(time.GetTimeValue(), Frac(stamp), 1e-9);
    Focus(time);
    Tab();
    EXPECT_EQ(DataSet().GetState(), dsBrowse);
    EXPECT_NEAR(time.GetTimeValue(), Frac(stamp), 1e-9);
    // Typing another time replaces it all.
    Retype(time, "9:15");
    EXPECT_NEAR(Field("At").GetAsDateTime(), EncodeTime(9, 15, 0, 0), 1e-9);
    Discard(time);

    auto& edit = MakeEdit<TMoxDbDateTimeEdit>("Stamp");
    Focus(*edit.GetDateEdit());
    Type("3/15/2024");
    Focus(*edit.GetTimeEdit());
    Focus(Other());
    EXPECT_NEAR(Field("Stamp").GetAsDateTime(), EncodeDate(2024, 3, 15) + Frac(stamp), 1e-9);
    Discard(edit);

    // So for a date whose format shows no day.
    auto& date = MakeEdit<TMoxDbDateEdit>("Day", [](TMoxDbDateEdit& e) {
        e.SetFormatType(dfCustomDate);
        e.SetFormat("mmmm yyyy");
    });
    EXPECT_EQ(date.GetText(), "January 2000");
    Focus(date);
    Tab();
    EXPECT_EQ(DataSet().GetState(), dsBrowse);
    EXPECT_EQ(date.GetDateValue(), EncodeDate(2000, 1, 1));
    date.SetDateValue(EncodeDate(2000, 1, 20));
    Focus(date);
    Tab();
    EXPECT_EQ(Field("Day").GetAsDateTime(), EncodeDate(2000, 1, 20));
}

TEST_F(DateTimeEditTest, ReadOnlyDateTimeEditNeverEdits)
{
    auto& edit = MakeEdit<TMoxDbDateTimeEdit>("Stamp", [](TMoxDbDateTimeEdit& e) { e.SetReadOnly(true); });
    Focus(*edit.GetDateEdit());
    Type("3");
    Focus(*edit.GetTimeEdit());
    Type("9");
    Focus(Other());
    EXPECT_EQ(DataSet().GetState(), dsBrowse);
    EXPECT_EQ(edit.GetDateEdit()->GetText(), "1/1/2000");
    EXPECT_EQ(edit.GetTimeEdit()->GetText(), "8:00 AM");
    EXPECT_EQ(Field("Stamp").GetAsDateTime(), EncodeDate(2000, 1, 1) + EncodeTime(8, 0, 0, 0));
    edit.SetReadOnly(false);
    EXPECT_FALSE(edit.GetReadOnly());
    Focus(*edit.GetTimeEdit());
    Type("9:30");
    Focus(Other());
    EXPECT_NEAR(Field("Stamp").GetAsDateTime(), EncodeDate(2000, 1, 1) + EncodeTime(9, 30, 0, 0), 1e-8);
}

// Without AutoEdit typing could not reach the record: the parts take none.
TEST_F(DateTimeEditTest, DateTimePartsTakeTypingOnlyWhenTheRecordCanBeEdited)
{
    Source()->SetAutoEdit(false);
    auto& edit = MakeEdit<TMoxDbDateTimeEdit>("Stamp");
    Focus(*edit.GetDateEdit());
    Type("3");
    EXPECT_EQ(edit.GetDateEdit()->GetText(), "1/1/2000");
    DataSet().Edit();
    Focus(*edit.GetDateEdit());
    Type("3/15/2024");
    Focus(Other());
    EXPECT_EQ(WholeDays(Field("Stamp").GetAsDateTime()), EncodeDate(2024, 3, 15));
}

TEST_F(DateTimeEditTest, NullDateTimeKeepsTheShownValueAndStaysNull)
{
    auto& edit = MakeEdit<TMoxDbDateTimeEdit>("Stamp");
    DataSet().Last();  // the null record
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_EQ(edit.GetDateEdit()->GetText(), MoxNullStr);
    EXPECT_EQ(edit.GetTimeEdit()->GetText(), MoxNullStr);
    EXPECT_EQ(edit.GetDateTime(), EncodeDate(2000, 1, 1) + EncodeTime(8, 0, 0, 0));  // untouched
    // Ctrl+N in a part makes the whole field null.
    DataSet().First();
    EXPECT_FALSE(edit.GetIsNull());
    Focus(*edit.GetTimeEdit());
    Press('N', {ssCtrl});
    EXPECT_TRUE(edit.GetIsNull());
    EXPECT_TRUE(Field("Stamp").GetIsNull());
    Focus(Other());
    EXPECT_TRUE(Field("Stamp").GetIsNull());
    // Typing a date ends the null of both parts.
    Focus(*edit.GetDateEdit());
    Type("5/6/2007");
    EXPECT_FALSE(edit.GetIsNull());
    Focus(Other());
    EXPECT_EQ(WholeDays(Field("Stamp").GetAsDateTime()), EncodeDate(2007, 5, 6));
}

TEST_F(DateTimeEditTest, RequiredDateTimeRefusesANull)
{
    Field("Stamp").SetRequired(true);
    auto& edit = MakeEdit<TMoxDbDateTimeEdit>("Stamp");
    Focus(*edit.GetDateEdit());
    Press('N', {ssCtrl});
    EXPECT_FALSE(edit.GetIsNull());
    EXPECT_EQ(edit.GetDateEdit()->GetText(), "1/1/2000");
    EXPECT_FALSE(Field("Stamp").GetIsNull());
}

TEST_F(DateTimeEditTest, FailedWriteKeepsTheFocusInThePart)
{
    auto& edit = MakeEdit<TMoxDbDateTimeEdit>("Stamp");
    Field("Stamp").SetOnValidate(TFieldNotifyEvent([](TField*) { throw EDatabaseError("no dates today"); }));
    Focus(*edit.GetTimeEdit());
    Type("10:00");
    Focus(Other());
    EXPECT_TRUE(LastHandledIs<EDatabaseError>("no dates today"));
    EXPECT_EQ(GetForm().GetActiveControl(), edit.GetTimeEdit());
}

// ---------------------------------------------------------------- binding

TEST_F(DateTimeEditTest, EachEditRefusesAFieldOfTheWrongType)
{
    struct Case {
        const char* Name;
        std::function<TMoxDbBaseEdit*(TComponent*)> Make;
        const char* Field;
        const String& Message;
    } const cases[] = {
        {"month on a date", [](TComponent* o) { return new TMoxDbMonthEdit(o); }, "Day", rsIntOnly},
        {"weekday on a string", [](TComponent* o) { return new TMoxDbDOWEdit(o); }, "Name", rsIntOnly},
        {"year on a date-time", [](TComponent* o) { return new TMoxDbYearEdit(o); }, "Stamp", rsIntOnly},
        {"date on a time", [](TComponent* o) { return new TMoxDbDateEdit(o); }, "At", rsDateOnly},
        {"date on an integer", [](TComponent* o) { return new TMoxDbDateEdit(o); }, "Yr", rsDateOnly},
        {"time on a date", [](TComponent* o) { return new TMoxDbTimeEdit(o); }, "Day", rsTimeOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMoxDbBaseEdit* edit = c.Make(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetDataSource(Source());
        EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { edit->SetDataField(c.Field); }, c.Message));
        // Bound while closed, refused when the table opens.
        DataSet().Close();
        edit->SetDataField(c.Field);
        EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { DataSet().Open(); }, c.Message));
        DataSet().Close();
        edit->Free();
        DataSet().Open();
    }
}

TEST_F(DateTimeEditTest, DateAndTimeEditsWriteOnlyTheirHalfOfADateTime)
{
    auto& date = MakeEdit<TMoxDbDateEdit>("Stamp");
    Retype(date, "7/4/2021");
    EXPECT_EQ(Field("Stamp").GetAsDateTime(), EncodeDate(2021, 7, 4) + EncodeTime(8, 0, 0, 0));
    Discard(date);
    auto& time = MakeEdit<TMoxDbTimeEdit>("Stamp");
    Retype(time, "17:45");
    EXPECT_NEAR(Field("Stamp").GetAsDateTime(), EncodeDate(2000, 1, 1) + EncodeTime(17, 45, 0, 0), 1e-8);
}

// A null field shows the null text and stays null when the edit is left.
TEST_F(DateTimeEditTest, NullFieldStaysNull)
{
    struct Case {
        const char* Name;
        std::function<TMoxDbBaseEdit*(TComponent*)> Make;
        const char* Field;
    } const cases[] = {
        {"month", [](TComponent* o) { return new TMoxDbMonthEdit(o); }, "Mon"},
        {"weekday", [](TComponent* o) { return new TMoxDbDOWEdit(o); }, "Dow"},
        {"year", [](TComponent* o) { return new TMoxDbYearEdit(o); }, "Yr"},
        {"date", [](TComponent* o) { return new TMoxDbDateEdit(o); }, "Day"},
        {"time", [](TComponent* o) { return new TMoxDbTimeEdit(o); }, "At"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        DataSet().First();
        TMoxDbBaseEdit* edit = c.Make(&GetForm());
        edit->SetParent(&GetForm());
        edit->SetBounds(8, 8, 150, 21);
        edit->SetDataSource(Source());
        edit->SetDataField(c.Field);
        auto* other = new TEdit(&GetForm());
        other->SetParent(&GetForm());
        // Read from the null record; a Backspace in the null text changes
        // no value.
        DataSet().Last();
        EXPECT_EQ(edit->GetText(), MoxNullStr);
        EXPECT_TRUE(edit->GetIsNull());
        Focus(*edit);
        Press(VK_END);
        Press(VK_BACK);
        Tab();
        EXPECT_EQ(edit->GetText(), MoxNullStr);
        EXPECT_TRUE(Field(c.Field).GetIsNull());
        // Made null by the user on the filled record.
        DataSet().First();
        Focus(*edit);
        Press('N', {ssCtrl});
        Tab();
        EXPECT_FALSE(LastHandledException());
        EXPECT_EQ(edit->GetText(), MoxNullStr);
        EXPECT_TRUE(Field(c.Field).GetIsNull());
        DataSet().Cancel();
        edit->Free();
        other->Free();
    }
}

TEST_F(DateTimeEditTest, EditsRoundTripThroughAFormFile)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form1");
    auto* month = new TMoxDbMonthEdit(form.get());
    month->SetName("Month1");
    month->SetParent(form.get());
    month->SetMonthFormat(mfLongName);
    month->SetBoundLower(2);
    month->SetBlankWhenZero(true);
    auto* dow = new TMoxDbDOWEdit(form.get());
    dow->SetName("Dow1");
    dow->SetParent(form.get());
    dow->SetISO8601(true);
    dow->SetDOWFormat(dowShortName);
    auto* year = new TMoxDbYearEdit(form.get());
    year->SetName("Year1");
    year->SetParent(form.get());
    year->SetYearCutoff(1930);
    year->SetYearDigitType(dyLatestPast);
    auto* date = new TMoxDbDateEdit(form.get());
    date->SetName("Date1");
    date->SetParent(form.get());
    date->SetFormatType(dfCustomDate);
    date->SetFormat("yyyy-mm-dd");
    date->SetBlankWhenFileTimeIsZero(true);
    date->SetBoundsYearEnable(true);
    date->SetBoundUpperYear(2030);
    auto* time = new TMoxDbTimeEdit(form.get());
    time->SetName("Time1");
    time->SetParent(form.get());
    time->SetFormatType(tfLongTime);
    time->SetNumericOnly(false);
    time->SetIgnoreConvertError(true);

    const String text = WriteComponentText(form.get());
    EXPECT_NE(text.find("Format = 'yyyy-mm-dd'"), String::npos) << text;
    EXPECT_EQ(text.find("NumericOnly = True"), String::npos) << text;
    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    EXPECT_EQ(WriteComponentText(copy.get()), text);
    auto* date2 = dynamic_cast<TMoxDbDateEdit*>(copy->FindComponent("Date1"));
    ASSERT_TRUE(date2);
    EXPECT_EQ(date2->GetFormat(), "yyyy-mm-dd");
    EXPECT_TRUE(date2->GetBoundsYearEnable());
    auto* dow2 = dynamic_cast<TMoxDbDOWEdit*>(copy->FindComponent("Dow1"));
    ASSERT_TRUE(dow2);
    EXPECT_TRUE(dow2->GetISO8601());
    EXPECT_EQ(dow2->GetText(), "Fri");
}

}  // namespace
}  // namespace moxlyr
