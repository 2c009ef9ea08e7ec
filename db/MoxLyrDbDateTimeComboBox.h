// The month and weekday combo boxes: they list the locale's month or day
// names (or their numbers) and keep the chosen number, 1..12 or 1..7 (0 for
// none), in an integer field.
#pragma once

#include "db/MoxLyrDbComboBox.h"
#include "sibling/MoxTypes.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDBMonthComboBox

class TMoxDBMonthComboBox : public TMoxDbCustomComboBox {
public:
    using inherited = TMoxDbCustomComboBox;
    static constexpr TMoxMonthFormatType DefaultMonthFormat = mfLongName;

    explicit TMoxDBMonthComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBMonthComboBox>& c);

    // Published.
    TMoxMonthFormatType GetMonthFormat() const { return FMonthFormat; }
    void SetMonthFormat(TMoxMonthFormatType Value);

    // Public. Once the items are set up the month is the selected item's.
    vcl::Word GetMonth();
    // 1..12, 0 for none; a larger number is ignored.
    void SetMonth(vcl::Word Value);
    vcl::String GetMonthShort();
    // Looks the month up by its locale name.
    void SetMonthShort(const vcl::String& Value);
    vcl::String GetMonthLong();
    void SetMonthLong(const vcl::String& Value);
    void Today();
    // Only integer fields; another type raises EInvalidFieldType.
    void SetDataField(const vcl::String& Value) override;

protected:
    ~TMoxDBMonthComboBox() override = default;
    void LoadItems() override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    virtual void ActiveChange(vcl::TObject* Sender);

private:
    void SetNames();
    void DisplayText();

    vcl::Word FMonth = 0;
    vcl::String FMonthShort;
    vcl::String FMonthLong;
    TMoxMonthFormatType FMonthFormat = DefaultMonthFormat;
};

// ---------------------------------------------------------------- TMoxDBDOWComboBox

// Weekdays counted from Sunday (1) or, with ISO8601, from Monday.
class TMoxDBDOWComboBox : public TMoxDbCustomComboBox {
public:
    using inherited = TMoxDbCustomComboBox;
    static constexpr TMoxDOWFormatType DefaultDOWFormat = dowLongName;
    static constexpr bool DefaultISO8601 = false;

    explicit TMoxDBDOWComboBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDBDOWComboBox>& c);

    // Published.
    TMoxDOWFormatType GetDOWFormat() const { return FDOWFormat; }
    void SetDOWFormat(TMoxDOWFormatType Value);
    bool GetISO8601() const { return FISO8601; }
    // The stored number stays; the selection moves to the other
    // convention's day of that number.
    void SetISO8601(bool Value);

    // Public. Once the items are set up the weekday is the selected item's.
    vcl::Word GetDOW();
    // 1..7, 0 for none; a larger number is ignored.
    void SetDOW(vcl::Word Value);
    vcl::String GetDOWShort();
    void SetDOWShort(const vcl::String& Value);
    vcl::String GetDOWLong();
    void SetDOWLong(const vcl::String& Value);
    void Today();
    // Only integer fields; another type raises EInvalidFieldType.
    void SetDataField(const vcl::String& Value) override;

protected:
    ~TMoxDBDOWComboBox() override = default;
    void LoadItems() override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    virtual void ActiveChange(vcl::TObject* Sender);

private:
    void SetNames();
    void DisplayText();
    // A weekday name as this combo counts: the platform's number, made ISO.
    vcl::Word NameToDOW(const vcl::String& Name) const;

    vcl::Word FDOW = 0;
    vcl::String FDOWShort;
    vcl::String FDOWLong;
    TMoxDOWFormatType FDOWFormat = DefaultDOWFormat;
    bool FISO8601 = DefaultISO8601;
};

}  // namespace moxlyr
