#include "db/MoxLyrDbDateTimeLabel.h"

#include "sibling/Moxlyr_rs_db.h"
#include "vcl/controls/PublishedSets.h"

namespace moxlyr {

using namespace vcl;

TMoxDbDateTimeLabel::TMoxDbDateTimeLabel(TComponent* AOwner)
    : TMoxCustomDBLabel(AOwner), TMoxDateTimeText(static_cast<TControl&>(*this))
{
}

void TMoxDbDateTimeLabel::CheckFieldType(const String& FieldName) const
{
    if (FieldName.empty() || !FBinding.GetDataLink()->GetActive())
        return;
    if (!FBinding.IsDateField(FieldName) && !FBinding.IsTimeField(FieldName))
        throw EInvalidFieldType(rsDateTimeOnly);
}

void TMoxDbDateTimeLabel::SetDataField(const String& Value)
{
    CheckFieldType(Value);
    inherited::SetDataField(Value);
}

void TMoxDbDateTimeLabel::ActiveChange(TObject*) { CheckFieldType(GetDataField()); }

void TMoxDbDateTimeLabel::DataChange(TObject*)
{
    const TField* field = GetField();
    if (!field) {
        // The value of a field no longer bound goes too.
        ShowDateTime(0);
        ShowUnbound();
        return;
    }
    // The link shows the field before it reports the dataset open: a field
    // of another type is refused here, before it is read.
    CheckFieldType(GetDataField());
    ShowDateTime(field->GetIsNull() ? 0 : field->GetAsDateTime());
}

void TMoxDbDateTimeLabel::RegisterProperties(TypInfo::ClassBuilder<TMoxDbDateTimeLabel>& c)
{
    RegisterFormatProperties(c);
    published::CustomLabel(c, {"Caption"}, DefaultShowAccelChar);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxDbDateTimeLabel>(), true);

}  // namespace

}  // namespace moxlyr
