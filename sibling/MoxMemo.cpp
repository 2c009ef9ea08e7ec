#include "sibling/MoxMemo.h"

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxCustomMemo>();
    RegisterClass<TMoxMemo>();
    RegisterClass<TMoxCustomRichEdit>();
    RegisterClass<TMoxRichEdit>();
    return true;
}();

// Lines streams RTF for as long as it lives, whatever PlainText says.
class RtfLines {
public:
    explicit RtfLines(TCustomRichEdit& Edit) : FEdit(Edit), FPlainText(Edit.GetPlainText()) { Edit.SetPlainText(false); }
    ~RtfLines() { FEdit.SetPlainText(FPlainText); }
    RtfLines(const RtfLines&) = delete;
    RtfLines& operator=(const RtfLines&) = delete;

private:
    TCustomRichEdit& FEdit;
    bool FPlainText;
};

}  // namespace

// ---------------------------------------------------------------- TMoxCustomMemo

TMoxCustomMemo::TMoxCustomMemo(TComponent* AOwner)
    : TCustomMemo(AOwner),
      FCore(*this, FValue, {.DisplayText = [this] { DisplayText(); }, .SetColors2Defaults = [this] { SetColors2Defaults(); }})
{
    // A plain editor always holds its real contents.
    FCore.MemoLoaded = true;
    SetColors2Defaults();
    FCore.UpdateColors();
}

void TMoxCustomMemo::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomMemo>& c) { PublishPlainMemoFamily(c); }

void TMoxCustomMemo::Loaded()
{
    inherited::Loaded();
    FCore.UpdateColors();
}

void TMoxCustomMemo::Change() { FCore.Change([this] { inherited::Change(); }); }

void TMoxCustomMemo::KeyDown(Word& Key, TShiftState Shift)
{
    FCore.KeyDown(Key, Shift, TMoxMemoCore::TEditKeys::Memo, [&] { inherited::KeyDown(Key, Shift); });
}

void TMoxCustomMemo::KeyPress(char& Key) { FCore.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }
void TMoxCustomMemo::DoEnter() { FCore.DoEnter([this] { inherited::DoEnter(); }); }
void TMoxCustomMemo::DoExit() { FCore.DoExit([this] { inherited::DoExit(); }); }
void TMoxCustomMemo::CMEnter(TMessage& Message) { FCore.CMEnter([&] { inherited::CMEnter(Message); }); }
void TMoxCustomMemo::CMExit(TMessage& Message) { FCore.CMExit([&] { inherited::CMExit(Message); }); }
void TMoxCustomMemo::WMCut(TMessage& Message) { FCore.WMCut([&] { inherited::WMCut(Message); }); }
void TMoxCustomMemo::WMPaste(TMessage& Message) { FCore.WMPaste([&] { inherited::WMPaste(Message); }); }
void TMoxCustomMemo::WMUndo(TMessage& Message) { FCore.WMUndo([&] { inherited::WMUndo(Message); }); }
void TMoxCustomMemo::WMNCPaint(TMessage& Message) { FCore.WMNCPaint([&] { inherited::WMNCPaint(Message); }); }

void TMoxCustomMemo::CMEnabledChanged(TMessage& Message)
{
    FCore.CMEnabledChanged([&] { inherited::CMEnabledChanged(Message); });
}

void TMoxCustomMemo::CMMouseEnter(TMessage& Message)
{
    FCore.CMMouseEnter([&] { inherited::CMMouseEnter(Message); });
}

void TMoxCustomMemo::CMMouseLeave(TMessage& Message)
{
    FCore.CMMouseLeave([&] { inherited::CMMouseLeave(Message); });
}

void TMoxCustomMemo::CMFontChanged(TMessage& Message)
{
    FCore.CMFontChanged([&] { inherited::CMFontChanged(Message); });
}

// ---------------------------------------------------------------- TMoxCustomRichEdit

TMoxCustomRichEdit::TMoxCustomRichEdit(TComponent* AOwner)
    : TCustomRichEdit(AOwner),
      FCore(*this, FValue, {.DisplayText = [this] { DisplayText(); }, .SetColors2Defaults = [this] { SetColors2Defaults(); }})
{
    FCore.MemoLoaded = true;
    SetColors2Defaults();
    FCore.UpdateColors();
}

void TMoxCustomRichEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomRichEdit>& c)
{
    PublishPlainMemoFamily(c);
}

String TMoxCustomRichEdit::GetRTF()
{
    const RtfLines rtf(*this);
    Owned<TStringStream> stream(new TStringStream());
    GetLines()->SaveToStream(stream.get());
    return stream->GetDataString();
}

void TMoxCustomRichEdit::SetRTF(const String& Value)
{
    const RtfLines rtf(*this);
    Owned<TStringStream> stream(new TStringStream(Value));
    GetLines()->LoadFromStream(stream.get());
}

void TMoxCustomRichEdit::Loaded()
{
    inherited::Loaded();
    FCore.UpdateColors();
}

void TMoxCustomRichEdit::Change() { FCore.Change([this] { inherited::Change(); }); }

void TMoxCustomRichEdit::KeyDown(Word& Key, TShiftState Shift)
{
    FCore.KeyDown(Key, Shift, TMoxMemoCore::TEditKeys::RichEdit, [&] { inherited::KeyDown(Key, Shift); });
}

void TMoxCustomRichEdit::KeyPress(char& Key) { FCore.KeyPress(Key, [&] { inherited::KeyPress(Key); }); }
void TMoxCustomRichEdit::DoEnter() { FCore.DoEnter([this] { inherited::DoEnter(); }); }
void TMoxCustomRichEdit::DoExit() { FCore.DoExit([this] { inherited::DoExit(); }); }
void TMoxCustomRichEdit::CMEnter(TMessage& Message) { FCore.CMEnter([&] { inherited::CMEnter(Message); }); }
void TMoxCustomRichEdit::CMExit(TMessage& Message) { FCore.CMExit([&] { inherited::CMExit(Message); }); }
void TMoxCustomRichEdit::WMCut(TMessage& Message) { FCore.WMCut([&] { inherited::WMCut(Message); }); }
void TMoxCustomRichEdit::WMPaste(TMessage& Message) { FCore.WMPaste([&] { inherited::WMPaste(Message); }); }
void TMoxCustomRichEdit::WMUndo(TMessage& Message) { FCore.WMUndo([&] { inherited::WMUndo(Message); }); }
void TMoxCustomRichEdit::WMNCPaint(TMessage& Message) { FCore.WMNCPaint([&] { inherited::WMNCPaint(Message); }); }

void TMoxCustomRichEdit::CMEnabledChanged(TMessage& Message)
{
    FCore.CMEnabledChanged([&] { inherited::CMEnabledChanged(Message); });
}

void TMoxCustomRichEdit::CMMouseEnter(TMessage& Message)
{
    FCore.CMMouseEnter([&] { inherited::CMMouseEnter(Message); });
}

void TMoxCustomRichEdit::CMMouseLeave(TMessage& Message)
{
    FCore.CMMouseLeave([&] { inherited::CMMouseLeave(Message); });
}

void TMoxCustomRichEdit::CMFontChanged(TMessage& Message)
{
    FCore.CMFontChanged([&] { inherited::CMFontChanged(Message); });
}

}  // namespace moxlyr
