// The data-aware rich edit: TMoxDbRichEdit edits a formatted-text (RTF)
// blob field with the memo's lazy loading, keyboard null, colours and flat
// border (TMoxMemoCore); the blob streams through Lines as RTF, and it
// paints no copies for grids.
#pragma once

#include "db/MoxLyrDbMemo.h"
#include "vcl/controls/ComCtrls.h"

namespace moxlyr {

class TMoxDbRichEdit : public vcl::TCustomRichEdit {
public:
    using inherited = vcl::TCustomRichEdit;

    static constexpr bool DefaultFlat = TMoxFlatBorder::DefaultFlat;
    static constexpr vcl::Integer DefaultFlatBorder = TMoxFlatBorder::DefaultFlatBorder;
    static constexpr bool DefaultAllowKbdNull = TMoxMemoCore::DefaultAllowKbdNull;
    static constexpr vcl::TColor DefaultColorBorderFocus = TMoxColorSet::DefaultColorBorderFocus;
    static constexpr vcl::TColor DefaultColorBorderUnfocus = TMoxColorSet::DefaultColorBorderUnfocus;
    static constexpr vcl::TColor DefaultColorDisabled = TMoxColorSet::DefaultColorDisabled;
    static constexpr vcl::TColor DefaultColorFocus = TMoxColorSet::DefaultColorFocus;
    static constexpr vcl::TColor DefaultColorRO = TMoxColorSet::DefaultColorRO;
    static constexpr vcl::TColor DefaultColorRW = TMoxColorSet::DefaultColorRW;
    static constexpr bool DefaultReadOnly = false;
    static constexpr bool DefaultAutoDisplay = TMoxMemoCore::DefaultAutoDisplay;

    explicit TMoxDbRichEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetFlat() const { return FCore.Border().GetFlat(); }
    void SetFlat(bool Value) { FCore.SetFlat(Value); }
    vcl::Integer GetFlatBorder() const { return FCore.Border().GetFlatBorder(); }
    // Clamped to 1..2.
    void SetFlatBorder(vcl::Integer Value) { FCore.SetFlatBorder(Value); }
    bool GetAllowKbdNull() const { return FCore.GetAllowKbdNull(); }
    void SetAllowKbdNull(bool Value) { FCore.SetAllowKbdNull(Value); }
    bool GetColor_Defaults() const { return FCore.Colors().GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) { FCore.Colors().SetColor_Defaults(Value); }
    vcl::TColor GetColorBorderFocus() const { return FCore.Colors().GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) { FCore.Colors().SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const { return FCore.Colors().GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) { FCore.Colors().SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const { return FCore.Colors().GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) { FCore.Colors().SetColorDisabled(Value); }
    vcl::TColor GetColorFocus() const { return FCore.Colors().GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) { FCore.Colors().SetColorFocus(Value); }
    vcl::TColor GetColorRO() const { return FCore.Colors().GetColorRO(); }
    void SetColorRO(vcl::TColor Value) { FCore.Colors().SetColorRO(Value); }
    vcl::TColor GetColorRW() const { return FCore.Colors().GetColorRW(); }
    void SetColorRW(vcl::TColor Value) { FCore.Colors().SetColorRW(Value); }
    vcl::String GetDataField() const { return FCore.Binding().GetDataField(); }
    void SetDataField(const vcl::String& Value) { FCore.Binding().SetDataField(Value); }
    vcl::TDataSource* GetDataSource() const { return FCore.Binding().GetDataSource(); }
    // Unlike the memo's, set even while the link's source is fixed.
    void SetDataSource(vcl::TDataSource* Value);
    // The control's own read-only flag, kept in the data link; the window is
    // writable only while the link edits a loaded memo.
    bool GetReadOnly() const { return FCore.Binding().GetReadOnly(); }
    void SetReadOnly(bool Value) { FCore.SetReadOnly(Value); }
    bool GetAutoDisplay() const { return FCore.GetAutoDisplay(); }
    void SetAutoDisplay(bool Value) { FCore.SetAutoDisplay(Value); }
    const vcl::TNotifyEvent& GetOnNull() const { return FCore.GetOnNull(); }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FCore.SetOnNull(Value); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FCore.GetOnMouseEnter(); }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseEnter(Value); }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FCore.GetOnMouseExit(); }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseExit(Value); }

    // Public.
    vcl::TField* GetField() const { return FCore.Binding().GetField(); }
    void SetNull(bool Value) { FCore.SetNull(Value); }
    void BeginUpdate() { FCore.BeginUpdate(); }
    void EndUpdate() { FCore.EndUpdate(); }
    void SelectNone();
    bool IsClear() const { return FCore.IsClear(); }
    // The colour properties are stored once they stop following the suite.
    bool IsColorStored() const { return FCore.Colors().IsStored(); }
    bool ExecuteAction(vcl::TBasicAction* Action) override;
    bool UpdateAction(vcl::TBasicAction* Action) override;
    bool UseRightToLeftAlignment() const;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbRichEdit>& c);

    // Virtual methods introduced here, in slot order.
    virtual void DisplayText() { FCore.DisplayText(); }
    virtual void SetColors2Defaults() { FCore.SetColors2Defaults(); }
    virtual void LoadMemo() { FCore.LoadMemo(); }

protected:
    ~TMoxDbRichEdit() override;

    void Loaded() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;

    void Change() override;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    void KeyPress(char& Key) override;
    void DoEnter() override;
    void DoExit() override;
    void CMEnter(vcl::TMessage& Message) override;
    void CMExit(vcl::TMessage& Message) override;
    void WMLButtonDblClk(vcl::TMessage& Message) override;
    void WMCut(vcl::TMessage& Message) override;
    void WMPaste(vcl::TMessage& Message) override;
    void WMUndo(vcl::TMessage& Message) override;
    void WMNCPaint(vcl::TMessage& Message) override;
    void CMGetDataLink(vcl::TMessage& Message) override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;
    // Notes EN_MAXTEXT while a blob loads: the control cut it.
    void CNCommand(vcl::TMessage& Message) override;

private:
    void DataChange(vcl::TObject*) { FCore.DataChange(); }
    void EditingChange(vcl::TObject*) { FCore.EditingChange(); }
    void UpdateData(vcl::TObject*) { FCore.UpdateData(); }
    // An edit starts only when the link is not editing already.
    void BeginEditing();
    // Loads the blob; a blob longer than the control holds raises
    // EOutOfResources rather than showing (and later storing) a cut text.
    void LoadBlob(vcl::TField& Field);

    TMoxMemoCore FCore;
    bool FLoadCut = false;
};

}  // namespace moxlyr
