// The data links of the data-aware controls: the one that binds a control to
// one field, and the lookup controls that choose a key from the records of
// a second dataset.
#pragma once

#include "vcl/controls/Controls.h"
#include "vcl/data/DB.h"

#include <vector>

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

// ---------------------------------------------------------------- lookup controls

extern const String SCircularDataLink;

class TDBLookupControl;

// The data side of a lookup control: DataSource and DataField.
class TDataSourceLink : public TDataLink {
public:
    explicit TDataSourceLink(TDBLookupControl* Control) : FControl(Control) {}

protected:
    ~TDataSourceLink() override = default;
    void ActiveChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* Field) override;
    void FocusControl(TFieldRef Field) override;

private:
    TDBLookupControl* FControl;
};

// The list side of a lookup control: ListSource, KeyField and ListField.
class TListSourceLink : public TDataLink {
public:
    explicit TListSourceLink(TDBLookupControl* Control) : FControl(Control) {}

protected:
    ~TListSourceLink() override = default;
    void ActiveChanged() override;
    void LayoutChanged() override;
    void DataSetChanged() override;
    void DataSetScrolled(int32_t Distance) override;

private:
    TDBLookupControl* FControl;
};

enum TDropDownAlign { daLeft, daRight, daCenter };

// What the lookup controls share: the key field of the bound dataset
// (DataField, through DataSource) is chosen among the records of a list
// dataset (ListSource); KeyField names the list field that holds the key,
// ListField the fields shown (several, separated by ';'), ListFieldIndex the
// one shown in a closed combo and searched by typing. KeyValue is the key
// the control stands for. Lookup fields (fkLookup) are not supported: the
// platform's fields have no lookup definitions.
class TDBLookupControl : public TCustomControl {
public:
    using inherited = TCustomControl;

    static constexpr int32_t DefaultListFieldIndex = 0;
    static constexpr TShortCut DefaultNullValueKey = 0;
    static constexpr bool DefaultReadOnly = false;
    // Search keys further apart than this start a new search text, which
    // holds at most MaxSearchLength characters.
    static constexpr DWORD SearchTimeout = 2000;
    static constexpr size_t MaxSearchLength = 32;

    explicit TDBLookupControl(TComponent* AOwner);
    static void RegisterProperties(TypInfo::ClassBuilder<TDBLookupControl>& c);

    // Published by the descendants.
    const String& GetDataField() const { return FDataFieldName; }
    void SetDataField(const String& Value);
    TDataSource* GetDataSource() const;
    void SetDataSource(TDataSource* Value);
    const String& GetKeyField() const { return FKeyFieldName; }
    void SetKeyField(const String& Value);
    const String& GetListField() const { return FListFieldName; }
    void SetListField(const String& Value);
    int32_t GetListFieldIndex() const { return FListFieldIndex; }
    void SetListFieldIndex(int32_t Value);
    TDataSource* GetListSource() const;
    void SetListSource(TDataSource* Value);
    // A key (with Shift, Ctrl, Alt as scShift, scCtrl, scAlt) that clears
    // the field; 0 for none.
    TShortCut GetNullValueKey() const { return FNullValueKey; }
    void SetNullValueKey(TShortCut Value) { FNullValueKey = Value; }
    bool GetReadOnly() const;
    void SetReadOnly(bool Value);

    // Public.
    TField* GetField() const { return FDataField; }
    const Variant& GetKeyValue() const { return FKeyValue; }
    // Changes only what the control shows; the field is not written.
    void SetKeyValue(const Variant& Value);

protected:
    ~TDBLookupControl() override;

    void Notification(TComponent* AComponent, TOperation Operation) override;
    void CMGetDataLink(TMessage& Message) override;
    void WMGetDlgCode(TMessage& Message) override;
    void WMSetFocus(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;

    // The list is usable: its dataset is open and KeyField names a field.
    bool GetListActive() const { return FListActive; }
    // A choice can be made: the list is active, the control is not
    // read-only, and it is unbound or its field can be modified.
    bool CanModify() const;
    // Moves the list's cursor to the record of KeyValue; false for no key
    // or no such record.
    bool LocateKey();
    // The user's choice: writes the key into the field (which comes back as
    // KeyValue), or without a field sets KeyValue; then OnClick.
    void SelectKeyValue(const Variant& Value);
    // Incremental search on the shown list field: each printable key
    // extends the search text and moves the list to the first record whose
    // field begins with it (case ignored), choosing that record.
    void ProcessSearchKey(char Key);
    // Clears the field when the key is the NullValueKey; true when it was.
    bool ProcessNullValueKey(Word Key, TShiftState Shift);
    virtual void KeyValueChanged() {}
    // Finds the key and list fields again (list opened, closed, re-bound).
    virtual void UpdateListFields();
    // The list dataset's records changed (not a scroll).
    virtual void ListLinkDataChanged() {}

    TDataSourceLink* FDataLink;
    TListSourceLink* FListLink;
    TField* FDataField = nullptr;
    TField* FMasterField = nullptr;
    TField* FKeyField = nullptr;
    TField* FListField = nullptr;  // the one shown and searched
    std::vector<TField*> FListFields;
    Variant FKeyValue;
    String FSearchText;
    bool FHasFocus = false;
    bool FLockPosition = false;

private:
    friend class TDataSourceLink;
    friend class TListSourceLink;

    void DataLinkActiveChanged();
    void DataLinkRecordChanged(TField* Field);
    void ListLinkActiveChanged();
    void ListLinkMoved();
    void CheckNotCircular() const;
    // Moves the list to the first record whose shown field begins with Text.
    bool LocateSearchText(const String& Text);

    String FDataFieldName;
    String FKeyFieldName;
    String FListFieldName;
    int32_t FListFieldIndex = DefaultListFieldIndex;
    TShortCut FNullValueKey = DefaultNullValueKey;
    bool FListActive = false;
    DWORD FSearchTick = 0;
    // The list still stands on the record found for SearchText: nothing but
    // this control's own search moved it since.
    bool FSearchAnchored = false;
    bool FSearching = false;
};

// The list a lookup combo box drops down: RowCount rows of the list
// dataset around the current record, the one of KeyValue highlighted. It
// shows as a top-level pop-up owned by the combo's form, without taking the
// focus; the combo hands it its keys and mouse.
class TPopupDataList : public TDBLookupControl {
public:
    using inherited = TDBLookupControl;
    static constexpr int32_t DefaultRowCount = 7;

    explicit TPopupDataList(TComponent* AOwner);

    int32_t GetRowCount() const { return FRowCount; }
    void SetRowCount(int32_t Value);
    // How many list records the rows show (fewer than RowCount at the end of
    // a short list).
    int32_t GetRecordCount() const;
    int32_t RowHeight() const;
    // The row under a client point's Y; -1 outside the shown records.
    int32_t RowAt(int32_t Y) const;
    // The user's choice of the row's record: the list moves there and its
    // key becomes KeyValue.
    void SelectRow(int32_t Row);
    // The keys of the open list, as the combo passes them on.
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;

protected:
    ~TPopupDataList() override = default;
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void KeyValueChanged() override;
    void ListLinkDataChanged() override;
    void UpdateListFields() override;

private:
    // Takes the key of the list's current record as the choice, without
    // moving the list.
    void SelectCurrent();

    int32_t FRowCount = DefaultRowCount;
};

// A closed box showing the list field of the record of KeyValue, with a
// button that drops the list down. A choice (a pick in the list, Up/Down,
// typing) writes the key into DataField at once.
class TDBLookupComboBox : public TDBLookupControl {
public:
    using inherited = TDBLookupControl;

    static constexpr TDropDownAlign DefaultDropDownAlign = daLeft;
    static constexpr int32_t DefaultDropDownRows = 7;
    static constexpr int32_t DefaultDropDownWidth = 0;
    static constexpr int32_t DefaultWidth = 145;

    explicit TDBLookupComboBox(TComponent* AOwner);
    static void RegisterProperties(TypInfo::ClassBuilder<TDBLookupComboBox>& c);

    TDropDownAlign GetDropDownAlign() const { return FDropDownAlign; }
    void SetDropDownAlign(TDropDownAlign Value) { FDropDownAlign = Value; }
    int32_t GetDropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int32_t Value);
    // 0: as wide as the combo.
    int32_t GetDropDownWidth() const { return FDropDownWidth; }
    void SetDropDownWidth(int32_t Value) { FDropDownWidth = Value; }
    const TNotifyEvent& GetOnDropDown() const { return FOnDropDown; }
    void SetOnDropDown(const TNotifyEvent& Value) { FOnDropDown = Value; }
    const TNotifyEvent& GetOnCloseUp() const { return FOnCloseUp; }
    void SetOnCloseUp(const TNotifyEvent& Value) { FOnCloseUp = Value; }

    // Public.
    bool GetListVisible() const { return FListVisible; }
    // What the box shows: the list field of KeyValue's record. The control's
    // window text reads the same.
    const String& GetText() const { return FText; }
    virtual void DropDown();
    // Accept: the list's choice is written (when the control can modify).
    virtual void CloseUp(bool Accept);

protected:
    ~TDBLookupComboBox() override = default;

    void WndProc(TMessage& Message) override;
    void CreateParams(TCreateParams& Params) override;
    void Paint() override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void CMFontChanged(TMessage& Message) override;
    void CMWantSpecialKey(TMessage& Message) override;
    void WMKillFocus(TMessage& Message) override;
    void KeyValueChanged() override;
    void UpdateListFields() override;
    void ListLinkDataChanged() override;

private:
    void AdjustHeight();
    // The drop-down list's row under a point of this control; -1 outside it.
    int32_t DropListRowAt(int32_t X, int32_t Y) const;
    bool OnButton(int32_t X, int32_t Y);
    void ShowText();

    TPopupDataList* FDataList;
    TDropDownAlign FDropDownAlign = DefaultDropDownAlign;
    int32_t FDropDownRows = DefaultDropDownRows;
    int32_t FDropDownWidth = DefaultDropDownWidth;
    int32_t FButtonWidth;
    String FText;
    TAlignment FAlignment = taLeftJustify;
    bool FListVisible = false;
    bool FPressed = false;
    bool FTracking = false;
    TNotifyEvent FOnDropDown;
    TNotifyEvent FOnCloseUp;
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
