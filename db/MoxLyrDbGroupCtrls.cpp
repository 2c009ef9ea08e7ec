#include "db/MoxLyrDbGroupCtrls.h"

#include "sibling/MoxSettings.h"

namespace moxlyr {

using namespace vcl;

namespace {

// Where the focus goes back when the record write on exit failed.
void RefocusChild(TWinControl& Group, Integer Index)
{
    if (Group.GetControlCount() == 0)
        return;
    auto* child = dynamic_cast<TWinControl*>(Group.GetControls(Index >= 0 && Index < Group.GetControlCount() ? Index : 0));
    if (child && child->CanFocus())
        child->SetFocus();
}

}  // namespace

// ---------------------------------------------------------------- TMoxDbRadioGroup

TMoxDbRadioGroup::TMoxDbRadioGroup(TComponent* AOwner)
    : TMoxCustomRadioGroup(AOwner)
{
}

void TMoxDbRadioGroup::SetReadOnly(bool Value)
{
    if (!FBinding.SetReadOnly(Value))
        return;
    inherited::SetReadOnly(Value);
    if (MoxNoTabStopOnReadOnly)
        SetTabStop(!Value);
}

void TMoxDbRadioGroup::SetItemIndex(Integer Value)
{
    if (Value == GetItemIndex())
        return;
    if (!GetReadOnly() && !FUpdatingFromData) {
        const LifetimeWatch alive(this);
        // Edit shows the record again: it comes before the new choice.
        FBinding.GetDataLink()->Edit();
        if (!alive)
            return;
        FBinding.GetDataLink()->Modified();
    }
    inherited::SetItemIndex(Value);
}

void TMoxDbRadioGroup::SetItems(TStrings* Value)
{
    inherited::SetItems(Value);
    DataChange(this);
}

void TMoxDbRadioGroup::SetValues(TStrings* Value)
{
    inherited::SetValues(Value);
    DataChange(this);
}

void TMoxDbRadioGroup::SetNull(bool Value)
{
    FBinding.SetNull(Value, [this](bool Null) { inherited::SetNull(Null); });
}

void TMoxDbRadioGroup::SetDataSource(TDataSource* Value) { FBinding.SetDataSource(Value); }

bool TMoxDbRadioGroup::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FBinding.ExecuteAction(Action);
}

bool TMoxDbRadioGroup::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FBinding.UpdateAction(Action);
}

void TMoxDbRadioGroup::DataChange(TObject*)
{
    const LifetimeWatch alive(this);
    {
        const ScopedValue updating(FUpdatingFromData, true, alive);
        const Integer shown = GetItemIndex();
        const TField* field = GetField();
        if (!field || field->GetIsNull()) {
            // The null state has no value either, so a write after this one
            // cannot bring back the value of the record shown before.
            inherited::SetNull(true);
        } else if (FDataIsIndex) {
            const Integer index = field->GetAsInteger();
            SetItemIndex(index >= 0 && index < GetItems()->GetCount() ? index : -1);
            if (alive && GetItemIndex() >= 0)
                ChooseValue((*GetItems())[GetItemIndex()]);
        } else {
            // Also an unchanged value chooses its button again: Items or
            // Values may have changed.
            ChooseValue(field->GetEditText());
        }
        if (!alive)
            return;
        // The focus follows a choice the field made. Only then: Edit shows
        // the record again while a user's arrow key moves the focus to the
        // button about to be chosen, which must keep it.
        if (GetItemIndex() != shown)
            UpdateFocus();
    }
    // The first reading is over: from now on a choice is the user's.
    if (alive)
        FUpdatingFromData = false;
}

void TMoxDbRadioGroup::UpdateData(TObject*)
{
    TField* field = GetField();
    if (!field)
        return;
    if (FDataIsIndex)
        field->SetAsInteger(GetItemIndex());
    else
        field->SetEditText(GetValue());
}

bool TMoxDbRadioGroup::CanModify() { return FBinding.GetDataLink()->Edit(); }

void TMoxDbRadioGroup::Click()
{
    const bool settingValue = IsSettingValue();
    const LifetimeWatch alive(this);
    inherited::Click();
    if (alive && !settingValue && FBinding.GetDataLink()->GetEditing())
        FBinding.GetDataLink()->Modified();
}

void TMoxDbRadioGroup::KeyPress(char& Key)
{
    const LifetimeWatch alive(this);
    inherited::KeyPress(Key);
    if (alive)
        FBinding.HandleChoiceKey(Key);
}

void TMoxDbRadioGroup::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

void TMoxDbRadioGroup::CMExit(TMessage& Message)
{
    const LifetimeWatch alive(this);
    FBinding.UpdateRecordOnExit([this] { RefocusChild(*this, GetItemIndex()); });
    if (alive)
        inherited::CMExit(Message);
}

void TMoxDbRadioGroup::CMGetDataLink(TMessage& Message) { FBinding.AnswerGetDataLink(Message); }

void TMoxDbRadioGroup::RegisterProperties(TypInfo::ClassBuilder<TMoxDbRadioGroup>& c)
{
    using T = TMoxDbRadioGroup;
    c.Property("DataIsIndex", &T::GetDataIsIndex, &T::SetDataIsIndex, DefaultDataIsIndex);
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    c.Property("Values", &T::GetValues, &T::SetValues);
}

// ---------------------------------------------------------------- TMoxDbCheckGroup

TMoxDbCheckGroup::TMoxDbCheckGroup(TComponent* AOwner)
    : TMoxCustomCheckGroup(AOwner)
{
}

void TMoxDbCheckGroup::SetReadOnly(bool Value)
{
    if (!FBinding.SetReadOnly(Value))
        return;
    inherited::SetReadOnly(Value);
    if (MoxNoTabStopOnReadOnly)
        SetTabStop(!Value);
}

void TMoxDbCheckGroup::SetValue(Cardinal Value)
{
    if (!GetReadOnly() && !FUpdatingFromData && (Value != GetValue() || GetIsNull())) {
        const LifetimeWatch alive(this);
        // Edit shows the record again: it comes before the new value.
        FBinding.GetDataLink()->Edit();
        if (!alive)
            return;
        FBinding.GetDataLink()->Modified();
    }
    inherited::SetValue(Value);
}

void TMoxDbCheckGroup::SetNull(bool Value)
{
    FBinding.SetNull(Value, [this](bool Null) { inherited::SetNull(Null); });
}

void TMoxDbCheckGroup::SetDataSource(TDataSource* Value) { FBinding.SetDataSource(Value); }

bool TMoxDbCheckGroup::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FBinding.ExecuteAction(Action);
}

bool TMoxDbCheckGroup::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FBinding.UpdateAction(Action);
}

void TMoxDbCheckGroup::DataChange(TObject*)
{
    const TField* field = GetField();
    if (!field)
        return;
    const ScopedValue updating(FUpdatingFromData, true, LifetimeWatch(this));
    if (field->GetIsNull())
        inherited::SetNull(true);
    else
        SetValue(Cardinal(field->GetAsInteger()));
}

void TMoxDbCheckGroup::UpdateData(TObject*)
{
    if (TField* field = GetField())
        field->SetAsInteger(Integer(GetValue()));
}

bool TMoxDbCheckGroup::CanModify() { return FBinding.GetDataLink()->Edit(); }

void TMoxDbCheckGroup::Click()
{
    const LifetimeWatch alive(this);
    inherited::Click();
    if (!alive || GetReadOnly() || FUpdatingFromData)
        return;
    FBinding.GetDataLink()->Edit();
    FBinding.GetDataLink()->Modified();
}

void TMoxDbCheckGroup::KeyPress(char& Key)
{
    const LifetimeWatch alive(this);
    inherited::KeyPress(Key);
    if (alive)
        FBinding.HandleChoiceKey(Key);
}

void TMoxDbCheckGroup::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

void TMoxDbCheckGroup::CMExit(TMessage& Message)
{
    const LifetimeWatch alive(this);
    FBinding.UpdateRecordOnExit([this] { RefocusChild(*this, 0); });
    if (alive)
        inherited::CMExit(Message);
}

void TMoxDbCheckGroup::CMGetDataLink(TMessage& Message) { FBinding.AnswerGetDataLink(Message); }

void TMoxDbCheckGroup::RegisterProperties(TypInfo::ClassBuilder<TMoxDbCheckGroup>& c)
{
    using T = TMoxDbCheckGroup;
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMoxDbRadioGroup>();
    RegisterClass<TMoxDbCheckGroup>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
