// The data link that binds one control to one field, as every data-aware
// control of the VCL uses it.
#pragma once

#include "vcl/controls/Controls.h"
#include "vcl/data/DB.h"

namespace vcl {

// Binds a control to the field named FieldName of its data source's
// dataset. It tracks whether the control's text was modified since the field
// was last shown, and tells the control through four events when to show the
// field (OnDataChange), when editing starts or stops (OnEditingChange), when
// to write its text (OnUpdateData), and when the link turns active or
// inactive (OnActiveChange).
class TFieldDataLink : public TDataLink {
public:
    TFieldDataLink() = default;

    // Used as the prefix of the "field not found" error, and focused by
    // FocusControl.
    TComponent* GetControl() const { return FControl; }
    void SetControl(TComponent* Value) { FControl = Value; }
    TField* GetField() const { return FField; }
    const String& GetFieldName() const { return FFieldName; }
    // Re-binds when the name changes.
    void SetFieldName(const String& Value);
    // Not read-only, bound to a field, and the field can be modified.
    bool GetCanModify() const;
    // The link's own editing flag: the dataset edits and CanModify holds.
    bool GetEditing() const { return FEditing; }
    // Whether the control's text changed since the field was last shown.
    bool GetModified() const { return FModified; }
    const TNotifyEvent& GetOnDataChange() const { return FOnDataChange; }
    void SetOnDataChange(const TNotifyEvent& Value) { FOnDataChange = Value; }
    const TNotifyEvent& GetOnEditingChange() const { return FOnEditingChange; }
    void SetOnEditingChange(const TNotifyEvent& Value) { FOnEditingChange = Value; }
    const TNotifyEvent& GetOnUpdateData() const { return FOnUpdateData; }
    void SetOnUpdateData(const TNotifyEvent& Value) { FOnUpdateData = Value; }
    const TNotifyEvent& GetOnActiveChange() const { return FOnActiveChange; }
    void SetOnActiveChange(const TNotifyEvent& Value) { FOnActiveChange = Value; }

    // Puts the dataset into edit mode when the link can modify the field
    // (and the source's AutoEdit allows it); returns Editing.
    bool Edit();
    // Marks the control's text as changed; nothing else happens.
    void Modified() { FModified = true; }
    // Shows the field's value again and forgets the change.
    void Reset() { RecordChanged(nullptr); }

protected:
    ~TFieldDataLink() override = default;

    void ActiveChanged() override;
    void EditingChanged() override;
    void FocusControl(TFieldRef Field) override;
    void LayoutChanged() override;
    void RecordChanged(TField* Field) override;
    void UpdateData() override;

private:
    void SetEditing(bool Value);
    void SetField(TField* Value);
    void UpdateField();

    TComponent* FControl = nullptr;
    TField* FField = nullptr;
    String FFieldName;
    bool FEditing = false;
    bool FModified = false;
    TNotifyEvent FOnDataChange;
    TNotifyEvent FOnEditingChange;
    TNotifyEvent FOnUpdateData;
    TNotifyEvent FOnActiveChange;
};

// The field named FieldName of DataSet; raises "Field 'X' not found" with
// the control's name as the prefix.
TField* GetFieldProperty(TDataSet* DataSet, TComponent* Control, const String& FieldName);

// Whether a field's alignment may be mirrored for right-to-left reading:
// text, boolean and blob fields yes, numbers and dates keep theirs; with no
// field, anything but centred.
bool OkToChangeFieldAlignment(const TField* AField, TAlignment Alignment);
// Whether a data-aware control shows its field right-to-left: in a
// Middle-East locale, for a field whose alignment may be mirrored.
bool DBUseRightToLeftAlignment(const TControl* AControl, const TField* AField);

// A hidden native window of a given class (an "EDIT") that a data-aware
// control paints its copies for a grid with: made on demand as a child of
// the owner, the size of the owner's client area and in its font, and
// destroyed with the paint control or when the owner's size or font changes
// (DestroyHandle), so that the next copy is made afresh.
class TPaintControl {
public:
    TPaintControl(TWinControl* AOwner, const String& ClassName);
    ~TPaintControl();
    TPaintControl(const TPaintControl&) = delete;
    TPaintControl& operator=(const TPaintControl&) = delete;

    HWND GetHandle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void DestroyHandle();

private:
    TWinControl* FOwner;
    String FClassName;
    HWND FHandle = nullptr;
};

}  // namespace vcl
