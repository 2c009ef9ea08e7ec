// The data-aware date-time label: a date, time or date-time field in one of
// the ten formats of the suite's date-time labels.
#pragma once

#include "db/MoxLyrDbLabel.h"
#include "sibling/MoxDateTimeLabel.h"

namespace moxlyr {

// Binds only ftDate, ftTime and ftDateTime fields: another type raises
// EInvalidFieldType (rsDateTimeOnly) when the name is set on an open
// dataset, or when the dataset opens. A null field shows as the value 0.
class TMoxDbDateTimeLabel : public TMoxCustomDBLabel, public TMoxDateTimeText {
public:
    using inherited = TMoxCustomDBLabel;

    explicit TMoxDbDateTimeLabel(vcl::TComponent* AOwner);

    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbDateTimeLabel>& c);

protected:
    ~TMoxDbDateTimeLabel() override = default;
    void DataChange(vcl::TObject* Sender) override;
    void ActiveChange(vcl::TObject* Sender) override;

private:
    // Raises for a bound field of another type.
    void CheckFieldType(const vcl::String& FieldName) const;
};

}  // namespace moxlyr
