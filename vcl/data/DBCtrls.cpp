#include "vcl/data/DBCtrls.h"

#include "vcl/controls/Graphics.h"
#include "vcl/win32/NativeControls.h"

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

// ---------------------------------------------------------------- TPaintControl

TPaintControl::TPaintControl(TWinControl* AOwner, const String& ClassName) : FOwner(AOwner), FClassName(ClassName) {}

TPaintControl::~TPaintControl() { DestroyHandle(); }

HWND TPaintControl::GetHandle()
{
    if (FHandle && !IsWindow(FHandle))
        FHandle = nullptr;
    if (!FHandle) {
        RegisterNativeClasses();
        // Not visible: it only ever paints into the DC it is given.
        FHandle = CreateWindowEx(0, FClassName.c_str(), "", WS_CHILD | ES_MULTILINE, 0, 0, FOwner->GetClientWidth(),
                                 FOwner->GetClientHeight(), FOwner->GetHandle(), 0);
        if (!FHandle)
            throw EOutOfResources("Cannot create the window of class \"" + FClassName + "\"");
        SendMessage(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FOwner->GetFont()->GetHandle()), 0);
    }
    return FHandle;
}

void TPaintControl::DestroyHandle()
{
    if (FHandle && IsWindow(FHandle))
        DestroyWindow(FHandle);
    FHandle = nullptr;
}

}  // namespace vcl
