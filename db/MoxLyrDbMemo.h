// The data-aware memo: TMoxDbMemo edits a memo (or any text) field in a
// multi-line edit, loading blob contents lazily behind a "(label)"
// placeholder, with the suite's keyboard null, colours and flat border,
// and paints copies of itself for data-aware grids. What it shares with the
// plain editors is the memo core (sibling/MoxMemoCore.h); TMoxMemoFieldLink
// is the binding it shares with the rich edit (MoxLyrDbRichEdit), which
// differs only in how a blob loads and saves and how an edit starts.
#pragma once

#include "db/MoxLyrDbBinding.h"
#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxMemoCore.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/data/DBCtrls.h"
#include "vcl/rtl/TypInfo.h"

#include <functional>
#include <memory>
#include <optional>

namespace moxlyr {

// The value of a data-aware memo or rich edit: the bound field, its blob
// loaded lazily behind a "(label)" placeholder, and the record's edit
// state. It is the editor's TMoxMemoHost; what differs between the two
// editors is a table of hooks.
class TMoxMemoFieldLink : public TMoxMemoHost {
public:
    static constexpr bool DefaultAutoDisplay = true;

    struct THooks {
        // Loads the blob field's contents into the editor; an exception of
        // the class the editor expects for contents too large is shown as
        // "(message)".
        std::function<void(vcl::TField& Field)> LoadBlob;
        // Whether an exception from LoadBlob is the "too large" kind.
        std::function<bool(const std::exception& Error)> IsTooLarge;
        // Writes the editor's contents into the (not null) field.
        std::function<void(vcl::TField& Field)> WriteField;
        // Puts the dataset into edit mode for a user edit.
        std::function<void()> StartEdit;
        // The editor's virtual LoadMemo, so that a descendant's override
        // is the one that runs.
        std::function<void()> LoadMemo;
    };

    TMoxMemoFieldLink(vcl::TCustomMemo& Memo, TMoxMemoCore& Core, THooks Hooks);

    TMoxFieldBinding& Binding() { return FBinding; }
    const TMoxFieldBinding& Binding() const { return FBinding; }
    vcl::TFieldDataLink& Link() const { return *FBinding.GetDataLink(); }

    bool GetAutoDisplay() const { return FAutoDisplay; }
    // True loads the blob at once.
    void SetAutoDisplay(bool Value);
    // The editor's ReadOnly: the link's flag, then the window, colours and
    // tab stop.
    void SetReadOnly(bool Value);

    // ---- the data link's notifications
    void DataChange();
    void EditingChange();
    void UpdateData();
    // LoadMemo's algorithm: only when not loaded, a field is bound and it
    // is a blob field.
    void LoadMemoNow();

    // ---- the value side of the core
    bool ValueReadOnly() const override { return FBinding.GetReadOnly(); }
    bool WindowWritable() const override;
    bool AcceptsChar(char Key) const override;
    // Starts a user edit, noting the blob's contents first, so that the
    // data change that entering edit mode sends does not reload an
    // unchanged blob over what the user is typing.
    void BeginValueEdit() override;
    void MarkModified() override { Link().Modified(); }
    // A required field never takes a null; clearing the field swallows its
    // errors (a dataset that cannot edit), the flag and display change
    // all the same.
    void SetNull(bool Value) override;
    void LoadMemo() override { FHooks.LoadMemo(); }
    // A non-blob field shows its edit text while focused.
    void FocusChanged(bool Focused) override;
    // Esc gives the field's contents back, unchanged or not.
    void RestoreValue() override;
    bool CanModifyValue() const override { return Link().GetCanModify(); }
    // The record write, retried once after Edit; a second failure takes
    // the focus back and propagates.
    void CommitValue() override;

private:
    bool IsDesigning() const { return FMemo.GetComponentState().Contains(vcl::csDesigning); }

    vcl::TCustomMemo& FMemo;
    TMoxMemoCore& FCore;
    THooks FHooks;
    TMoxFieldBinding FBinding;
    bool FAutoDisplay = DefaultAutoDisplay;
    // The blob's contents when the current edit started.
    std::optional<vcl::String> FEditStart;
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
    static constexpr bool DefaultAutoDisplay = TMoxMemoFieldLink::DefaultAutoDisplay;

    explicit TMoxDbMemo(vcl::TComponent* AOwner);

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
    vcl::String GetDataField() const { return FValue.Binding().GetDataField(); }
    void SetDataField(const vcl::String& Value) { FValue.Binding().SetDataField(Value); }
    vcl::TDataSource* GetDataSource() const { return FValue.Binding().GetDataSource(); }
    // Skipped while the link's data source is fixed during loading.
    void SetDataSource(vcl::TDataSource* Value) { FValue.Binding().SetDataSource(Value); }
    // The control's own read-only flag, kept in the data link; the window is
    // writable only while the link edits a loaded memo.
    bool GetReadOnly() const { return FValue.Binding().GetReadOnly(); }
    void SetReadOnly(bool Value) { FValue.SetReadOnly(Value); }
    bool GetAutoDisplay() const { return FValue.GetAutoDisplay(); }
    void SetAutoDisplay(bool Value) { FValue.SetAutoDisplay(Value); }
    const vcl::TNotifyEvent& GetOnNull() const { return FCore.GetOnNull(); }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FCore.SetOnNull(Value); }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FCore.GetOnMouseEnter(); }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseEnter(Value); }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FCore.GetOnMouseExit(); }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FCore.SetOnMouseExit(Value); }

    // Public.
    vcl::TField* GetField() const { return FValue.Binding().GetField(); }
    void SetNull(bool Value) { FValue.SetNull(Value); }
    void BeginUpdate() { FCore.BeginUpdate(); }
    void EndUpdate() { FCore.EndUpdate(); }
    void SelectNone() { FCore.SelectNone(); }
    bool IsClear() const { return FCore.IsClear(); }
    // The colour properties are stored once they stop following the suite.
    bool IsColorStored() const { return FCore.Colors.IsStored(); }
    bool ExecuteAction(vcl::TBasicAction* Action) override;
    bool UpdateAction(vcl::TBasicAction* Action) override;
    bool UseRightToLeftAlignment() const;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbMemo>& c);

    // Virtual methods introduced here, in slot order.
    virtual void DisplayText() { FCore.ShowNull(); }
    virtual void SetColors2Defaults() { FCore.LoadSuiteColors(); }
    virtual void LoadMemo() { FValue.LoadMemoNow(); }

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
    // The text a grid's copy of the control shows for the current record.
    vcl::String ReplicaText() const;

    // The value part first: the core asks it for the window's state.
    TMoxMemoFieldLink FValue;
    TMoxMemoCore FCore;
    // Paints the copies for grids: a plain EDIT window of the control's size
    // and font, made on demand.
    std::unique_ptr<vcl::TPaintControl> FPaintControl;
};

// What the data-aware memo and rich edit publish: the memo family's set,
// with the binding and AutoDisplay where they belong.
template <class T>
void PublishDbMemoFamily(vcl::TypInfo::ClassBuilder<T>& c)
{
    PublishMemoLook(c);
    c.Property("DataField", &T::GetDataField, &T::SetDataField);
    c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    PublishMemoState(c);
    c.Property("AutoDisplay", &T::GetAutoDisplay, &T::SetAutoDisplay, T::DefaultAutoDisplay);
    PublishMemoEvents(c);
    PublishMemoPlatform(c, TMemoLines::Omitted);
}

}  // namespace moxlyr
