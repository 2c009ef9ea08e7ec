#include "db/MoxLyrDbEdit.h"

#include "sibling/MoxSettings.h"
#include "vcl/controls/PublishedSets.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbCustomEdit>();
    RegisterClass<TMoxLyrDbEdit>();
    RegisterClass<TMoxDbBaseEdit>();
    return true;
}();

bool IsStringType(TFieldType Type) { return Type == ftString || Type == ftWideString; }

}  // namespace

// ---------------------------------------------------------------- TMoxDbCustomEdit

TMoxDbCustomEdit::TMoxDbCustomEdit(TComponent* AOwner)
    : TCustomEdit(AOwner),
      FBinding(this, {.DataChange = TNotifyEvent(this, &TMoxDbCustomEdit::DataChange),
                      .EditingChange = TNotifyEvent(this, &TMoxDbCustomEdit::EditingChange),
                      .UpdateData = TNotifyEvent(this, &TMoxDbCustomEdit::UpdateData),
                      .ActiveChange = TNotifyEvent(this, &TMoxDbCustomEdit::ActiveChange)}),
      FDataLink(FBinding.GetDataLink())
{
    // The window takes no typing until the data link reports editing.
    inherited::SetReadOnly(true);
    SetControlStyle(GetControlStyle() + TControlStyle{csReplicatable});
    UpdateColors();
}

// The binding frees the data link before the inherited destructor runs.
TMoxDbCustomEdit::~TMoxDbCustomEdit() = default;

void TMoxDbCustomEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbCustomEdit>& c)
{
    using T = TMoxDbCustomEdit;
    PublishEditLook(c);
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    PublishEditRest(c);
}

// ---- binding

void TMoxDbCustomEdit::SetDataField(const String& Value)
{
    if (!IsDesigning())
        ResetMaxLength();
    FBinding.SetDataField(Value);
}

void TMoxDbCustomEdit::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

void TMoxDbCustomEdit::CMGetDataLink(TMessage& Message) { FBinding.AnswerGetDataLink(Message); }

void TMoxDbCustomEdit::SetReadOnly(bool Value)
{
    if (!FBinding.SetReadOnly(Value))
        return;
    // Switching read-only off gives the window back to the dataset's
    // editing state: a window that took typing while the record cannot be
    // edited would hold text that no write can store.
    inherited::SetReadOnly(Value || !FDataLink->GetEditing());
    FCore.ReadOnlyChanged(Value);
}

bool TMoxDbCustomEdit::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FBinding.ExecuteAction(Action);
}

bool TMoxDbCustomEdit::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FBinding.UpdateAction(Action);
}

bool TMoxDbCustomEdit::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

String TMoxDbCustomEdit::GetAsString() const
{
    // GetStrValue refreshes the string image a typed edit keeps, so the
    // property read goes through it although reading changes no value.
    return const_cast<TMoxDbCustomEdit*>(this)->GetStrValue();
}

void TMoxDbCustomEdit::EditingChange(TObject*) { inherited::SetReadOnly(!FDataLink->GetEditing()); }

void TMoxDbCustomEdit::ActiveChange(TObject*) { ResetMaxLength(); }

void TMoxDbCustomEdit::DataChange(TObject*)
{
    // The text's OnChange may free the control.
    const LifetimeWatch alive(this);
    const ScopedValue inDataChange(FInDataChange, true, alive);
    TField* field = GetField();
    if (!field) {
        SetText(IsDesigning() ? GetName() : String());
        return;
    }
    FCore.IsNull = field->GetIsNull();
    if (!FCore.IsNull) {
        // The length limit follows a string field unless one was set.
        if (!IsDesigning() && IsStringType(field->GetDataType()) && inherited::GetMaxLength() == 0)
            inherited::SetMaxLength(field->GetSize());
        if (FCore.Focused && FDataLink->GetCanModify())
            SetText(field->GetEditText());
        else
            SetText(field->GetDisplayText());
        if (!alive)
            return;
    }
    DisplayText();
}

void TMoxDbCustomEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (!field)
        return;
    if (FCore.IsNull)
        field->Clear();
    else
        field->SetEditText(GetText());
}

void TMoxDbCustomEdit::ResetMaxLength()
{
    const Integer limit = inherited::GetMaxLength();
    TDataSource* source = GetDataSource();
    if (limit <= 0 || !source || !source->GetDataSet())
        return;
    TField* field = source->GetDataSet()->FindField(GetDataField());
    if (field && IsStringType(field->GetDataType()) && field->GetSize() == limit)
        inherited::SetMaxLength(0);
}

void TMoxDbCustomEdit::Loaded()
{
    inherited::Loaded();
    ResetMaxLength();
    if (IsDesigning())
        DataChange(this);
    UpdateColors();
}

void TMoxDbCustomEdit::Change()
{
    if (!GetReadOnly())
        FDataLink->Modified();
    inherited::Change();
}

void TMoxDbCustomEdit::SetNull(bool Value)
{
    TField* field = GetField();
    // Without a field there is nothing to make null.
    if (Value && !field)
        return;
    // A required field never takes a null; the request is refused silently.
    if (Value && field->GetRequired())
        Value = false;
    FCore.ApplyNull(Value, [&] {
        try {
            if (!field->GetIsNull()) {
                const LifetimeWatch alive(this);
                FDataLink->Edit();
                if (alive)
                    field->Clear();
            }
        } catch (const std::exception&) {
            // The flag and the display change all the same.
        }
    });
}

void TMoxDbCustomEdit::CommitValue()
{
    FBinding.UpdateRecordOnExit([this] { FCore.TakeFocusBack(); });
}

// ---- the parts' handlers

void TMoxDbCustomEdit::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    FCore.CreateParams(Params);
}

void TMoxDbCustomEdit::CMEnabledChanged(TMessage& Message)
{
    FCore.CMEnabledChanged([&] { inherited::CMEnabledChanged(Message); });
}

void TMoxDbCustomEdit::CMMouseEnter(TMessage& Message) { FCore.CMMouseEnter([&] { inherited::CMMouseEnter(Message); }); }
void TMoxDbCustomEdit::CMMouseLeave(TMessage& Message) { FCore.CMMouseLeave([&] { inherited::CMMouseLeave(Message); }); }
void TMoxDbCustomEdit::CMFontChanged(TMessage& Message) { FCore.CMFontChanged([&] { inherited::CMFontChanged(Message); }); }
void TMoxDbCustomEdit::WMNCPaint(TMessage& Message) { FCore.WMNCPaint([&] { inherited::WMNCPaint(Message); }); }
void TMoxDbCustomEdit::CMEnter(TMessage& Message) { FCore.CMEnter([&] { inherited::CMEnter(Message); }); }
void TMoxDbCustomEdit::CMExit(TMessage& Message) { FCore.CMExit([&] { inherited::CMExit(Message); }); }
void TMoxDbCustomEdit::WMCut(TMessage& Message) { FCore.WMCut([&] { inherited::WMCut(Message); }); }
void TMoxDbCustomEdit::WMPaste(TMessage& Message) { FCore.WMPaste([&] { inherited::WMPaste(Message); }); }
void TMoxDbCustomEdit::WMUndo(TMessage& Message) { FCore.WMUndo([&] { inherited::WMUndo(Message); }); }

void TMoxDbCustomEdit::WMGetDlgCode(TMessage& Message)
{
    FCore.WMGetDlgCode([&] { inherited::WMGetDlgCode(Message); }, Message);
}
void TMoxDbCustomEdit::DoEnter() { FCore.DoEnter([this] { inherited::DoEnter(); }); }
void TMoxDbCustomEdit::DoExit() { FCore.DoExit([this] { inherited::DoExit(); }); }

void TMoxDbCustomEdit::KeyDown(Word& Key, TShiftState Shift)
{
    FCore.KeyDown(Key, Shift, [&] { inherited::KeyDown(Key, Shift); });
}

void TMoxDbCustomEdit::KeyPress(char& Key) { FCore.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }

// ---------------------------------------------------------------- TMoxLyrDbEdit

void TMoxLyrDbEdit::UpdateData(TObject* Sender)
{
    TField* field = GetField();
    if (!field)
        return;
    // A null stays a null: the null text on show is no value to write.
    if (FCore.IsNull) {
        inherited::UpdateData(Sender);
        return;
    }
    const String text = FText.TidiedText();
    // The field's events may free the control.
    const LifetimeWatch alive(this);
    field->SetText(text);
    if (alive)
        FText.ShowTidied(text);
}

void TMoxLyrDbEdit::KeyUp(Word& Key, TShiftState Shift)
{
    FText.KeyUp(Key, [&] { inherited::KeyUp(Key, Shift); });
}

// ---------------------------------------------------------------- TMoxDbBaseEdit

void TMoxDbBaseEdit::SetColors2Defaults()
{
    inherited::SetColors2Defaults();
    FTyped.LoadSuiteFontColors();
    DisplayText();
}

void TMoxDbBaseEdit::DoEnter() { FTyped.DoEnter([this] { inherited::DoEnter(); }); }
void TMoxDbBaseEdit::DoExit() { FTyped.DoExit([this] { inherited::DoExit(); }); }
void TMoxDbBaseEdit::Change() { FTyped.Change([this] { inherited::Change(); }); }

void TMoxDbBaseEdit::BindField(const String& Value, FieldTest Accepts, const String& Message)
{
    if (FDataLink->GetActive() && !Value.empty() && !(this->*Accepts)(Value))
        throw EInvalidFieldType(Message);
    FDataLink->SetFieldName(Value);
}

void TMoxDbBaseEdit::CheckBoundField(FieldTest Accepts, const String& Message)
{
    const String name = GetDataField();
    if (FDataLink->GetActive() && !name.empty() && !(this->*Accepts)(name))
        throw EInvalidFieldType(Message);
}

void TMoxDbBaseEdit::ReadField(FieldTest Accepts, const String& Message, const std::function<void(const TField*)>& Load)
{
    // The text's OnChange may free the control.
    const LifetimeWatch alive(this);
    const ScopedValue reading(FInDataChange, true, alive);
    if (const TField* field = GetField()) {
        // The link shows the field before it reports the dataset open: a
        // field of the wrong type is refused here, before it is read.
        CheckBoundField(Accepts, Message);
        // A null in a required field is refused by SetNull: it shows as zero.
        SetNull(field->GetIsNull());
        if (!alive)
            return;
        Load(field->GetIsNull() ? nullptr : field);
        DisplayText();
    } else {
        // The name (or nothing) is shown as it is, not formatted as a value.
        const ScopedValue asItIs(FCore.NoRedisplay, true, alive);
        SetStrValue(IsDesigning() ? GetName() : String());
    }
}

}  // namespace moxlyr
