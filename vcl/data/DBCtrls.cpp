#include "vcl/data/DBCtrls.h"

#include "vcl/controls/Forms.h"
#include "vcl/controls/Graphics.h"
#include "vcl/win32/NativeControls.h"

#include <algorithm>

namespace vcl {

const String SCircularDataLink = "Circular datalinks are not allowed";

namespace {

[[maybe_unused]] const auto& kDropDownAlign =
    TypInfo::RegisterEnum<TDropDownAlign>("TDropDownAlign", {"daLeft", "daRight", "daCenter"});

// The Menus unit's ShortCut: the key with the modifier bits.
TShortCut ShortCutOf(Word Key, TShiftState Shift)
{
    TShortCut result = Key & 0xFF;
    if (Shift.Contains(ssShift))
        result |= scShift;
    if (Shift.Contains(ssCtrl))
        result |= scCtrl;
    if (Shift.Contains(ssAlt))
        result |= scAlt;
    return result;
}

bool IsTextField(const TField* Field)
{
    return Field->GetDataType() == ftString || Field->GetDataType() == ftWideString;
}

}  // namespace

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
    const LifetimeWatch alive = Watch();
    if (GetCanModify())
        TDataLink::Edit();
    return alive && FEditing;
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
    const LifetimeWatch alive = Watch();
    EditingChanged();
    if (alive)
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
    // Only a handler can free the link, so only then is it watched (a
    // watch costs two atomic counts, on every record of a walk).
    if (!FOnDataChange) {
        FModified = false;
        return;
    }
    const LifetimeWatch alive = Watch();
    FOnDataChange(this);
    if (alive)
        FModified = false;
}

void TFieldDataLink::UpdateData()
{
    if (!FModified)
        return;
    // When the control's handler raises, the flag stays set, so a retry
    // writes again.
    const LifetimeWatch alive = Watch();
    if (FField && FOnUpdateData)
        FOnUpdateData(this);
    if (alive)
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

// ================================================================ lookup controls

void TDataSourceLink::ActiveChanged() { FControl->DataLinkActiveChanged(); }

void TDataSourceLink::LayoutChanged() { FControl->DataLinkActiveChanged(); }

void TDataSourceLink::RecordChanged(TField* Field) { FControl->DataLinkRecordChanged(Field); }

void TDataSourceLink::FocusControl(TFieldRef Field)
{
    if (!Field || !*Field || *Field != FControl->GetField() || !FControl->CanFocus())
        return;
    *Field = nullptr;
    FControl->SetFocus();
}

void TListSourceLink::ActiveChanged() { FControl->ListLinkActiveChanged(); }

void TListSourceLink::LayoutChanged() { FControl->ListLinkActiveChanged(); }

void TListSourceLink::DataSetChanged()
{
    FControl->ListLinkMoved();
    FControl->ListLinkDataChanged();
}

void TListSourceLink::DataSetScrolled(int32_t)
{
    FControl->ListLinkMoved();
    FControl->ListLinkDataChanged();
}

// ---------------------------------------------------------------- TDBLookupControl

TDBLookupControl::TDBLookupControl(TComponent* AOwner)
    : TCustomControl(AOwner)
{
    // The VCL's lookup controls replace the style: no click on a mere press
    // and release (OnClick means a choice), no mouse capture of the VCL's
    // own (the combo holds it while its list is open), no caption.
    SetControlStyle(TControlStyle{csOpaque});
    SetBounds(GetLeft(), GetTop(), 121, 97);
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    FDataLink = new TDataSourceLink(this);
    FListLink = new TListSourceLink(this);
    FKeyValue = Variant();
}

TDBLookupControl::~TDBLookupControl()
{
    FDataLink->Free();
    FListLink->Free();
}

void TDBLookupControl::RegisterProperties(TypInfo::ClassBuilder<TDBLookupControl>&) {}

TDataSource* TDBLookupControl::GetDataSource() const { return FDataLink->GetDataSource(); }

void TDBLookupControl::SetDataSource(TDataSource* Value)
{
    if (!(FDataLink->GetDataSourceFixed() && GetComponentState().Contains(csLoading)))
        FDataLink->SetDataSource(Value);
    if (Value)
        Value->FreeNotification(this);
}

TDataSource* TDBLookupControl::GetListSource() const { return FListLink->GetDataSource(); }

void TDBLookupControl::SetListSource(TDataSource* Value)
{
    FListLink->SetDataSource(Value);
    if (Value)
        Value->FreeNotification(this);
}

void TDBLookupControl::SetDataField(const String& Value)
{
    if (FDataFieldName == Value)
        return;
    FDataFieldName = Value;
    DataLinkActiveChanged();
}

void TDBLookupControl::SetKeyField(const String& Value)
{
    if (FKeyFieldName == Value)
        return;
    FKeyFieldName = Value;
    ListLinkActiveChanged();
}

void TDBLookupControl::SetListField(const String& Value)
{
    if (FListFieldName == Value)
        return;
    FListFieldName = Value;
    ListLinkActiveChanged();
}

void TDBLookupControl::SetListFieldIndex(int32_t Value)
{
    if (FListFieldIndex == Value)
        return;
    FListFieldIndex = Value;
    ListLinkActiveChanged();
}

bool TDBLookupControl::GetReadOnly() const { return FDataLink->GetReadOnly(); }

void TDBLookupControl::SetReadOnly(bool Value) { FDataLink->SetReadOnly(Value); }

void TDBLookupControl::SetKeyValue(const Variant& Value)
{
    if (FKeyValue == Value && FKeyValue.IsEmpty() == Value.IsEmpty())
        return;
    FKeyValue = Value;
    KeyValueChanged();
}

void TDBLookupControl::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    if (AComponent == GetDataSource())
        SetDataSource(nullptr);
    if (AComponent == GetListSource())
        SetListSource(nullptr);
}

void TDBLookupControl::CMGetDataLink(TMessage& Message) { Message.Result = reinterpret_cast<LRESULT>(FDataLink); }

void TDBLookupControl::WMGetDlgCode(TMessage& Message) { Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; }

void TDBLookupControl::WMSetFocus(TMessage& Message)
{
    FHasFocus = true;
    inherited::WMSetFocus(Message);
    Invalidate();
}

void TDBLookupControl::WMKillFocus(TMessage& Message)
{
    FHasFocus = false;
    inherited::WMKillFocus(Message);
    Invalidate();
}

void TDBLookupControl::CheckNotCircular() const
{
    TDataSource* source = GetDataSource();
    if (FListLink->GetActive() && source && source->GetDataSet() == FListLink->GetDataSet())
        DatabaseError(SCircularDataLink, this);
}

void TDBLookupControl::DataLinkActiveChanged()
{
    FDataField = nullptr;
    FMasterField = nullptr;
    if (FDataLink->GetActive() && !FDataFieldName.empty()) {
        CheckNotCircular();
        FDataField = GetFieldProperty(FDataLink->GetDataSet(), this, FDataFieldName);
        FMasterField = FDataField;
    }
    DataLinkRecordChanged(nullptr);
}

void TDBLookupControl::DataLinkRecordChanged(TField* Field)
{
    if (Field && Field != FMasterField)
        return;
    SetKeyValue(FMasterField ? FMasterField->GetAsVariant() : Variant::Null());
}

void TDBLookupControl::ListLinkActiveChanged() { UpdateListFields(); }

void TDBLookupControl::ListLinkMoved()
{
    if (!FSearching)
        FSearchAnchored = false;
}

void TDBLookupControl::UpdateListFields()
{
    FListActive = false;
    FKeyField = nullptr;
    FListField = nullptr;
    FListFields.clear();
    // Another list (or none) starts a new search.
    FSearchText.clear();
    FSearchAnchored = false;
    if (!FListLink->GetActive() || FKeyFieldName.empty())
        return;
    CheckNotCircular();
    TDataSet* list = FListLink->GetDataSet();
    FKeyField = GetFieldProperty(list, this, FKeyFieldName);
    try {
        list->GetFieldList(FListFields, FListFieldName);
    } catch (const EDatabaseError&) {
        DatabaseErrorFmt(SFieldNotFound, {FListFieldName}, this);
    }
    if (FListFields.empty())
        FListFields.push_back(FKeyField);
    const bool valid = FListFieldIndex >= 0 && FListFieldIndex < static_cast<int32_t>(FListFields.size());
    FListField = FListFields[valid ? static_cast<size_t>(FListFieldIndex) : 0];
    FListActive = true;
}

bool TDBLookupControl::CanModify() const
{
    return FListActive && !GetReadOnly() && (!GetDataSource() || (FMasterField && FMasterField->GetCanModify()));
}

bool TDBLookupControl::LocateKey()
{
    if (VarIsClear(FKeyValue) || !FListActive)
        return false;
    TDataSet* list = FListLink->GetDataSet();
    const Variant key = FKeyValue;
    try {
        // A key names one list record: when the list stands on it already
        // (after a choice, or because it follows the bound record) there
        // is nothing to search.
        bool found = !list->IsEmpty() && FKeyField->GetAsVariant() == key;
        if (!found)
            found = list->Locate(FKeyFieldName, key);
        FKeyValue = key;
        return found;
    } catch (const Exception&) {
        // As the VCL's: a key that cannot be looked up shows nothing.
        FKeyValue = key;
        return false;
    }
}

void TDBLookupControl::SelectKeyValue(const Variant& Value)
{
    if (FMasterField) {
        if (FDataLink->Edit())
            FMasterField->SetAsVariant(Value);
    } else {
        SetKeyValue(Value);
    }
    Repaint();
    Click();
}

bool TDBLookupControl::LocateSearchText(const String& Text)
{
    TDataSet* list = FListLink->GetDataSet();
    const bool narrows = FSearchAnchored && !FSearchText.empty() && Text.compare(0, FSearchText.size(), FSearchText) == 0;
    const ScopedValue searching(FSearching, true, LifetimeWatch(this));
    const String field = FListField->GetFieldName();
    const bool found = narrows ? list->LocateFromCurrent(field, Text, {loCaseInsensitive, loPartialKey})
                               : list->Locate(field, Text, {loCaseInsensitive, loPartialKey});
    // A failed search leaves the list where the last one found it.
    if (found)
        FSearchAnchored = true;
    return found;
}

void TDBLookupControl::ProcessSearchKey(char Key)
{
    if (!FListField || !IsTextField(FListField))
        return;
    if (Key == '\b' || Key == '\x1b') {
        FSearchText.clear();
        return;
    }
    if (static_cast<unsigned char>(Key) < 32 || !CanModify())
        return;
    const DWORD now = GetTickCount();
    if (now - FSearchTick > SearchTimeout)
        FSearchText.clear();
    FSearchTick = now;
    if (FSearchText.size() >= MaxSearchLength)
        return;
    const String candidate = FSearchText + Key;
    if (!LocateSearchText(candidate))
        return;
    FSearchText = candidate;
    SelectKeyValue(FKeyField->GetAsVariant());
}

bool TDBLookupControl::ProcessNullValueKey(Word Key, TShiftState Shift)
{
    if (FNullValueKey == 0 || ShortCutOf(Key, Shift) != FNullValueKey)
        return false;
    if (CanModify()) {
        if (!FMasterField)
            SetKeyValue(Variant::Null());
        else if (FDataLink->Edit())
            FMasterField->Clear();
    }
    return true;
}

// ---------------------------------------------------------------- TPopupDataList

TPopupDataList::TPopupDataList(TComponent* AOwner)
    : TDBLookupControl(AOwner)
{
    SetVisible(false);
    SetTabStop(false);
    FListLink->SetBufferCount(FRowCount);
}

void TPopupDataList::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    // A top-level pop-up that never takes the activation or the focus.
    Params.Style = WS_POPUP | WS_BORDER | WS_CLIPSIBLINGS;
    Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
}

int32_t TPopupDataList::RowHeight() const { return FontLineHeight(GetFont()); }

void TPopupDataList::SetRowCount(int32_t Value)
{
    FRowCount = std::max(Value, 1);
    FListLink->SetBufferCount(FRowCount);
    SetHeight(FRowCount * RowHeight() + 2 * GetSystemMetrics(SM_CYBORDER));
}

int32_t TPopupDataList::GetRecordCount() const { return FListLink->GetRecordCount(); }

int32_t TPopupDataList::RowAt(int32_t Y) const
{
    if (Y < 0)
        return -1;
    const int32_t row = Y / RowHeight();
    return row < GetRecordCount() ? row : -1;
}

void TPopupDataList::SelectCurrent()
{
    const ScopedValue lock(FLockPosition, true, LifetimeWatch(this));
    SelectKeyValue(FKeyField->GetAsVariant());
}

void TPopupDataList::SelectRow(int32_t Row)
{
    if (!CanModify() || Row < 0 || Row >= GetRecordCount())
        return;
    FListLink->GetDataSet()->MoveBy(Row - FListLink->GetActiveRecord());
    SelectCurrent();
}

void TPopupDataList::KeyDown(Word& Key, TShiftState Shift)
{
    if (CanModify()) {
        TDataSet* list = FListLink->GetDataSet();
        bool moved = true;
        switch (Key) {
        case VK_UP:
        case VK_LEFT:
        case VK_DOWN:
        case VK_RIGHT:
        case VK_PRIOR:
        case VK_NEXT: {
            const int32_t page = FRowCount - 1;
            const int32_t delta = Key == VK_UP || Key == VK_LEFT ? -1
                                  : Key == VK_DOWN || Key == VK_RIGHT ? 1
                                  : Key == VK_PRIOR ? -page : page;
            // From the chosen record; with none, the list starts at the top.
            if (!LocateKey())
                list->First();
            else
                list->MoveBy(delta);
            break;
        }
        case VK_HOME: list->First(); break;
        case VK_END: list->Last(); break;
        default: moved = false; break;
        }
        if (moved) {
            FSearchText.clear();
            SelectCurrent();
            Key = 0;
        }
    }
    inherited::KeyDown(Key, Shift);
}

void TPopupDataList::KeyPress(char& Key)
{
    inherited::KeyPress(Key);
    ProcessSearchKey(Key);
}

void TPopupDataList::KeyValueChanged()
{
    // A key set from outside (the combo dropping down) shows its record.
    if (GetListActive() && !FLockPosition && !LocateKey())
        FListLink->GetDataSet()->First();
    Invalidate();
}

void TPopupDataList::ListLinkDataChanged() { Invalidate(); }

void TPopupDataList::UpdateListFields()
{
    inherited::UpdateListFields();
    Invalidate();
}

void TPopupDataList::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    const TRect client = GetClientRect();
    const int32_t height = RowHeight();
    const int32_t records = GetListActive() ? GetRecordCount() : 0;
    const int32_t digit = canvas->TextWidth("0");
    // Reading the rows moves the link's active record; it goes back to the
    // current one whatever the field texts do.
    struct Restore {
        TDataLink* Link;
        int32_t Record;
        ~Restore() { Link->SetActiveRecord(Record); }
    } restore{FListLink, FListLink->GetActiveRecord()};
    for (int32_t row = 0; row < FRowCount; ++row) {
        const TRect line{client.Left, row * height, client.Right, (row + 1) * height};
        canvas->GetFont()->SetColor(GetFont()->GetColor());
        canvas->GetBrush()->SetColor(GetColor());
        if (row >= records) {
            canvas->FillRect(line);
            continue;
        }
        FListLink->SetActiveRecord(row);
        if (!VarIsClear(FKeyValue) && FKeyField->GetAsVariant() == FKeyValue) {
            canvas->GetFont()->SetColor(clHighlightText);
            canvas->GetBrush()->SetColor(clHighlight);
        }
        // One column per list field; the last takes the rest of the row.
        int32_t left = line.Left;
        for (size_t i = 0; i < FListFields.size() && left < line.Right; ++i) {
            TField* field = FListFields[i];
            const bool last = i + 1 == FListFields.size();
            const int32_t right = last ? line.Right : std::min(line.Right, left + field->GetDisplayWidth() * digit + 4);
            const String text = field->GetDisplayText();
            int32_t x = left + 2;
            if (field->GetAlignment() == taRightJustify)
                x = right - canvas->TextWidth(text) - 3;
            else if (field->GetAlignment() == taCenter)
                x = left + (right - left - canvas->TextWidth(text)) / 2;
            canvas->TextRect(TRect{left, line.Top, right, line.Bottom}, x, line.Top, text);
            if (last)
                break;
            canvas->MoveTo(right, line.Top);
            canvas->LineTo(right, line.Bottom);
            left = right + 1;
        }
    }
}

// ---------------------------------------------------------------- TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(TComponent* AOwner)
    : TDBLookupControl(AOwner)
{
    TControlStyle style = GetControlStyle();
    SetControlStyle(style.Include(csReplicatable));
    FButtonWidth = GetSystemMetrics(SM_CXVSCROLL);
    SetWidth(DefaultWidth);
    AdjustHeight();
    FDataList = new TPopupDataList(this);
}

void TDBLookupComboBox::RegisterProperties(TypInfo::ClassBuilder<TDBLookupComboBox>& c)
{
    using T = TDBLookupComboBox;
    c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    c.Property("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode).Stored(&T::IsBiDiModeStored);
    c.Property("Color", &T::GetColor, &T::SetColor, clWindow).Stored(&T::IsColorStored);
    c.Property("Constraints", &T::GetConstraints, &T::SetConstraints);
    c.Property("Ctl3D", &T::GetCtl3D, &T::SetCtl3D).Stored(&T::IsCtl3DStored);
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    c.Property("DragCursor", &T::GetDragCursor, &T::SetDragCursor, crDrag).TypeName("TCursor");
    c.Property("DragKind", &T::GetDragKind, &T::SetDragKind, dkDrag);
    c.Property("DragMode", &T::GetDragMode, &T::SetDragMode, dmManual);
    c.Property("DropDownAlign", &T::GetDropDownAlign, &T::SetDropDownAlign, DefaultDropDownAlign);
    c.Property("DropDownRows", &T::GetDropDownRows, &T::SetDropDownRows, DefaultDropDownRows);
    c.Property("DropDownWidth", &T::GetDropDownWidth, &T::SetDropDownWidth, DefaultDropDownWidth);
    c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&T::IsFontStored);
    c.Property("ImeMode", &T::GetImeMode, &T::SetImeMode, imDontCare);
    c.Property("ImeName", &T::GetImeName, &T::SetImeName).TypeName("TImeName");
    c.Property("KeyField", &T::GetKeyField, &T::SetKeyField);
    c.Property("ListField", &T::GetListField, &T::SetListField);
    c.Property("ListFieldIndex", &T::GetListFieldIndex, &T::SetListFieldIndex, DefaultListFieldIndex);
    c.Property("ListSource", &T::GetListSource, &T::SetListSource);
    c.Property("NullValueKey", &T::GetNullValueKey, &T::SetNullValueKey, DefaultNullValueKey).TypeName("TShortCut");
    c.Property("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode, true);
    c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, false);
    c.Property("ParentCtl3D", &T::GetParentCtl3D, &T::SetParentCtl3D, true);
    c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    c.Property("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint, true);
    c.Property("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, DefaultReadOnly);
    c.Property("ShowHint", &T::GetShowHint, &T::SetShowHint).Stored(&T::IsShowHintStored);
    c.Property("TabOrder", &T::GetTabOrder, &T::SetTabOrder);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, true);
    c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    c.Property("OnCloseUp", &T::GetOnCloseUp, &T::SetOnCloseUp);
    c.Property("OnContextPopup", &T::GetOnContextPopup, &T::SetOnContextPopup).TypeName("TContextPopupEvent");
    c.Property("OnDragDrop", &T::GetOnDragDrop, &T::SetOnDragDrop).TypeName("TDragDropEvent");
    c.Property("OnDragOver", &T::GetOnDragOver, &T::SetOnDragOver).TypeName("TDragOverEvent");
    c.Property("OnDropDown", &T::GetOnDropDown, &T::SetOnDropDown);
    c.Property("OnEndDrag", &T::GetOnEndDrag, &T::SetOnEndDrag).TypeName("TEndDragEvent");
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnKeyDown", &T::GetOnKeyDown, &T::SetOnKeyDown).TypeName("TKeyEvent");
    c.Property("OnKeyPress", &T::GetOnKeyPress, &T::SetOnKeyPress).TypeName("TKeyPressEvent");
    c.Property("OnKeyUp", &T::GetOnKeyUp, &T::SetOnKeyUp).TypeName("TKeyEvent");
    c.Property("OnMouseDown", &T::GetOnMouseDown, &T::SetOnMouseDown).TypeName("TMouseEvent");
    c.Property("OnMouseMove", &T::GetOnMouseMove, &T::SetOnMouseMove).TypeName("TMouseMoveEvent");
    c.Property("OnMouseUp", &T::GetOnMouseUp, &T::SetOnMouseUp).TypeName("TMouseEvent");
    c.Property("OnStartDrag", &T::GetOnStartDrag, &T::SetOnStartDrag).TypeName("TStartDragEvent");
}

void TDBLookupComboBox::SetDropDownRows(int32_t Value) { FDropDownRows = std::max(Value, 1); }

void TDBLookupComboBox::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    if (GetCtl3D())
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    else
        Params.Style |= WS_BORDER;
}

void TDBLookupComboBox::AdjustHeight()
{
    // As high as an edit in the same font: a text line and the 3-D border.
    SetHeight(FontLineHeight(GetFont()) + 8 * GetSystemMetrics(SM_CYBORDER));
}

void TDBLookupComboBox::CMFontChanged(TMessage& Message)
{
    inherited::CMFontChanged(Message);
    AdjustHeight();
}

void TDBLookupComboBox::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        // The window's text is what the box shows.
        if (Message.Msg == WM_GETTEXTLENGTH) {
            Message.Result = static_cast<LRESULT>(FText.size());
        } else if (Message.WParam > 0 && Message.LParam) {
            const size_t n = std::min(FText.size(), static_cast<size_t>(Message.WParam) - 1);
            char* buffer = reinterpret_cast<char*>(Message.LParam);
            std::copy_n(FText.data(), n, buffer);
            buffer[n] = '\0';
            Message.Result = static_cast<LRESULT>(n);
        }
        return;
    case WM_CAPTURECHANGED:
        // The open list lives on the mouse capture: losing it closes it.
        if (FListVisible && reinterpret_cast<HWND>(Message.LParam) != GetHandle())
            CloseUp(false);
        break;
    case WM_CANCELMODE:
        CloseUp(false);
        break;
    default:
        break;
    }
    inherited::WndProc(Message);
}

void TDBLookupComboBox::KeyValueChanged() { ShowText(); }

void TDBLookupComboBox::UpdateListFields()
{
    inherited::UpdateListFields();
    ShowText();
}

void TDBLookupComboBox::ShowText()
{
    if (GetListActive() && LocateKey()) {
        FText = FListField->GetDisplayText();
        FAlignment = FListField->GetAlignment();
    } else {
        FText.clear();
        FAlignment = taLeftJustify;
    }
    Invalidate();
}

void TDBLookupComboBox::ListLinkDataChanged()
{
    // An edit of the shown list record shows at once; other changes of the
    // list wait for the next key, as the list must not be moved back here.
    if (!GetListActive() || FListLink->GetDataSet()->IsEmpty() || VarIsClear(FKeyValue)
        || !(FKeyField->GetAsVariant() == FKeyValue))
        return;
    const String text = FListField->GetDisplayText();
    if (text != FText) {
        FText = text;
        Invalidate();
    }
}

void TDBLookupComboBox::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    canvas->GetBrush()->SetColor(GetColor());
    const TRect client = GetClientRect();
    canvas->FillRect(client);
    const bool selected = FHasFocus && !FListVisible && !GetControlState().Contains(csPaintCopy);
    if (selected) {
        canvas->GetFont()->SetColor(clHighlightText);
        canvas->GetBrush()->SetColor(clHighlight);
    }
    const int32_t width = client.Width() - FButtonWidth;
    int32_t x = 2;
    if (FAlignment == taRightJustify)
        x = width - canvas->TextWidth(FText) - 3;
    else if (FAlignment == taCenter)
        x = (width - canvas->TextWidth(FText)) / 2;
    const TRect text{1, 1, width - 1, client.Height() - 1};
    canvas->TextRect(text, x, 2, FText);
    if (selected)
        canvas->DrawFocusRect(text);
    RECT button{width, 0, client.Width(), client.Height()};
    UINT flags = DFCS_SCROLLCOMBOBOX;
    if (!GetListActive() || !GetEnabled())
        flags |= DFCS_INACTIVE;
    else if (FPressed)
        flags |= DFCS_FLAT | DFCS_PUSHED;
    DrawFrameControl(canvas->GetHandle(), &button, DFC_SCROLL, flags);
}

void TDBLookupComboBox::DropDown()
{
    if (FListVisible || !GetListActive())
        return;
    if (FOnDropDown) {
        const LifetimeWatch alive(this);
        FOnDropDown(this);
        if (!alive || FListVisible || !GetListActive())
            return;
    }
    const HWND handle = GetHandle();
    FDataList->SetColor(GetColor());
    FDataList->SetFont(GetFont());
    FDataList->SetWidth(FDropDownWidth > 0 ? FDropDownWidth : GetWidth());
    FDataList->SetReadOnly(!CanModify());
    FDataList->SetRowCount(FDropDownRows);
    String listFields;
    for (TField* field : FListFields)
        listFields += field->GetFieldName() + ";";
    FDataList->SetKeyField(GetKeyField());
    FDataList->SetListField(listFields);
    FDataList->SetListFieldIndex(
        static_cast<int32_t>(std::find(FListFields.begin(), FListFields.end(), FListField) - FListFields.begin()));
    FDataList->SetListSource(FListLink->GetDataSource());
    FDataList->SetKeyValue(FKeyValue);
    // A short list shows only its records (its window holds fewer rows).
    const int32_t records = FDataList->GetRecordCount();
    if (records > 0 && records < FDropDownRows)
        FDataList->SetRowCount(records);
    // Below the box, or above it when the screen ends first; aligned to its
    // left or right edge or its centre.
    RECT box;
    GetWindowRect(handle, &box);
    int32_t x = box.Left;
    int32_t y = box.Bottom;
    if (y + FDataList->GetHeight() > Screen->GetHeight())
        y = box.Top - FDataList->GetHeight();
    if (FDropDownAlign == daRight)
        x -= FDataList->GetWidth() - box.Width();
    else if (FDropDownAlign == daCenter)
        x -= (FDataList->GetWidth() - box.Width()) / 2;
    // The pop-up hangs off this window (so its owner is the form); a new
    // window of this control needs a new pop-up window too.
    if (FDataList->GetParentWindow() != handle) {
        FDataList->SetParentWindow(nullptr);
        FDataList->SetParentWindow(handle);
    }
    FDataList->SetBounds(x, y, FDataList->GetWidth(), FDataList->GetHeight());
    FDataList->SetVisible(true);
    FListVisible = true;
    SetCapture(handle);
    Repaint();
}

void TDBLookupComboBox::CloseUp(bool Accept)
{
    if (!FListVisible)
        return;
    FListVisible = false;
    FTracking = false;
    FPressed = false;
    if (GetCapture() == GetHandle())
        ReleaseCapture();
    const Variant choice = FDataList->GetKeyValue();
    FDataList->SetVisible(false);
    FDataList->SetListSource(nullptr);
    Invalidate();
    FSearchText.clear();
    if (Accept && CanModify()) {
        const LifetimeWatch alive(this);
        SelectKeyValue(choice);
        if (!alive)
            return;
    }
    if (FOnCloseUp)
        FOnCloseUp(this);
}

int32_t TDBLookupComboBox::DropListRowAt(int32_t X, int32_t Y) const
{
    if (!FListVisible || !FDataList->HandleAllocated())
        return -1;
    POINT p{X, Y};
    vcl::ClientToScreen(const_cast<TDBLookupComboBox*>(this)->GetHandle(), &p);
    vcl::ScreenToClient(FDataList->GetHandle(), &p);
    RECT client;
    vcl::GetClientRect(FDataList->GetHandle(), &client);
    return PtInRect(&client, p) ? FDataList->RowAt(p.Y) : -1;
}

bool TDBLookupComboBox::OnButton(int32_t X, int32_t Y)
{
    const TRect client = GetClientRect();
    return X >= client.Width() - FButtonWidth && X < client.Width() && Y >= 0 && Y < client.Height();
}

void TDBLookupComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    const LifetimeWatch alive(this);
    if (Button == mbLeft) {
        if (FListVisible) {
            // The open list holds the mouse: a press on a row chooses it
            // (the release accepts), anywhere else closes the list.
            const int32_t row = DropListRowAt(X, Y);
            if (row >= 0) {
                FTracking = true;
                FDataList->SelectRow(row);
            } else {
                CloseUp(false);
            }
        } else {
            SetFocus();
            if (!alive || !FHasFocus)
                return;
            if (GetListActive()) {
                FPressed = OnButton(X, Y);
                DropDown();
            }
        }
        if (!alive)
            return;
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TDBLookupComboBox::MouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
    // Dragging from the box into the open list moves the choice along.
    if (FListVisible && Shift.Contains(ssLeft)) {
        const int32_t row = DropListRowAt(X, Y);
        if (row >= 0) {
            FTracking = true;
            FDataList->SelectRow(row);
        }
        const bool pressed = OnButton(X, Y) && !FTracking;
        if (pressed != FPressed) {
            FPressed = pressed;
            Invalidate();
        }
    }
    inherited::MouseMove(Shift, X, Y);
}

void TDBLookupComboBox::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    const LifetimeWatch alive(this);
    if (Button == mbLeft && FListVisible) {
        // A release on a row accepts it; one elsewhere after choosing in the
        // list cancels; the release of the press that opened the list only
        // lifts the button.
        if (DropListRowAt(X, Y) >= 0)
            CloseUp(true);
        else if (FTracking)
            CloseUp(false);
        if (!alive)
            return;
        if (FPressed) {
            FPressed = false;
            Invalidate();
        }
    }
    inherited::MouseUp(Button, Shift, X, Y);
}

void TDBLookupComboBox::KeyDown(Word& Key, TShiftState Shift)
{
    // A choice runs OnClick, which may free the combo.
    const LifetimeWatch alive(this);
    if (ProcessNullValueKey(Key, Shift)) {
        Key = 0;
    } else if (GetListActive() && (Key == VK_UP || Key == VK_DOWN)) {
        if (Shift.Contains(ssAlt)) {
            if (FListVisible)
                CloseUp(true);
            else
                DropDown();
            Key = 0;
        } else if (!FListVisible) {
            // The record before or after the chosen one (the first with no
            // choice) is chosen at once.
            if (CanModify()) {
                TDataSet* list = FListLink->GetDataSet();
                if (!LocateKey())
                    list->First();
                else
                    list->MoveBy(Key == VK_UP ? -1 : 1);
                SelectKeyValue(FKeyField->GetAsVariant());
            }
            Key = 0;
        }
    }
    if (!alive) {
        Key = 0;
        return;
    }
    if (Key != 0 && FListVisible)
        FDataList->KeyDown(Key, Shift);
    inherited::KeyDown(Key, Shift);
}

void TDBLookupComboBox::KeyPress(char& Key)
{
    const LifetimeWatch alive(this);
    inherited::KeyPress(Key);
    if (!alive) {
        Key = 0;
        return;
    }
    if (!FListVisible) {
        ProcessSearchKey(Key);
    } else if (Key == '\r' || Key == '\x1b') {
        CloseUp(Key == '\r');
        Key = 0;
    } else {
        FDataList->KeyPress(Key);
    }
}

void TDBLookupComboBox::CMWantSpecialKey(TMessage& Message)
{
    // While the list is open, Enter and Esc close it instead of reaching
    // the form's default and cancel buttons.
    if ((Message.WParam == VK_RETURN || Message.WParam == VK_ESCAPE) && FListVisible) {
        CloseUp(Message.WParam == VK_RETURN);
        Message.Result = 1;
        return;
    }
    inherited::CMWantSpecialKey(Message);
}

void TDBLookupComboBox::WMKillFocus(TMessage& Message)
{
    inherited::WMKillFocus(Message);
    CloseUp(false);
}

namespace {

[[maybe_unused]] const bool kLookupRegistered = [] {
    RegisterClass<TDBLookupComboBox>();
    return true;
}();

}  // namespace

}  // namespace vcl
