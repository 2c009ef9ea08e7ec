#include "db/MoxLyrDbCheckBox.h"

#include "sibling/MoxText.h"
#include "sibling/Moxlyr_rs_globals.h"

namespace moxlyr {

using namespace vcl;

namespace {

constexpr char kListSeparator = ';';

}  // namespace

TMoxDbCheckBox::TMoxDbCheckBox(TComponent* AOwner)
    : TMoxCustomCheckBox(AOwner), FValueChecked(rsTrue), FValueUnchecked(rsFalse)
{
    SetControlStyle(GetControlStyle() + TControlStyle{csReplicatable});
}

void TMoxDbCheckBox::SetValueChecked(const String& Value)
{
    if (Value == FValueChecked)
        return;
    FValueChecked = Value;
    DataChange(this);
}

void TMoxDbCheckBox::SetValueUnchecked(const String& Value)
{
    if (Value == FValueUnchecked)
        return;
    FValueUnchecked = Value;
    DataChange(this);
}

void TMoxDbCheckBox::SetReadOnly(bool Value)
{
    if (FBinding.SetReadOnly(Value))
        inherited::SetReadOnly(Value);
}

bool TMoxDbCheckBox::IsFieldRequired() const
{
    const TField* field = GetField();
    return field && field->GetRequired();
}

void TMoxDbCheckBox::SetState(TCheckBoxState Value)
{
    if (Value == cbGrayed && IsFieldRequired())
        Value = cbUnchecked;
    if (Value == FState)
        return;
    if (!GetReadOnly()) {
        TFieldDataLink* link = FBinding.GetDataLink();
        const LifetimeWatch alive(this);
        // Edit shows the record again (and may run user code): it comes
        // before the box takes the new state.
        link->Edit();
        if (!alive)
            return;
        link->Modified();
        // A value in neither list showed as grayed: it goes, so that the
        // write of the new state starts from a clean field.
        TField* field = GetField();
        if (FState == cbGrayed && field && !field->GetIsNull())
            field->Clear();
        if (!alive)
            return;
    }
    inherited::SetState(Value);
}

void TMoxDbCheckBox::Toggle()
{
    const LifetimeWatch alive(this);
    inherited::Toggle();
    if (alive && !GetReadOnly())
        FBinding.GetDataLink()->Modified();
}

bool TMoxDbCheckBox::CanToggle()
{
    // Unbound, the box is only a box. Bound, a change the dataset cannot
    // take (AutoEdit off, a read-only dataset or field) would show a state
    // that no write stores: the click is refused.
    return inherited::CanToggle() && (!GetField() || FBinding.GetDataLink()->Edit());
}

bool TMoxDbCheckBox::GrayedAllowed() const { return inherited::GrayedAllowed() && !IsFieldRequired(); }

void TMoxDbCheckBox::DataChange(TObject*)
{
    TCheckBoxState state = cbUnchecked;
    if (const TField* field = GetField()) {
        if (field->GetIsNull()) {
            state = cbGrayed;
        } else if (field->GetDataType() == ftBoolean) {
            state = field->GetAsBoolean() ? cbChecked : cbUnchecked;
        } else {
            const String text = field->GetEditText();
            state = ValueMatch(FValueChecked, text, kListSeparator)     ? cbChecked
                    : ValueMatch(FValueUnchecked, text, kListSeparator) ? cbUnchecked
                                                                        : cbGrayed;
        }
    }
    if (state == FState)
        return;
    // Shown without the setter: reading the field must not write it back.
    FState = state;
    DrawCheckBox();
    Change();
}

void TMoxDbCheckBox::EditingChange(TObject*) {}

void TMoxDbCheckBox::UpdateData(TObject*)
{
    TField* field = GetField();
    if (FState == cbGrayed)
        field->Clear();
    else if (field->GetDataType() == ftBoolean)
        field->SetAsBoolean(GetChecked());
    else
        field->SetEditText(ExtractValue(GetChecked() ? FValueChecked : FValueUnchecked, 1, kListSeparator));
}

void TMoxDbCheckBox::KeyProcess(char& Key)
{
    switch (Key) {
    case '\b':
    case ' ': FBinding.GetDataLink()->Edit(); break;
    case '\x1B': FBinding.GetDataLink()->Reset(); break;
    default: break;
    }
    inherited::KeyProcess(Key);
}

void TMoxDbCheckBox::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

void TMoxDbCheckBox::CMExit(TMessage& Message)
{
    const LifetimeWatch alive(this);
    FBinding.UpdateRecordOnExit([this] { SetFocus(); });
    if (alive)
        inherited::CMExit(Message);
}

void TMoxDbCheckBox::CMGetDataLink(TMessage& Message) { FBinding.AnswerGetDataLink(Message); }

void TMoxDbCheckBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDbCheckBox>& c)
{
    using T = TMoxDbCheckBox;
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    c.Property("ValueChecked", &T::GetValueChecked, &T::SetValueChecked).AlwaysStored();
    c.Property("ValueUnchecked", &T::GetValueUnchecked, &T::SetValueUnchecked).AlwaysStored();
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxDbCheckBox>(), true);

}  // namespace

}  // namespace moxlyr
