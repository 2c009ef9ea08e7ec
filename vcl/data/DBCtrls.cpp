#include "vcl/data/DBCtrls.h"

namespace vcl {

TField* GetFieldProperty(TDataSet* DataSet, TComponent* Control, const String& FieldName)
{
    TField* field = DataSet->FindField(FieldName);
    if (!field)
        DatabaseErrorFmt(SFieldNotFound, {FieldName}, Control);
    return field;
}

bool OkToChangeFieldAlignment(const TField* AField, TAlignment Alignment)
{
    if (!AField)
        return Alignment != taCenter;
    return !FieldTypeHas(AField->GetDataType(), fttFixedAlignment);
}

bool DBUseRightToLeftAlignment(const TControl* /*AControl*/, const TField* AField)
{
    // The VCL also asks for the control's BiDiMode. The platform's controls
    // have none: they read right to left exactly when the locale is a
    // Middle-East one.
    const TAlignment alignment = AField ? AField->GetAlignment() : taLeftJustify;
    return SysLocale.MiddleEast && OkToChangeFieldAlignment(AField, alignment);
}

void TFieldDataLink::SetFieldName(const String& Value)
{
    if (FFieldName == Value)
        return;
    FFieldName = Value;
    UpdateField();
}

bool TFieldDataLink::GetCanModify() const { return !GetReadOnly() && FField && FField->GetCanModify(); }

bool TFieldDataLink::Edit()
{
    if (GetCanModify())
        TDataLink::Edit();
    return FEditing;
}

void TFieldDataLink::SetEditing(bool Value)
{
    if (FEditing == Value)
        return;
    FEditing = Value;
    FModified = false;
    if (FOnEditingChange)
        FOnEditingChange(this);
}

void TFieldDataLink::SetField(TField* Value)
{
    if (FField == Value)
        return;
    FField = Value;
    EditingChanged();
    RecordChanged(nullptr);
}

void TFieldDataLink::UpdateField()
{
    if (GetActive() && !FFieldName.empty()) {
        // The stored field is dropped without notice first, so that every
        // re-bind (even to the same field object) notifies exactly once.
        FField = nullptr;
        if (FControl)
            SetField(GetFieldProperty(GetDataSource()->GetDataSet(), FControl, FFieldName));
        else
            SetField(GetDataSource()->GetDataSet()->FieldByName(FFieldName));
    } else {
        SetField(nullptr);
    }
}

void TFieldDataLink::ActiveChanged()
{
    UpdateField();
    if (FOnActiveChange)
        FOnActiveChange(this);
}

void TFieldDataLink::EditingChanged() { SetEditing(TDataLink::GetEditing() && GetCanModify()); }

void TFieldDataLink::FocusControl(TFieldRef Field)
{
    // The first link that can focus its control takes the request; the
    // cleared reference tells the later links there is nothing to do.
    if (!Field || !*Field || *Field != FField)
        return;
    auto* control = dynamic_cast<TWinControl*>(FControl);
    if (control && control->CanFocus()) {
        *Field = nullptr;
        control->SetFocus();
    }
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* Field)
{
    if (Field && Field != FField)
        return;
    if (FOnDataChange)
        FOnDataChange(this);
    FModified = false;
}

void TFieldDataLink::UpdateData()
{
    if (!FModified)
        return;
    // When the control's handler raises, the flag stays set, so a retry
    // writes again.
    if (FField && FOnUpdateData)
        FOnUpdateData(this);
    FModified = false;
}

}  // namespace vcl
