#include "db/MoxLyrDbComboBox.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbCustomComboBox>();
    RegisterClass<TMoxDBComboBox>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- TMoxDbCustomComboBox

TMoxDbCustomComboBox::TMoxDbCustomComboBox(TComponent* AOwner)
    : TCustomComboBox(AOwner),
      FBinding(this, {.DataChange = TNotifyEvent(this, &TMoxDbCustomComboBox::DataChange),
                      .EditingChange = TNotifyEvent([](TObject*) {}),
                      .UpdateData = TNotifyEvent(this, &TMoxDbCustomComboBox::UpdateData)}),
      FDataLink(FBinding.GetDataLink())
{
}

// The binding frees the data link before the inherited destructor runs.
TMoxDbCustomComboBox::~TMoxDbCustomComboBox() = default;

void TMoxDbCustomComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDbCustomComboBox>& c)
{
    using T = TMoxDbCustomComboBox;
    PublishComboLook(c);
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    PublishComboRest(c);
}

// ---- binding

void TMoxDbCustomComboBox::SetDataField(const String& Value) { FBinding.SetDataField(Value); }

void TMoxDbCustomComboBox::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    FBinding.Notification(AComponent, Operation);
}

void TMoxDbCustomComboBox::CMGetDataLink(TMessage& Message) { FBinding.AnswerGetDataLink(Message); }

bool TMoxDbCustomComboBox::ExecuteAction(TBasicAction* Action)
{
    return inherited::ExecuteAction(Action) || FBinding.ExecuteAction(Action);
}

bool TMoxDbCustomComboBox::UpdateAction(TBasicAction* Action)
{
    return inherited::UpdateAction(Action) || FBinding.UpdateAction(Action);
}

bool TMoxDbCustomComboBox::UseRightToLeftAlignment() const { return DBUseRightToLeftAlignment(this, GetField()); }

void TMoxDbCustomComboBox::ShowUnbound() { TControl::SetText(IsDesigning() ? GetName() : String()); }

void TMoxDbCustomComboBox::RequireFieldType(const String& FieldName, TFieldTypeTest Test, const String& Message) const
{
    if (FDataLink->GetActive() && !FieldName.empty() && !(FBinding.*Test)(FieldName))
        throw EInvalidFieldType(Message);
}

TField* TMoxDbCustomComboBox::FieldToShow(TFieldTypeTest Test, const String& Message)
{
    TField* field = GetField();
    if (!field)
        ShowUnbound();
    else
        RequireFieldType(GetDataField(), Test, Message);
    return field;
}

void TMoxDbCustomComboBox::DataChange(TObject*)
{
    TField* field = GetField();
    if (!field) {
        ShowUnbound();
        return;
    }
    // A value that is not an item shows as text with nothing selected.
    const String text = field->GetText();
    ShowItemIndex(text.empty() ? -1 : GetItems()->IndexOf(text));
    TControl::SetText(text);
}

void TMoxDbCustomComboBox::UpdateData(TObject*)
{
    if (TField* field = GetField())
        field->SetText(TControl::GetText());
}

void TMoxDbCustomComboBox::SetReadOnly(bool Value)
{
    if (FBinding.SetReadOnly(Value))
        FCore.ReadOnlyChanged(Value);
}

bool TMoxDbCustomComboBox::AcceptsChar(char Key) const
{
    // Only a combo with an edit part makes typed characters its text, which
    // the field takes; in a drop-down list they search the items.
    const TField* field = GetField();
    return !field || !HasEditPart() || field->IsValidChar(Key);
}

void TMoxDbCustomComboBox::CommitValue()
{
    FBinding.UpdateRecordOnExit(
        [this] {
            SelectAll();
            SetFocus();
        },
        TMoxFieldBinding::NoRetry);
}

void TMoxDbCustomComboBox::SetFont(TFont* Value)
{
    inherited::SetFont(Value);
    FCore.UpdateColors();
}

// ---- the handlers, through the combo part

void TMoxDbCustomComboBox::SetParent(TWinControl* AParent)
{
    FCore.SetParent(AParent, [&] { inherited::SetParent(AParent); });
}

void TMoxDbCustomComboBox::Loaded() { FCore.Loaded([this] { inherited::Loaded(); }); }
void TMoxDbCustomComboBox::DropDown() { FCore.DropDown([this] { inherited::DropDown(); }); }
void TMoxDbCustomComboBox::Change() { FCore.Change([this] { inherited::Change(); }); }
void TMoxDbCustomComboBox::Click() { FCore.Click([this] { inherited::Click(); }); }

void TMoxDbCustomComboBox::KeyDown(Word& Key, TShiftState Shift)
{
    FCore.KeyDown(Key, [&] { inherited::KeyDown(Key, Shift); });
}

void TMoxDbCustomComboBox::KeyPress(char& Key)
{
    FCore.KeyPress(Key, [&] { inherited::KeyPress(Key); }, [&] { KeyProcess(Key); });
}

void TMoxDbCustomComboBox::CMEnter(TMessage& Message) { FCore.CMEnter([&] { inherited::CMEnter(Message); }); }
void TMoxDbCustomComboBox::CMExit(TMessage& Message) { FCore.CMExit([&] { inherited::CMExit(Message); }); }

void TMoxDbCustomComboBox::CMMouseEnter(TMessage& Message)
{
    FCore.CMMouseEnter([&] { inherited::CMMouseEnter(Message); });
}

void TMoxDbCustomComboBox::CMMouseLeave(TMessage& Message)
{
    FCore.CMMouseLeave([&] { inherited::CMMouseLeave(Message); });
}

void TMoxDbCustomComboBox::CMFontChanged(TMessage& Message)
{
    FCore.CMFontChanged([&] { inherited::CMFontChanged(Message); });
}

void TMoxDbCustomComboBox::CMEnabledChanged(TMessage& Message)
{
    FCore.CMEnabledChanged([&] { inherited::CMEnabledChanged(Message); });
}

void TMoxDbCustomComboBox::DrawItem(Integer Index, TRect Rect, TOwnerDrawState State)
{
    FCore.DrawItem(State, [&] { inherited::DrawItem(Index, Rect, State); });
}

void TMoxDbCustomComboBox::Resize() { FCore.Resize([this] { inherited::Resize(); }); }
void TMoxDbCustomComboBox::WMPaint(TMessage& Message) { FCore.WMPaint([&] { inherited::WMPaint(Message); }); }
void TMoxDbCustomComboBox::WMNCPaint(TMessage& Message) { FCore.WMNCPaint([&] { inherited::WMNCPaint(Message); }); }

// ---------------------------------------------------------------- TMoxDBComboBox

TMoxDBComboBox::TMoxDBComboBox(TComponent* AOwner) : TMoxDbCustomComboBox(AOwner) { SetStyle(csDropDown); }

void TMoxDBComboBox::RegisterProperties(TypInfo::ClassBuilder<TMoxDBComboBox>& c) { PublishGeneralCombo(c); }

void TMoxDBComboBox::SetText(const String& Value)
{
    if (Value == GetText())
        return;
    // The record goes into edit mode before the change (entering it reads
    // the field again), and the new text is the record's to write.
    FDataLink->Edit();
    ShowItemIndex(GetItems()->IndexOf(Value));
    if (!GetReadOnly())
        FDataLink->Modified();
}

}  // namespace moxlyr
