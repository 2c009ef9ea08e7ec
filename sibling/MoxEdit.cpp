#include "sibling/MoxEdit.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxCustomEdit>();
    RegisterClass<TMoxLyrEdit>();
    RegisterClass<TMoxBaseEdit>();
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- TMoxCustomEdit

TMoxCustomEdit::TMoxCustomEdit(TComponent* AOwner) : TCustomEdit(AOwner)
{
    SetControlStyle(GetControlStyle() + TControlStyle{csReplicatable});
    UpdateColors();
}

void TMoxCustomEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomEdit>& c)
{
    PublishEditLook(c);
    PublishEditRest(c);
}

void TMoxCustomEdit::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    inherited::SetReadOnly(Value);
    FCore.ReadOnlyChanged(Value);
}

String TMoxCustomEdit::GetAsString() const
{
    // GetStrValue refreshes the string image a typed edit keeps, so the
    // property read goes through it although reading changes no value.
    return const_cast<TMoxCustomEdit*>(this)->GetStrValue();
}

void TMoxCustomEdit::SetNull(bool Value) { FCore.ApplyNull(Value); }

void TMoxCustomEdit::Loaded()
{
    inherited::Loaded();
    UpdateColors();
}

void TMoxCustomEdit::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    FCore.CreateParams(Params);
}

void TMoxCustomEdit::CMEnabledChanged(TMessage& Message)
{
    FCore.CMEnabledChanged([&] { inherited::CMEnabledChanged(Message); });
}

void TMoxCustomEdit::CMMouseEnter(TMessage& Message) { FCore.CMMouseEnter([&] { inherited::CMMouseEnter(Message); }); }
void TMoxCustomEdit::CMMouseLeave(TMessage& Message) { FCore.CMMouseLeave([&] { inherited::CMMouseLeave(Message); }); }
void TMoxCustomEdit::CMFontChanged(TMessage& Message) { FCore.CMFontChanged([&] { inherited::CMFontChanged(Message); }); }
void TMoxCustomEdit::WMNCPaint(TMessage& Message) { FCore.WMNCPaint([&] { inherited::WMNCPaint(Message); }); }
void TMoxCustomEdit::CMEnter(TMessage& Message) { FCore.CMEnter([&] { inherited::CMEnter(Message); }); }
void TMoxCustomEdit::CMExit(TMessage& Message) { FCore.CMExit([&] { inherited::CMExit(Message); }); }
void TMoxCustomEdit::WMCut(TMessage& Message) { FCore.WMCut([&] { inherited::WMCut(Message); }); }
void TMoxCustomEdit::WMPaste(TMessage& Message) { FCore.WMPaste([&] { inherited::WMPaste(Message); }); }
void TMoxCustomEdit::WMUndo(TMessage& Message) { FCore.WMUndo([&] { inherited::WMUndo(Message); }); }

void TMoxCustomEdit::WMGetDlgCode(TMessage& Message)
{
    FCore.WMGetDlgCode([&] { inherited::WMGetDlgCode(Message); }, Message);
}

void TMoxCustomEdit::DoEnter()
{
    FEntryText = GetStrValue();
    FCore.DoEnter([this] { inherited::DoEnter(); });
}

void TMoxCustomEdit::DoExit() { FCore.DoExit([this] { inherited::DoExit(); }); }

void TMoxCustomEdit::KeyDown(Word& Key, TShiftState Shift)
{
    FCore.KeyDown(Key, Shift, [&] { inherited::KeyDown(Key, Shift); });
}

void TMoxCustomEdit::KeyPress(char& Key) { FCore.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }

// ---------------------------------------------------------------- TMoxLyrEdit

void TMoxLyrEdit::CommitValue()
{
    if (GetModified() && !GetIsNull())
        FText.ShowTidied(FText.TidiedText());
}

void TMoxLyrEdit::KeyUp(Word& Key, TShiftState Shift)
{
    FText.KeyUp(Key, [&] { inherited::KeyUp(Key, Shift); });
}

// ---------------------------------------------------------------- TMoxBaseEdit

void TMoxBaseEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxBaseEdit>& c)
{
    PublishTypedEdit(c);
    c.Property("OnValueChange", &TMoxBaseEdit::GetOnValueChange, &TMoxBaseEdit::SetOnValueChange);
}

void TMoxBaseEdit::SetColors2Defaults()
{
    inherited::SetColors2Defaults();
    FTyped.LoadSuiteFontColors();
    DisplayText();
}

void TMoxBaseEdit::ValueChanged()
{
    if (Assigned(FOnValueChange))
        FOnValueChange(this);
}

void TMoxBaseEdit::DoEnter() { FTyped.DoEnter([this] { inherited::DoEnter(); }); }
void TMoxBaseEdit::DoExit() { FTyped.DoExit([this] { inherited::DoExit(); }); }
void TMoxBaseEdit::Change() { FTyped.Change([this] { inherited::Change(); }); }

}  // namespace moxlyr
