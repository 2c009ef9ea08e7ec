#include "db/MoxLyrDbLabel.h"

#include "vcl/controls/PublishedSets.h"

namespace moxlyr {

using namespace vcl;

TMoxCustomDBLabel::TMoxCustomDBLabel(TComponent* AOwner)
    : TMoxCustomLabel(AOwner)
{
    SetShowAccelChar(DefaultShowAccelChar);
    // The caption is the field's: the label's name shows only while
    // designing an unbound label (DataChange).
    SetControlStyle(GetControlStyle() - TControlStyle{csSetCaption});
}

void TMoxCustomDBLabel::DataChange(TObject*)
{
    if (const TField* field = GetField())
        SetCaption(field->GetText());
    else
        ShowUnbound();
}

void TMoxCustomDBLabel::ShowUnbound()
{
    SetCaption(GetComponentState().Contains(csDesigning) ? GetName() : String());
}

void TMoxCustomDBLabel::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

void TMoxCustomDBLabel::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomDBLabel>& c)
{
    c.Property("DataField", &TMoxCustomDBLabel::GetDataField, &TMoxCustomDBLabel::SetDataField);
    c.Property("DataSource", &TMoxCustomDBLabel::GetDataSource, &TMoxCustomDBLabel::SetDataSource);
}

void TMoxDBLabel::RegisterProperties(TypInfo::ClassBuilder<TMoxDBLabel>& c)
{
    published::CustomLabel(c, {"Caption"}, DefaultShowAccelChar);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxDBLabel>(), true);

}  // namespace

}  // namespace moxlyr
