// The data-aware memo: TMoxDbMemo edits a memo (or any text) field in a
// multi-line edit, loading blob contents lazily behind a "(label)"
// placeholder, with the suite's keyboard null, colours and flat border,
// and paints copies of itself for data-aware grids. TMoxMemoCore is the
// behaviour it shares with the rich edit (MoxLyrDbRichEdit), which differs
// only in how a blob loads and saves and how an edit starts.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxColors.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/data/DBCtrls.h"
#include "vcl/rtl/TypInfo.h"

#include <functional>
#include <memory>
#include <optional>

namespace moxlyr {

// What the memo and the rich edit do alike: the binding and its lazy blob
// loading, the null state, the keys, the clipboard, focus, colours, flat
// border and hover. The control owns one, forwards its handlers to it, and
// runs the inherited handling between the part's steps.
class TMoxMemoCore {
public:
    static constexpr bool DefaultAutoDisplay = true;
    static constexpr bool DefaultAllowKbdNull = true;

    // What differs between the two controls.
    struct THooks {
        // Loads the blob field's contents into the control; an exception of
        // the class the control expects for contents too large is shown as
        // "(message)" by the core.
        std::function<void(vcl::TField& Field)> LoadBlob;
        // Whether an exception from LoadBlob is the "too large" kind.
        std::function<bool(const std::exception& Error)> IsTooLarge;
        // Writes the control's contents into the (not null) field.
        std::function<void(vcl::TField& Field)> WriteField;
        // Puts the dataset into edit mode for a user edit.
        std::function<void()> StartEdit;
        // The control's virtual LoadMemo, DisplayText and SetColors2Defaults,
        // so that a descendant's overrides are the ones that run.
        std::function<void()> LoadMemo;
        std::function<void()> DisplayText;
        std::function<void()> SetColors2Defaults;
    };

    TMoxMemoCore(vcl::TCustomMemo& Control, THooks Hooks);

    TMoxFieldBinding& Binding() { return FBinding; }
    const TMoxFieldBinding& Binding() const { return FBinding; }
    vcl::TFieldDataLink& Link() const { return *FBinding.GetDataLink(); }
    TMoxColorSet& Colors() { return FColors; }
    const TMoxColorSet& Colors() const { return FColors; }
    TMoxFlatBorder& Border() { return FBorder; }
    const TMoxFlatBorder& Border() const { return FBorder; }

    bool GetAutoDisplay() const { return FAutoDisplay; }
    // True loads the blob at once.
    void SetAutoDisplay(bool Value);
    bool GetAllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }
    void SetFlat(bool Value);
    void SetFlatBorder(vcl::Integer Value);
    // The control's ReadOnly: the link's flag, the window's state, the
    // colours and (with MoxNoTabStopOnReadOnly) the tab stop.
    void SetReadOnly(bool Value);
    bool GetIsNull() const { return FIsNull; }
    bool GetMemoLoaded() const { return FMemoLoaded; }
    bool GetFocused() const { return FFocused; }
    const vcl::TNotifyEvent& GetOnNull() const { return FOnNull; }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FOnNull = Value; }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FOnMouseEnter = Value; }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FOnMouseExit = Value; }

    // ---- the data link's notifications
    void DataChange();
    void EditingChange();
    void UpdateData();
    // LoadMemo's algorithm: only when not loaded, a field is bound and it is
    // a blob field.
    void LoadMemo();

    // ---- null
    void SetNull(bool Value);
    // DisplayText's algorithm: the null state shows as an empty text.
    void DisplayText();
    bool IsClear() const { return FIsNull || FControl.GetText().empty(); }

    // ---- keys and clipboard; each returns whether the inherited handling
    // should run.
    // Starts a user edit through the control's hook, noting the field's
    // contents first, so that the data change that entering edit mode
    // sends does not reload an unchanged blob over what the user is typing.
    void StartEdit();

    // KeyPress steps 1 to 3, before the inherited KeyPress.
    bool KeyPressBefore(char& Key);
    // Steps 5 and 6, after it.
    void KeyPressAfter(char& Key);
    // The clipboard messages: false (ignore) when read-only, else the edit
    // starts; a paste also leaves the null state.
    bool BeforeClipboard(bool Paste);
    // A double click loads an unloaded memo instead of selecting a word.
    bool BeforeDblClick();
    // Change: a loaded memo marks the link modified.
    void Change();

    // ---- focus
    // Before the inherited CM_ENTER.
    void Enter();
    // After it: Far-East input methods need a writable window.
    void Entered();
    // The record write of CM_EXIT; false when it raised and the control
    // took the focus back (the exception then propagates).
    void ExitUpdate();
    void Exited();
    // DoEnter's and DoExit's own steps.
    void DoEnter();
    void DoExit() { UpdateColors(); }

    // ---- look
    void UpdateColors();
    // SetColors2Defaults' algorithm: the six suite colours.
    void SetColors2Defaults() { FColors.LoadSuiteColors(); }
    void EnabledChanged();
    void FlattenControl();
    void MouseEnter();
    void MouseLeave();
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();

private:
    void SetFocused(bool Value);
    void TakeParentColor();
    bool IsDesigning() const { return FControl.GetComponentState().Contains(vcl::csDesigning); }
    bool GetReadOnlyFlag() const { return FBinding.GetReadOnly(); }
    // The window's own read-only state, not the control's property.
    void SetWindowReadOnly(bool Value) { FControl.vcl::TCustomEdit::SetReadOnly(Value); }

    vcl::TCustomMemo& FControl;
    THooks FHooks;
    TMoxFieldBinding FBinding;
    TMoxColorSet FColors;
    TMoxFlatBorder FBorder;
    bool FAutoDisplay = DefaultAutoDisplay;
    bool FAllowKbdNull = DefaultAllowKbdNull;
    bool FIsNull = false;
    bool FMemoLoaded = false;
    bool FFocused = false;
    bool FMouseOver = false;
    bool FUpdating = false;
    // The blob's contents when the current edit started.
    std::optional<vcl::String> FEditStart;
    vcl::TNotifyEvent FOnNull;
    vcl::TNotifyEvent FOnMouseEnter;
    vcl::TNotifyEvent FOnMouseExit;
};

// ---------------------------------------------------------------- TMoxDbMemo

class TMoxDbMemo : public vcl::TCustomMemo {
public:
    using inherited = vcl::TCustomMemo;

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

    explicit TMoxDbMemo(vcl::TComponent* AOwner);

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
    // Skipped while the link's data source is fixed during loading.
    void SetDataSource(vcl::TDataSource* Value) { FCore.Binding().SetDataSource(Value); }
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

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbMemo>& c);

    // Virtual methods introduced here, in slot order.
    virtual void DisplayText() { FCore.DisplayText(); }
    virtual void SetColors2Defaults() { FCore.SetColors2Defaults(); }
    virtual void LoadMemo() { FCore.LoadMemo(); }

protected:
    ~TMoxDbMemo() override;

    void Loaded() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    void WndProc(vcl::TMessage& Message) override;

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
    void WMPaint(vcl::TMessage& Message) override;
    void WMNCPaint(vcl::TMessage& Message) override;
    void CMGetDataLink(vcl::TMessage& Message) override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMMouseEnter(vcl::TMessage& Message) override;
    void CMMouseLeave(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;

private:
    void DataChange(vcl::TObject*) { FCore.DataChange(); }
    void EditingChange(vcl::TObject*) { FCore.EditingChange(); }
    void UpdateData(vcl::TObject*) { FCore.UpdateData(); }
    // The text a grid's copy of the control shows for the current record.
    vcl::String ReplicaText() const;

    TMoxMemoCore FCore;
    // Paints the copies for grids: a plain EDIT window of the control's size
    // and font, made on demand.
    std::unique_ptr<vcl::TPaintControl> FPaintControl;
};

// What the memo and the rich edit publish: their own properties in the
// order of their declaration, then what they re-publish of TCustomMemo.
template <class T>
void PublishMemoFamily(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("Flat", &T::GetFlat, &T::SetFlat, T::DefaultFlat);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, T::DefaultFlatBorder);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, T::DefaultAllowKbdNull);
    c.Property("Color_Defaults", &T::GetColor_Defaults, &T::SetColor_Defaults, true).NotStored();
    c.Property("ColorBorderFocus", &T::GetColorBorderFocus, &T::SetColorBorderFocus, T::DefaultColorBorderFocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorBorderUnfocus", &T::GetColorBorderUnfocus, &T::SetColorBorderUnfocus,
               T::DefaultColorBorderUnfocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorDisabled", &T::GetColorDisabled, &T::SetColorDisabled, T::DefaultColorDisabled)
        .Stored(&T::IsColorStored);
    c.Property("ColorFocus", &T::GetColorFocus, &T::SetColorFocus, T::DefaultColorFocus).Stored(&T::IsColorStored);
    c.Property("ColorRO", &T::GetColorRO, &T::SetColorRO, T::DefaultColorRO).Stored(&T::IsColorStored);
    c.Property("ColorRW", &T::GetColorRW, &T::SetColorRW, T::DefaultColorRW).Stored(&T::IsColorStored);
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, T::DefaultReadOnly);
    c.Version(MoxVersion);
    c.Property("AutoDisplay", &T::GetAutoDisplay, &T::SetAutoDisplay, T::DefaultAutoDisplay);
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
    c.Property("OnMouseEnter", &T::GetOnMouseEnter, &T::SetOnMouseEnter);
    c.Property("OnMouseExit", &T::GetOnMouseExit, &T::SetOnMouseExit);
    vcl::published::CustomMemo(c, {"Color", "Lines", "OEMConvert", "ParentColor", "ReadOnly", "OnEnter", "OnExit"});
}

}  // namespace moxlyr
