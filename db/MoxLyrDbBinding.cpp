#include "db/MoxLyrDbBinding.h"

using namespace vcl;

namespace moxlyr {

TMoxFieldBinding::TMoxFieldBinding(TComponent* Control, const THandlers& Handlers)
    : FControl(Control), FDataLink(new TFieldDataLink())
{
    FDataLink->SetControl(Control);
    FDataLink->SetOnDataChange(Handlers.DataChange);
    FDataLink->SetOnEditingChange(Handlers.EditingChange);
    FDataLink->SetOnUpdateData(Handlers.UpdateData);
    FDataLink->SetOnActiveChange(Handlers.ActiveChange);
}

TMoxFieldBinding::~TMoxFieldBinding() { FreeAndNil(FDataLink); }

void TMoxFieldBinding::SetDataSource(TDataSource* Value)
{
    if (!(FDataLink->GetDataSourceFixed() && FControl->GetComponentState().Contains(csLoading)))
        FDataLink->SetDataSource(Value);
    if (Value)
        Value->FreeNotification(FControl);
}

bool TMoxFieldBinding::SetReadOnly(bool Value)
{
    if (Value == FDataLink->GetReadOnly())
        return false;
    FDataLink->SetReadOnly(Value);
    return true;
}

void TMoxFieldBinding::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent && AComponent == GetDataSource())
        SetDataSource(nullptr);
}

void TMoxFieldBinding::AnswerGetDataLink(TMessage& Message) const
{
    Message.Result = reinterpret_cast<LRESULT>(FDataLink);
}

void TMoxFieldBinding::UpdateRecordOnExit(const std::function<void()>& Refocus, TExitRetry Retry)
{
    const LifetimeWatch alive(FControl);
    const auto refocusAndRethrow = [&] {
        if (alive && Refocus)
            Refocus();
        throw;
    };
    try {
        FDataLink->UpdateRecord();
    } catch (...) {
        if (Retry == NoRetry)
            refocusAndRethrow();
        try {
            FDataLink->Edit();
            FDataLink->UpdateRecord();
        } catch (...) {
            refocusAndRethrow();
        }
    }
}

void TMoxFieldBinding::HandleChoiceKey(char Key)
{
    if (Key == '\b' || Key == ' ')
        FDataLink->Edit();
    else if (Key == '\x1B')
        FDataLink->Reset();
}

void TMoxFieldBinding::SetNull(bool Value, const std::function<void(bool)>& Show)
{
    TField* field = GetField();
    if (Value && field && field->GetRequired())
        Value = false;
    const bool clearField = Value && field && !field->GetIsNull();
    // Edit shows the record again: it comes before the null is shown.
    const LifetimeWatch alive(FControl);
    if (clearField && (!FDataLink->Edit() || !alive))
        return;
    Show(Value);
    if (clearField && alive)
        field->Clear();
}

bool TMoxFieldBinding::FieldTypeIs(const String& FieldName, bool (*Test)(TFieldType)) const
{
    if (FieldName.empty())
        return false;
    TDataSet* dataSet = GetDataSet();
    if (!dataSet || !dataSet->GetActive())
        return false;
    return Test(dataSet->FieldByName(FieldName)->GetDataType());
}

bool TMoxFieldBinding::IsIntegerField(const String& FieldName) const { return FieldTypeIs(FieldName, IsIntegerFieldType); }
bool TMoxFieldBinding::IsFloatField(const String& FieldName) const { return FieldTypeIs(FieldName, IsFloatFieldType); }
bool TMoxFieldBinding::IsCurrencyField(const String& FieldName) const { return IsFloatField(FieldName); }

bool TMoxFieldBinding::IsMoxCurrencyField(const String& FieldName) const
{
    return FieldTypeIs(FieldName, [](TFieldType Type) { return Type == ftInteger; });
}

bool TMoxFieldBinding::IsStringField(const String& FieldName) const { return FieldTypeIs(FieldName, IsStringFieldType); }
bool TMoxFieldBinding::IsDateField(const String& FieldName) const { return FieldTypeIs(FieldName, IsDateFieldType); }
bool TMoxFieldBinding::IsTimeField(const String& FieldName) const { return FieldTypeIs(FieldName, IsTimeFieldType); }

bool TMoxFieldBinding::IsDateTimeField(const String& FieldName) const
{
    return FieldTypeIs(FieldName, IsDateTimeFieldType);
}

}  // namespace moxlyr
