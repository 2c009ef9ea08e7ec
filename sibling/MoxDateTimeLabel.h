// The date-time labels' value and its ten formats, and the plain date-time
// label built on them.
#pragma once

#include "sibling/MoxLabels.h"
#include "sibling/MoxTypes.h"
#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

// What a date-time label shows: a date-time value, its decoded parts and
// its text in one of ten formats (a custom format, with or without the
// local zone's difference; the locale's date and time formats; four RFC 822
// forms in the zone that Bias names). The plain and the data-aware
// date-time labels inherit it beside their label base, so both have the
// same properties and one formatter; it writes the text into the label's
// caption, and the label supplies the value.
class TMoxDateTimeText {
public:
    static constexpr bool DefaultBlankWhenZero = true;
    static constexpr TMoxDateTimeFormatType DefaultFormatType = dtfShortDateShortTime;
    // What the form file leaves out; a new label starts with the local zone.
    static constexpr bool DefaultUseLocal = false;

    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    TMoxDateTimeFormatType GetFormatType() const { return FFormatType; }
    // A type of the locale's formats takes its combination as the format.
    void SetFormatType(TMoxDateTimeFormatType Value);
    // The custom format for the custom types, the combination of the
    // locale's formats as they are now for the locale's types, rsNA for the
    // RFC 822 forms.
    vcl::String GetFormat() const;
    // Taken only while a custom type is selected; otherwise refused, with a
    // warning while designing.
    void SetFormat(const vcl::String& Value);
    // The zone of the RFC 822 forms: minutes added to local time give UTC.
    vcl::Integer GetBias() const { return FBias; }
    bool GetUseLocal() const { return FUseLocal; }

    vcl::TDateTime GetDateTime() const { return FDateTime; }
    // The weekday (Sunday 1), the ISO weekday (Monday 1), and the locale's
    // names of the month and of the weekday.
    vcl::Integer GetDOW() const;
    vcl::Integer GetISO_DOW() const;
    vcl::String GetShortMonth() const;
    vcl::String GetLongMonth() const;
    vcl::String GetShortDOW() const;
    vcl::String GetLongDOW() const;
    // The decoded parts: SplitDateTime fills them from the value,
    // MakeDateTime makes the value from them (the caption stays until
    // DisplayText).
    vcl::Word GetYear() const { return FYear; }
    void SetYear(vcl::Word Value) { FYear = Value; }
    vcl::Word GetMonth() const { return FMonth; }
    void SetMonth(vcl::Word Value) { FMonth = Value; }
    vcl::Word GetDay() const { return FDay; }
    void SetDay(vcl::Word Value) { FDay = Value; }
    vcl::Word GetHour() const { return FHour; }
    void SetHour(vcl::Word Value) { FHour = Value; }
    vcl::Word GetMinute() const { return FMinute; }
    void SetMinute(vcl::Word Value) { FMinute = Value; }
    vcl::Word GetSecond() const { return FSecond; }
    void SetSecond(vcl::Word Value) { FSecond = Value; }
    vcl::Word GetMSec() const { return FMSec; }
    void SetMSec(vcl::Word Value) { FMSec = Value; }
    void SplitDateTime();
    void MakeDateTime();

    // The value as the format shows it: empty for a value within a second
    // of zero with BlankWhenZero.
    vcl::String FormatValue() const;
    // Shows FormatValue in the label.
    virtual void DisplayText();
    // A bias of one's own ends UseLocal.
    virtual void SetBias(vcl::Integer Value);
    // True takes the local zone's bias now.
    virtual void SetUseLocal(bool Value);

    // The five format properties, in their published order.
    template <class T>
    static void RegisterFormatProperties(vcl::TypInfo::ClassBuilder<T>& c)
    {
        c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, DefaultBlankWhenZero);
        c.Property("FormatType", &T::GetFormatType, &T::SetFormatType, DefaultFormatType);
        c.Property("Format", &T::GetFormat, &T::SetFormat).Stored(&T::IsFormatStored);
        c.Property("BIAS", &T::GetBias, &T::SetBias).Stored(&T::IsBiasStored);
        c.Property("UseLocal", &T::GetUseLocal, &T::SetUseLocal, DefaultUseLocal);
    }

protected:
    // Label is the control whose caption shows the text; it outlives this part.
    explicit TMoxDateTimeText(vcl::TControl& Label);
    virtual ~TMoxDateTimeText() = default;
    TMoxDateTimeText(const TMoxDateTimeText&) = delete;
    TMoxDateTimeText& operator=(const TMoxDateTimeText&) = delete;

    // Takes a new value: its parts and its text.
    void ShowDateTime(vcl::TDateTime Value);

    bool IsFormatStored() const { return FFormatType < dtfShortDateShortTime; }
    bool IsBiasStored() const { return !FUseLocal; }

private:
    vcl::TControl& FLabel;
    vcl::TDateTime FDateTime = 0;
    vcl::Word FYear = 0, FMonth = 0, FDay = 0, FHour = 0, FMinute = 0, FSecond = 0, FMSec = 0;
    vcl::String FFormat;
    TMoxDateTimeFormatType FFormatType = DefaultFormatType;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    bool FUseLocal = true;
    vcl::Integer FBias = 0;
};

// The suite's date-time label: DateTime is its value, shown in one of the
// ten formats; a new value fires OnChange.
class TMoxDateTimeLabel : public TMoxCustomLabel, public TMoxDateTimeText {
public:
    using inherited = TMoxCustomLabel;
    explicit TMoxDateTimeLabel(vcl::TComponent* AOwner);

    void SetDateTime(vcl::TDateTime Value);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDateTimeLabel>& c);

protected:
    ~TMoxDateTimeLabel() override = default;
};

}  // namespace moxlyr
