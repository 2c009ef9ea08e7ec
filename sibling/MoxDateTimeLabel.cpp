#include "sibling/MoxDateTimeLabel.h"

#include "sibling/MoxDateTime.h"
#include "sibling/MoxTimeZone.h"
#include "sibling/Moxlyr_rs_db.h"
#include "sibling/Moxlyr_rs_globals.h"
#include "vcl/controls/PublishedSets.h"

#include <cmath>

namespace moxlyr {

using namespace vcl;

namespace {

// The locale's formats a preset type combines, as they are now.
String PresetFormat(TMoxDateTimeFormatType Type)
{
    switch (Type) {
    case dtfLongDateShortTime: return LongDateFormat + " " + ShortTimeFormat;
    case dtfShortDateLongTime: return ShortDateFormat + " " + LongTimeFormat;
    case dtfLongDateLongTime: return LongDateFormat + " " + LongTimeFormat;
    default: return ShortDateFormat + " " + ShortTimeFormat;
    }
}

bool IsCustom(TMoxDateTimeFormatType Type) { return Type < dtfShortDateShortTime; }
bool IsPreset(TMoxDateTimeFormatType Type) { return Type >= dtfShortDateShortTime && Type < dtfRFC822; }

}  // namespace

// ---------------------------------------------------------------- TMoxDateTimeText

TMoxDateTimeText::TMoxDateTimeText(TControl& Label)
    : FLabel(Label), FFormat(PresetFormat(DefaultFormatType)), FBias(GetLocalTZBias())
{
    // The caption is the value's text: the label's name never becomes it.
    Label.SetControlStyle(Label.GetControlStyle() - TControlStyle{csSetCaption});
    SplitDateTime();
    DisplayText();
}

void TMoxDateTimeText::SetBlankWhenZero(bool Value)
{
    if (Value == FBlankWhenZero)
        return;
    FBlankWhenZero = Value;
    DisplayText();
}

void TMoxDateTimeText::SetFormatType(TMoxDateTimeFormatType Value)
{
    if (Value == FFormatType)
        return;
    FFormatType = Value;
    if (IsPreset(Value))
        FFormat = PresetFormat(Value);
    DisplayText();
}

String TMoxDateTimeText::GetFormat() const
{
    if (IsCustom(FFormatType))
        return FFormat;
    if (IsPreset(FFormatType))
        return PresetFormat(FFormatType);
    return rsNA;
}

void TMoxDateTimeText::SetFormat(const String& Value)
{
    if (Value == GetFormat())
        return;
    if (!IsCustom(FFormatType)) {
        if (FLabel.GetComponentState().Contains(csDesigning))
            WarningMsg(rsCustomFormat);
        return;
    }
    FFormat = Value;
    DisplayText();
}

void TMoxDateTimeText::SetBias(Integer Value)
{
    if (Value == FBias)
        return;
    FBias = Value;
    FUseLocal = false;
    DisplayText();
}

void TMoxDateTimeText::SetUseLocal(bool Value)
{
    if (Value == FUseLocal)
        return;
    FUseLocal = Value;
    if (Value)
        FBias = GetLocalTZBias();
    DisplayText();
}

Integer TMoxDateTimeText::GetDOW() const { return DayOfWeek(FDateTime); }

Integer TMoxDateTimeText::GetISO_DOW() const { return ISODayOfWeek(FDateTime); }

String TMoxDateTimeText::GetShortMonth() const { return FMonth >= 1 && FMonth <= 12 ? ShortMonthNames[FMonth - 1] : String(); }

String TMoxDateTimeText::GetLongMonth() const { return FMonth >= 1 && FMonth <= 12 ? LongMonthNames[FMonth - 1] : String(); }

String TMoxDateTimeText::GetShortDOW() const { return ShortDayNames[GetDOW() - 1]; }

String TMoxDateTimeText::GetLongDOW() const { return LongDayNames[GetDOW() - 1]; }

void TMoxDateTimeText::SplitDateTime()
{
    OptDecodeDateW(FDateTime, FYear, FMonth, FDay);
    MoxDecodeTime(FDateTime, FHour, FMinute, FSecond, FMSec);
}

void TMoxDateTimeText::MakeDateTime()
{
    FDateTime = OptEncodeDateW(FYear, FMonth, FDay) + MoxEncodeTime(FHour, FMinute, FSecond, FMSec);
}

void TMoxDateTimeText::ShowDateTime(TDateTime Value)
{
    FDateTime = Value;
    SplitDateTime();
    DisplayText();
}

String TMoxDateTimeText::FormatValue() const
{
    if (FBlankWhenZero && std::fabs(FDateTime) < 1.0 / SecsPerDay)
        return String();
    switch (FFormatType) {
    case dtfCustom: return FormatDateTime(FFormat, FDateTime);
    case dtfCustomZone: return FormatDateTime(FFormat, FDateTime) + " " + GetRFC822Difference();
    case dtfRFC822: return RFC822DateTime2Str(FDateTime, FBias);
    case dtfRFC822Long: return RFC822DateTime2LongStr(FDateTime, FBias);
    case dtfLocalRFC822: return LocalRFC822DateTime2Str(FDateTime, FBias);
    case dtfLocalRFC822Long: return LocalRFC822DateTime2LongStr(FDateTime, FBias);
    default: return FormatDateTime(PresetFormat(FFormatType), FDateTime);
    }
}

void TMoxDateTimeText::DisplayText() { FLabel.SetCaption(FormatValue()); }

// ---------------------------------------------------------------- TMoxDateTimeLabel

TMoxDateTimeLabel::TMoxDateTimeLabel(TComponent* AOwner)
    : TMoxCustomLabel(AOwner), TMoxDateTimeText(static_cast<TControl&>(*this))
{
}

void TMoxDateTimeLabel::SetDateTime(TDateTime Value)
{
    if (Value == GetDateTime())
        return;
    ShowDateTime(Value);
    Change();
}

void TMoxDateTimeLabel::RegisterProperties(TypInfo::ClassBuilder<TMoxDateTimeLabel>& c)
{
    using T = TMoxDateTimeLabel;
    c.Property("DateTime", &T::GetDateTime, &T::SetDateTime, TDateTime(0)).TypeName("TDateTime");
    RegisterFormatProperties(c);
    published::CustomLabel(c, {"Caption"});
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxDateTimeLabel>(), true);

}  // namespace

}  // namespace moxlyr
