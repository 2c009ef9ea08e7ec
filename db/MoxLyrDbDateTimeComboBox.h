// The month and weekday combo boxes: they list the locale's month or day
// names (or their numbers) and keep the chosen number, 1..12 or 1..7 (0 for
// none), in an integer field. The lists and the choice are the sibling's
// parts (sibling/MoxComboChoices.h), which the plain twins hold too.
#pragma once

#include "db/MoxLyrDbComboBox.h"
#include "sibling/MoxComboChoices.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDBMonthComboBox

class TMoxDBMonthComboBox : public TMoxDbCustomComboBox {
public:
    using inherited = TMoxDbCustomComboBox;
    static constexpr TMoxMonthFormatType DefaultMonthFormat = TMoxMonthChoice::DefaultMonthFormat;

    explicit TMoxDBMonthComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBMonthComboBox>& c);

    // Published.
    TMoxMonthFormatType GetMonthFormat() const { return FMonths.GetMonthFormat(); }
    void SetMonthFormat(TMoxMonthFormatType Value) { FMonths.SetMonthFormat(Value); }

    // Public. Once the items are set up the month is the selected item's.
    vcl::Word GetMonth() { return FMonths.GetMonth(); }
    // 1..12, 0 for none; a larger number is ignored.
    void SetMonth(vcl::Word Value) { FMonths.SetMonth(Value); }
    vcl::String GetMonthShort() { return FMonths.GetMonthShort(); }
    // Looks the month up by its locale name.
    void SetMonthShort(const vcl::String& Value) { FMonths.SetMonthName(Value); }
    vcl::String GetMonthLong() { return FMonths.GetMonthLong(); }
    void SetMonthLong(const vcl::String& Value) { FMonths.SetMonthName(Value); }
    void Today() { FMonths.Today(); }
    // Only integer fields; another type raises EInvalidFieldType.
    void SetDataField(const vcl::String& Value) override;

protected:
    ~TMoxDBMonthComboBox() override = default;
    void LoadItems() override { FMonths.LoadItems(); }
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    virtual void ActiveChange(vcl::TObject* Sender);

private:
    TMoxMonthChoice FMonths{FCore};
};

// ---------------------------------------------------------------- TMoxDBDOWComboBox

// Weekdays counted from Sunday (1) or, with ISO8601, from Monday.
class TMoxDBDOWComboBox : public TMoxDbCustomComboBox {
public:
    using inherited = TMoxDbCustomComboBox;
    static constexpr TMoxDOWFormatType DefaultDOWFormat = TMoxDOWChoice::DefaultDOWFormat;
    static constexpr bool DefaultISO8601 = TMoxDOWChoice::DefaultISO8601;

    explicit TMoxDBDOWComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBDOWComboBox>& c);

    // Published.
    TMoxDOWFormatType GetDOWFormat() const { return FDays.GetDOWFormat(); }
    void SetDOWFormat(TMoxDOWFormatType Value) { FDays.SetDOWFormat(Value); }
    bool GetISO8601() const { return FDays.GetISO8601(); }
    // The stored number stays; the selection moves to the other
    // convention's day of that number.
    void SetISO8601(bool Value) { FDays.SetISO8601(Value); }

    // Public. Once the items are set up the weekday is the selected item's.
    vcl::Word GetDOW() { return FDays.GetDOW(); }
    // 1..7, 0 for none; a larger number is ignored.
    void SetDOW(vcl::Word Value) { FDays.SetDOW(Value); }
    vcl::String GetDOWShort() { return FDays.GetDOWShort(); }
    void SetDOWShort(const vcl::String& Value) { FDays.SetDOWName(Value); }
    vcl::String GetDOWLong() { return FDays.GetDOWLong(); }
    void SetDOWLong(const vcl::String& Value) { FDays.SetDOWName(Value); }
    void Today() { FDays.Today(); }
    // Only integer fields; another type raises EInvalidFieldType.
    void SetDataField(const vcl::String& Value) override;

protected:
    ~TMoxDBDOWComboBox() override = default;
    void LoadItems() override { FDays.LoadItems(); }
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    virtual void ActiveChange(vcl::TObject* Sender);

private:
    TMoxDOWChoice FDays{FCore};
};

}  // namespace moxlyr
