// The date-time labels, plain and data-aware, on one fixed moment in two
// zones: every format, the blank zero, the bias, the field-type check and
// form files.
#include "db/MoxLyrDbDateTimeLabel.h"

#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/Dialogs.h"
#include "vcl/rtl/Streaming.h"
#include "vcl/testing/DbFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

using namespace moxlyr;
using namespace vcl;
using namespace vcl::testing;

namespace {

// Tuesday, 5 March 2002, 14:07:09, as the labels are shown it.
const TDateTime kMoment = EncodeDate(2002, 3, 5) + EncodeTime(14, 7, 9, 0);

// The local zone for a scope (TZ, as a POSIX rule so that no zone database
// is needed), and the platform clock at kMoment, so the local bias is the
// winter one.
class LocalZone {
public:
    explicit LocalZone(const char* Rule) : FClock(kMoment)
    {
        if (const char* old = std::getenv("TZ"))
            FOld = old;
        ::setenv("TZ", Rule, 1);
        ::tzset();
    }
    ~LocalZone()
    {
        if (FOld)
            ::setenv("TZ", FOld->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    FixedClock FClock;
    std::optional<std::string> FOld;
};

constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";

// Moments: Stamp ftDateTime kMoment; Name ftString(10) "x".
class MoxDbDateTimeLabelTest : public DbFormFixture {
protected:
    void SetUp() override
    {
        DbFormFixture::SetUp();
        FMoments = &AddTable("Moments", {{"Stamp", ftDateTime}, {"Name", ftString, 10}});
        Moments().Append();
        Moment("Stamp").SetAsDateTime(kMoment);
        Moment("Name").SetAsString("x");
        Moments().Post();
    }

    TDataSet& Moments() { return *FMoments->GetDataSet(); }
    TField& Moment(const String& Name) { return *Moments().FieldByName(Name); }
    TDataSource& MomentsSource() { return *FMoments; }

    TMoxDbDateTimeLabel& MakeBound(const String& Field = "Stamp")
    {
        return AddControl<TMoxDbDateTimeLabel>("Bound" + std::to_string(++FCount), *FMoments, Field);
    }
    TMoxDateTimeLabel& MakePlain(TDateTime Value = kMoment)
    {
        auto& label = AddControl<TMoxDateTimeLabel>("Plain" + std::to_string(++FCount));
        label.SetDateTime(Value);
        return label;
    }

private:
    TDataSource* FMoments = nullptr;
    int FCount = 0;
};

}  // namespace

// ---------------------------------------------------------------- the ten formats

TEST_F(MoxDbDateTimeLabelTest, EveryFormatInTwoZonesShowsTheSameInBothLabels)
{
    struct Case {
        const char* Name;
        TMoxDateTimeFormatType Type;
        const char* Berlin;
        const char* NewYork;
    };
    const Case cases[] = {
        {"Custom", dtfCustom, "2002-03-05 14:07", "2002-03-05 14:07"},
        {"CustomZone", dtfCustomZone, "2002-03-05 14:07 +0100", "2002-03-05 14:07 -0500"},
        {"ShortDateShortTime", dtfShortDateShortTime, "3/5/2002 2:07 PM", "3/5/2002 2:07 PM"},
        {"LongDateShortTime", dtfLongDateShortTime, "Tuesday, March 05, 2002 2:07 PM", "Tuesday, March 05, 2002 2:07 PM"},
        {"ShortDateLongTime", dtfShortDateLongTime, "3/5/2002 2:07:09 PM", "3/5/2002 2:07:09 PM"},
        {"LongDateLongTime", dtfLongDateLongTime, "Tuesday, March 05, 2002 2:07:09 PM",
         "Tuesday, March 05, 2002 2:07:09 PM"},
        {"RFC822", dtfRFC822, "Tue, 05 Mar 2002 14:07:09 +0100", "Tue, 05 Mar 2002 14:07:09 -0500"},
        {"RFC822Long", dtfRFC822Long, "Tuesday, 05 March 2002 14:07:09 +0100", "Tuesday, 05 March 2002 14:07:09 -0500"},
        {"LocalRFC822", dtfLocalRFC822, "Tue, 05 Mar 2002 14:07:09 +0100", "Tue, 05 Mar 2002 14:07:09 -0500"},
        {"LocalRFC822Long", dtfLocalRFC822Long, "Tuesday, 05 March 2002 14:07:09 +0100",
         "Tuesday, 05 March 2002 14:07:09 -0500"},
    };
    for (const bool berlin : {true, false}) {
        const LocalZone zone(berlin ? kBerlin : kNewYork);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (berlin ? " Berlin" : " New York"));
            // Made in the zone: a new label takes the local bias.
            TMoxDateTimeLabel& plain = MakePlain();
            TMoxDbDateTimeLabel& bound = MakeBound();
            for (TMoxDateTimeText* label : {static_cast<TMoxDateTimeText*>(&plain), static_cast<TMoxDateTimeText*>(&bound)}) {
                label->SetFormatType(c.Type);
                label->SetFormat("yyyy-mm-dd hh:nn");
            }
            EXPECT_EQ(plain.GetCaption(), berlin ? c.Berlin : c.NewYork);
            EXPECT_EQ(bound.GetCaption(), plain.GetCaption());
            plain.Free();
            bound.Free();
        }
    }
}

TEST_F(MoxDbDateTimeLabelTest, LocalFormsUseTheLocaleNamesAndTheEnglishFormsDoNot)
{
    const LocalZone zone(kBerlin);
    const LocaleGuard german("de-DE");
    TMoxDbDateTimeLabel& label = MakeBound();
    label.SetFormatType(dtfLocalRFC822Long);
    EXPECT_EQ(label.GetCaption(), "Dienstag, 05 M\xE4rz 2002 14:07:09 +0100");
    label.SetFormatType(dtfRFC822Long);
    EXPECT_EQ(label.GetCaption(), "Tuesday, 05 March 2002 14:07:09 +0100");
    EXPECT_EQ(label.GetLongDOW(), "Dienstag");
    EXPECT_EQ(label.GetShortMonth(), "Mrz");
}

TEST_F(MoxDbDateTimeLabelTest, AnOwnBiasEndsUseLocalAndUseLocalTakesTheZoneAgain)
{
    const LocalZone zone(kBerlin);
    TMoxDbDateTimeLabel& label = MakeBound();
    label.SetFormatType(dtfRFC822);
    EXPECT_TRUE(label.GetUseLocal());
    EXPECT_EQ(label.GetBias(), -60);
    label.SetBias(-330);  // India
    EXPECT_FALSE(label.GetUseLocal());
    EXPECT_EQ(label.GetCaption(), "Tue, 05 Mar 2002 14:07:09 +0530");
    label.SetUseLocal(true);
    EXPECT_EQ(label.GetBias(), -60);
    EXPECT_EQ(label.GetCaption(), "Tue, 05 Mar 2002 14:07:09 +0100");
}

// ---------------------------------------------------------------- values

TEST_F(MoxDbDateTimeLabelTest, NullAndNearZeroValuesAreBlankUnlessBlankWhenZeroIsOff)
{
    struct Case {
        const char* Name;
        std::optional<TDateTime> Value;
        const char* Blank;
        const char* Shown;
    };
    const Case cases[] = {
        {"Null", std::nullopt, "", "12/30/1899 12:00:00 AM"},
        {"HalfASecond", 0.5 / SecsPerDay, "", "12/30/1899 12:00:00 AM"},
        {"TwoSeconds", 2.0 / SecsPerDay, "12/30/1899 12:00:02 AM", "12/30/1899 12:00:02 AM"},
    };
    TMoxDbDateTimeLabel& label = MakeBound();
    label.SetFormatType(dtfShortDateLongTime);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        label.SetBlankWhenZero(true);
        Moments().Edit();
        if (c.Value)
            Moment("Stamp").SetAsDateTime(*c.Value);
        else
            Moment("Stamp").Clear();
        Moments().Post();
        EXPECT_EQ(label.GetCaption(), c.Blank);
        label.SetBlankWhenZero(false);
        EXPECT_EQ(label.GetCaption(), c.Shown);
    }
}

TEST_F(MoxDbDateTimeLabelTest, FollowsTheRecordAndDecodesTheValue)
{
    TMoxDbDateTimeLabel& label = MakeBound();
    EXPECT_EQ(label.GetYear(), 2002);
    EXPECT_EQ(label.GetDOW(), 3);      // Tuesday, Sunday first
    EXPECT_EQ(label.GetISO_DOW(), 2);  // Monday first
    EXPECT_EQ(label.GetLongMonth(), "March");
    EXPECT_EQ(label.GetShortDOW(), "Tue");
    Moments().Append();
    Moment("Stamp").SetAsDateTime(EncodeDate(2024, 12, 29));
    Moments().Post();
    EXPECT_EQ(label.GetCaption(), "12/29/2024 12:00 AM");
    EXPECT_EQ(label.GetISO_DOW(), 7);
    label.SetHour(9);
    label.MakeDateTime();
    label.DisplayText();
    EXPECT_EQ(label.GetCaption(), "12/29/2024 9:00 AM");
    EXPECT_TRUE(Moment("Stamp").GetAsDateTime() == EncodeDate(2024, 12, 29));  // a label never writes
}

TEST_F(MoxDbDateTimeLabelTest, DateAndTimeFieldsAreAcceptedOthersRefused)
{
    auto& day = AddControl<TMoxDbDateTimeLabel>("DayLabel", "Day");
    EXPECT_EQ(day.GetCaption(), "1/15/2024 12:00 AM");
    TMoxDbDateTimeLabel& label = MakeBound();
    EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { label.SetDataField("Name"); }, rsDateTimeOnly));
    EXPECT_EQ(label.GetDataField(), "Stamp");
    // Named while closed, refused when the dataset opens.
    Moments().Close();
    label.SetDataField("Name");
    EXPECT_TRUE(ThrowsWithMessage<EInvalidFieldType>([&] { Moments().Open(); }, rsDateTimeOnly));
}

TEST_F(MoxDbDateTimeLabelTest, CustomFormatIsRefusedForAPresetTypeWithAWarningOnlyWhileDesigning)
{
    TMoxDbDateTimeLabel& label = MakeBound();
    const String preset = label.GetFormat();
    label.SetFormat("yyyy");
    EXPECT_EQ(label.GetFormat(), preset);
    EXPECT_TRUE(ShownDialogs().empty());
    label.SetDesigning(true);
    label.SetFormat("yyyy");
    ASSERT_EQ(ShownDialogs().size(), 1u);
    EXPECT_EQ(ShownDialogs()[0].Text, rsCustomFormat);
    label.SetDesigning(false);
    label.SetFormatType(dtfCustom);
    EXPECT_EQ(label.GetFormat(), preset);  // the preset it had stays as the custom format
    label.SetFormat("yyyy");
    EXPECT_EQ(label.GetCaption(), "2002");
    label.SetFormatType(dtfRFC822);
    EXPECT_EQ(label.GetFormat(), "N/A");
}

TEST_F(MoxDbDateTimeLabelTest, PlainLabelReportsANewValue)
{
    TMoxDateTimeLabel& label = MakePlain(0);
    EventLog log;
    label.SetOnChange(log.Notify("OnChange"));
    EXPECT_EQ(label.GetCaption(), "");
    label.SetDateTime(kMoment);
    label.SetDateTime(kMoment);
    EXPECT_EQ(label.GetCaption(), "3/5/2002 2:07 PM");
    EXPECT_EQ(log, (std::vector<String>{"OnChange"}));
}

// ---------------------------------------------------------------- form files

TEST_F(MoxDbDateTimeLabelTest, FormFilesKeepFormatAndBias)
{
    Owned<TForm> form(new TForm(nullptr));
    form->SetName("Form2");
    auto* bound = new TMoxDbDateTimeLabel(form.get());
    bound->SetName("Bound");
    bound->SetParent(form.get());
    bound->SetFormatType(dtfCustom);
    bound->SetFormat("hh:nn");
    bound->SetBias(300);
    bound->SetBlankWhenZero(false);
    auto* plain = new TMoxDateTimeLabel(form.get());
    plain->SetName("Plain");
    plain->SetParent(form.get());
    plain->SetDateTime(kMoment);
    plain->SetFormatType(dtfRFC822);
    const String text = WriteComponentText(form.get());
    EXPECT_NE(text.find("Format = 'hh:nn'"), String::npos) << text;
    EXPECT_NE(text.find("BIAS = 300"), String::npos) << text;
    // UseLocal starts True, off its stored default, so a new label writes it;
    // the bias it implies is not written.
    EXPECT_NE(text.find("UseLocal = True"), String::npos) << text;
    EXPECT_EQ(text.find("Caption", text.find("object Bound")), String::npos) << text;

    Owned<TComponent> copy(ReadComponentText(text, nullptr));
    auto* bound2 = dynamic_cast<TMoxDbDateTimeLabel*>(copy->FindComponent("Bound"));
    auto* plain2 = dynamic_cast<TMoxDateTimeLabel*>(copy->FindComponent("Plain"));
    ASSERT_TRUE(bound2 && plain2);
    EXPECT_EQ(bound2->GetFormat(), "hh:nn");
    EXPECT_EQ(bound2->GetBias(), 300);
    EXPECT_FALSE(bound2->GetUseLocal());
    EXPECT_EQ(bound2->GetCaption(), "00:00");
    EXPECT_EQ(plain2->GetCaption(), plain->GetCaption());
    EXPECT_EQ(WriteComponentText(copy.get()), text);
}
