// The suite's plain (not data-aware) multi-line editors: TMoxCustomMemo and
// TMoxMemo over the platform's memo, TMoxCustomRichEdit and TMoxRichEdit
// over its rich edit. They have the suite's colours, flat border and hover,
// read-only, and a keyboard null (Ctrl+N empties the text and marks it
// null); their value is their text (Lines), the rich edit's also as RTF,
// and OnChange reports every change of it. They behave as their data-aware
// twins in MoxLyrDbMemo and MoxLyrDbRichEdit do, minus the binding, and
// share their part (sibling/MoxMemoCore.h).
#pragma once

#include "sibling/MoxMemoCore.h"
#include "vcl/controls/ComCtrls.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxCustomMemo

class TMoxCustomMemo : public vcl::TCustomMemo {
public:
    using inherited = vcl::TCustomMemo;

    explicit TMoxCustomMemo(vcl::TComponent* AOwner);

    // Published.
    bool GetFlat() const { return FCore.Border.GetFlat(); }
    void SetFlat(bool Value) { FCore.SetFlat(Value); }
    vcl::Integer GetFlatBorder() const { return FCore.Border.GetFlatBorder(); }
    // Clamped to 1..2.
    void SetFlatBorder(vcl::Integer Value) { FCore.SetFlatBorder(Value); }
    bool GetAllowKbdNull() const { return FCore.GetAllowKbdNull(); }
    void SetAllowKbdNull(bool Value) { FCore.SetAllowKbdNull(Value); }
    bool GetColor_Defaults() const { return FCore.Colors.GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) { FCore.Colors.SetColor_Defaults(Value); }
    vcl::TColor GetColorBorderFocus() const { return FCore.Colors.GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) { FCore.Colors.SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const { return FCore.Colors.GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) { FCore.Colors.SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const { return FCore.Colors.GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) { FCore.Colors.SetColorDisabled(Value); }
    vcl::TColor GetColorFocus() const { return FCore.Colors.GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) { FCore.Colors.SetColorFocus(Value); }
    vcl::TColor GetColorRO() const { return FCore.Colors.GetColorRO(); }
    void SetColorRO(vcl::TColor Value) { FCore.Colors.SetColorRO(Value); }
    vcl::TColor GetColorRW() const { return FCore.Colors.GetColorRW(); }
    void SetColorRW(vcl::TColor Value) { FCore.Colors.SetColorRW(Value); }
    // The window is read-only exactly while the editor is.
    bool GetReadOnly() const { return FValue.GetReadOnly(); }
    void SetReadOnly(bool Value) { FValue.SetReadOnly(Value); }
    const vcl::TNotifyEvent& GetOnNull() const { return FCore.GetOnNull(); }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FCore.SetOnNull(Value); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FCore.GetOnMouseEnter(); }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseEnter(Value); }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FCore.GetOnMouseExit(); }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseExit(Value); }

    // Public.
    bool GetIsNull() const { return FCore.IsNull; }
    // True empties the text and marks it null; False ends the null state.
    void SetNull(bool Value) { FValue.SetNull(Value); }
    void BeginUpdate() { FCore.BeginUpdate(); }
    void EndUpdate() { FCore.EndUpdate(); }
    void SelectNone() { FCore.SelectNone(); }
    bool IsClear() const { return FCore.IsClear(); }
    // The colour properties are stored once they stop following the suite.
    bool IsColorStored() const { return FCore.Colors.IsStored(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomMemo>& c);

    // Virtual methods introduced here, in the data-aware twin's slot order.
    virtual void DisplayText() { FCore.ShowNull(); }
    virtual void SetColors2Defaults() { FCore.LoadSuiteColors(); }

protected:
    ~TMoxCustomMemo() override = default;

    void Loaded() override;

    void Change() override;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void DoEnter() override;
    void DoExit() override;
    void CMEnter(vcl::TMessage& Message) override;
    void CMExit(vcl::TMessage& Message) override;
    void WMCut(vcl::TMessage& Message) override;
    void WMPaste(vcl::TMessage& Message) override;
    void WMUndo(vcl::TMessage& Message) override;
    void WMNCPaint(vcl::TMessage& Message) override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;

private:
    // The value part first: the core asks it for the window's state.
    TMoxMemoText FValue{FCore};
    TMoxMemoCore FCore;
};

// What the plain editors publish of their own, before the platform's set.
template <class T>
void PublishPlainMemoFamily(vcl::TypInfo::ClassBuilder<T>& c)
{
    PublishMemoLook(c);
    PublishMemoState(c);
    PublishMemoEvents(c);
}

// ---------------------------------------------------------------- TMoxMemo

class TMoxMemo : public TMoxCustomMemo {
public:
    using inherited = TMoxCustomMemo;
    explicit TMoxMemo(vcl::TComponent* AOwner) : TMoxCustomMemo(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxMemo>& c)
    {
        PublishMemoPlatform(c, TMemoLines::Published);
    }

protected:
    ~TMoxMemo() override = default;
};

// ---------------------------------------------------------------- TMoxCustomRichEdit

class TMoxCustomRichEdit : public vcl::TCustomRichEdit {
public:
    using inherited = vcl::TCustomRichEdit;

    explicit TMoxCustomRichEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetFlat() const { return FCore.Border.GetFlat(); }
    void SetFlat(bool Value) { FCore.SetFlat(Value); }
    vcl::Integer GetFlatBorder() const { return FCore.Border.GetFlatBorder(); }
    // Clamped to 1..2.
    void SetFlatBorder(vcl::Integer Value) { FCore.SetFlatBorder(Value); }
    bool GetAllowKbdNull() const { return FCore.GetAllowKbdNull(); }
    void SetAllowKbdNull(bool Value) { FCore.SetAllowKbdNull(Value); }
    bool GetColor_Defaults() const { return FCore.Colors.GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) { FCore.Colors.SetColor_Defaults(Value); }
    vcl::TColor GetColorBorderFocus() const { return FCore.Colors.GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) { FCore.Colors.SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const { return FCore.Colors.GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) { FCore.Colors.SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const { return FCore.Colors.GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) { FCore.Colors.SetColorDisabled(Value); }
    vcl::TColor GetColorFocus() const { return FCore.Colors.GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) { FCore.Colors.SetColorFocus(Value); }
    vcl::TColor GetColorRO() const { return FCore.Colors.GetColorRO(); }
    void SetColorRO(vcl::TColor Value) { FCore.Colors.SetColorRO(Value); }
    vcl::TColor GetColorRW() const { return FCore.Colors.GetColorRW(); }
    void SetColorRW(vcl::TColor Value) { FCore.Colors.SetColorRW(Value); }
    // The window is read-only exactly while the editor is.
    bool GetReadOnly() const { return FValue.GetReadOnly(); }
    void SetReadOnly(bool Value) { FValue.SetReadOnly(Value); }
    const vcl::TNotifyEvent& GetOnNull() const { return FCore.GetOnNull(); }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FCore.SetOnNull(Value); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FCore.GetOnMouseEnter(); }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseEnter(Value); }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FCore.GetOnMouseExit(); }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseExit(Value); }

    // Public.
    // The whole document as RTF, whatever PlainText says (which only
    // decides what Lines streams); writing one replaces the document, and
    // a text that is no RTF is taken as plain text.
    vcl::String GetRTF();
    void SetRTF(const vcl::String& Value);
    bool GetIsNull() const { return FCore.IsNull; }
    // True empties the text and marks it null; False ends the null state.
    void SetNull(bool Value) { FValue.SetNull(Value); }
    void BeginUpdate() { FCore.BeginUpdate(); }
    void EndUpdate() { FCore.EndUpdate(); }
    void SelectNone() { FCore.SelectNone(); }
    bool IsClear() const { return FCore.IsClear(); }
    // The colour properties are stored once they stop following the suite.
    bool IsColorStored() const { return FCore.Colors.IsStored(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomRichEdit>& c);

    // Virtual methods introduced here, in the data-aware twin's slot order.
    virtual void DisplayText() { FCore.ShowNull(); }
    virtual void SetColors2Defaults() { FCore.LoadSuiteColors(); }

protected:
    ~TMoxCustomRichEdit() override = default;

    void Loaded() override;

    void Change() override;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void DoEnter() override;
    void DoExit() override;
    void CMEnter(vcl::TMessage& Message) override;
    void CMExit(vcl::TMessage& Message) override;
    void WMCut(vcl::TMessage& Message) override;
    void WMPaste(vcl::TMessage& Message) override;
    void WMUndo(vcl::TMessage& Message) override;
    void WMNCPaint(vcl::TMessage& Message) override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;

private:
    TMoxMemoText FValue{FCore, {.Save = [this] { return GetRTF(); }, .Load = [this](const vcl::String& Rtf) { SetRTF(Rtf); }}};
    TMoxMemoCore FCore;
};

// ---------------------------------------------------------------- TMoxRichEdit

class TMoxRichEdit : public TMoxCustomRichEdit {
public:
    using inherited = TMoxCustomRichEdit;
    explicit TMoxRichEdit(vcl::TComponent* AOwner) : TMoxCustomRichEdit(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxRichEdit>& c)
    {
        PublishMemoPlatform(c, TMemoLines::Published);
        PublishRichEditExtras(c);
    }

protected:
    ~TMoxRichEdit() override = default;
};

}  // namespace moxlyr
