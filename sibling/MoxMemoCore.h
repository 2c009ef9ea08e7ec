// The part every multi-line editor of the suite is made of, the memo and
// the rich edit, whether plain or data-aware: TMoxMemoCore holds the look
// (colour set, flat border, hover), the null state and the keyboard null,
// the key steps around the inherited KeyPress, the clipboard guards, and
// the enter/exit sequence.
//
// The editor composes the part with a second one that holds its value and
// implements TMoxMemoHost: the plain editors' own text (TMoxMemoText), or a
// data-aware editor's field with its lazily loaded blob. The editor's
// handlers forward to the core, handing over the inherited call.
#pragma once

#include "sibling/MoxColors.h"
#include "sibling/MoxTypes.h"
#include "vcl/controls/ComCtrls.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"

#include <functional>

namespace moxlyr {

// What the core asks of the part that holds the editor's value.
class TMoxMemoHost {
public:
    // The editor's ReadOnly property.
    virtual bool ValueReadOnly() const = 0;
    // Whether the window may take typing now (a data-aware editor's only
    // while its record is being edited and its contents are loaded).
    virtual bool WindowWritable() const = 0;
    // Whether a typed printable character fits the value (a data-aware
    // editor asks its field).
    virtual bool AcceptsChar(char Key) const = 0;
    // The user is about to change the text: a data-aware editor puts its
    // record into edit mode.
    virtual void BeginValueEdit() = 0;
    // The text has changed: a data-aware editor marks its link modified.
    virtual void MarkModified() = 0;
    // The editor's SetNull (Ctrl+N, typing over a null).
    virtual void SetNull(bool Value) = 0;
    // Loads contents not loaded yet (a data-aware editor's blob).
    virtual void LoadMemo() = 0;
    // The focus came or went.
    virtual void FocusChanged(bool Focused) = 0;
    // Esc: the value before the user's change comes back.
    virtual void RestoreValue() = 0;
    // Whether the value may change at all (the Far-East input methods get
    // a writable window on entry when it may).
    virtual bool CanModifyValue() const = 0;
    // The focus leaves: the value is stored (a data-aware editor writes its
    // record). It may raise; it takes the focus back itself.
    virtual void CommitValue() = 0;

protected:
    ~TMoxMemoHost() = default;
};

// ---------------------------------------------------------------- TMoxMemoCore

class TMoxMemoCore {
public:
    static constexpr bool DefaultAllowKbdNull = true;

    using TInherited = std::function<void()>;

    // The editor's own virtual methods, so that a descendant's overrides
    // are the ones the core reaches.
    struct TVirtuals {
        std::function<void()> DisplayText;
        std::function<void()> SetColors2Defaults;
    };

    // Loads the colours from the suite settings and gives the window the
    // read-only state the host asks for.
    TMoxMemoCore(vcl::TCustomMemo& Memo, TMoxMemoHost& Host, TVirtuals Virtuals);
    TMoxMemoCore(const TMoxMemoCore&) = delete;
    TMoxMemoCore& operator=(const TMoxMemoCore&) = delete;

    // The state the editor and its value part read and set.
    bool IsNull = false;
    // The editor holds its real contents (always, for a plain editor).
    bool MemoLoaded = false;
    bool Focused = false;

    TMoxColorSet Colors;
    TMoxFlatBorder Border;

    vcl::TCustomMemo& Memo() const { return FMemo; }

    // ---- published settings
    bool GetAllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }
    void SetFlat(bool Value);
    void SetFlatBorder(vcl::Integer Value);
    const vcl::TNotifyEvent& GetOnNull() const { return FOnNull; }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FOnNull = Value; }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FOnMouseEnter = Value; }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FOnMouseExit = Value; }
    // The editor's read-only flag changed: the window, the colours and
    // (with MoxNoTabStopOnReadOnly) the tab stop follow.
    void ReadOnlyChanged(bool Value);
    // The window takes typing exactly while the host says it may.
    void UpdateWindowReadOnly();

    // ---- null
    // The common steps of SetNull once the value part has decided that
    // Value stands: store the flag, let ClearStored clear what the part
    // keeps (a data-aware editor clears its field, swallowing its errors),
    // mark the window modified unless read-only, redisplay.
    void ApplyNull(bool Value, const std::function<void()>& ClearStored = {});
    // DisplayText's algorithm: the null state shows as an empty text.
    void ShowNull();
    bool IsClear() const { return IsNull || FMemo.GetText().empty(); }
    void SelectNone();

    // ---- look
    void BeginUpdate() { FUpdating = true; }
    void EndUpdate();
    void UpdateColors();
    void FlattenControl();
    // SetColors2Defaults' algorithm: the six suite colours.
    void LoadSuiteColors() { Colors.LoadSuiteColors(); }

    // ---- the editor's handlers, with their inherited handling
    // RichKeys: Backspace and Ctrl+V/Ctrl+X start an edit too (the rich
    // edit's window changes its text on them without a character).
    enum class TEditKeys { Memo, RichEdit };
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift, TEditKeys Keys, const TInherited& Inherited);
    void KeyPress(char& Key, const TInherited& Inherited);
    void WMCut(const TInherited& Inherited) { Clipboard(false, Inherited); }
    void WMPaste(const TInherited& Inherited) { Clipboard(true, Inherited); }
    void WMUndo(const TInherited& Inherited) { Clipboard(false, Inherited); }
    void WMLButtonDblClk(const TInherited& Inherited);
    void Change(const TInherited& Inherited);
    void CMEnter(const TInherited& Inherited);
    void DoEnter(const TInherited& Inherited);
    void CMExit(const TInherited& Inherited);
    void DoExit(const TInherited& Inherited);
    void CMEnabledChanged(const TInherited& Inherited);
    void CMFontChanged(const TInherited& Inherited);
    void WMNCPaint(const TInherited& Inherited);
    void CMMouseEnter(const TInherited& Inherited);
    void CMMouseLeave(const TInherited& Inherited);

private:
    bool IsDesigning() const { return FMemo.GetComponentState().Contains(vcl::csDesigning); }
    void SetWindowReadOnly(bool Value) { FMemo.vcl::TCustomEdit::SetReadOnly(Value); }
    void SetFocused(bool Value);
    // The steps before and after the inherited KeyPress.
    bool KeyPressBefore(char& Key);
    void KeyPressAfter(char& Key);
    // Cut, paste and undo: dropped while read-only; else the edit begins
    // (and a paste ends the null state) before the window's handling.
    void Clipboard(bool Paste, const TInherited& Inherited);
    // ColorRW clNone: the editor takes its parent's colour afresh.
    void TakeParentColor();
    void EnabledChanged();
    void SetHot(bool Value);

    vcl::TCustomMemo& FMemo;
    TMoxMemoHost& FHost;
    TVirtuals FVirtuals;
    bool FAllowKbdNull = DefaultAllowKbdNull;
    bool FMouseOver = false;
    bool FUpdating = false;
    vcl::TNotifyEvent FOnNull;
    vcl::TNotifyEvent FOnMouseEnter;
    vcl::TNotifyEvent FOnMouseExit;
};

// ---------------------------------------------------------------- TMoxMemoText

// The plain editors' value: their text, with the editor's own read-only
// flag (the window is read-only exactly while it is set), a null state of
// its own, and Esc bringing back the text the editor had on entry.
class TMoxMemoText : public TMoxMemoHost {
public:
    // How the editor's whole contents are read and put back (a rich edit's
    // as RTF, so that Esc keeps the formatting); empty: the text.
    struct TContents {
        std::function<vcl::String()> Save;
        std::function<void(const vcl::String&)> Load;
    };

    explicit TMoxMemoText(TMoxMemoCore& Core, TContents Contents = {}) : FCore(Core), FContents(std::move(Contents)) {}

    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    // Ctrl+N and SetNull(True) empty the text, unless the editor is
    // read-only; a typed character or a paste ends the null state.
    void SetNull(bool Value) override;

    bool ValueReadOnly() const override { return FReadOnly; }
    bool WindowWritable() const override { return !FReadOnly; }
    bool AcceptsChar(char) const override { return true; }
    void BeginValueEdit() override {}
    void MarkModified() override {}
    void LoadMemo() override {}
    void FocusChanged(bool Focused) override;
    void RestoreValue() override;
    bool CanModifyValue() const override { return !FReadOnly; }
    void CommitValue() override {}

private:
    TMoxMemoCore& FCore;
    TContents FContents;
    bool FReadOnly = false;
    // The contents and null state on entry, which Esc brings back.
    vcl::String FEntryText;
    bool FEntryNull = false;
};

// The published properties the memo and the rich edit share, for an
// editor's RegisterProperties: the look (Flat to ColorRW), then, after what
// the editor publishes between them (a data-aware one's DataField and
// DataSource), ReadOnly and Version, then, after a data-aware editor's
// AutoDisplay, the events and what the editors re-publish of TCustomMemo
// (the plain ones their Lines too).
template <class T>
void PublishMemoLook(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("Flat", &T::GetFlat, &T::SetFlat, TMoxFlatBorder::DefaultFlat);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, TMoxFlatBorder::DefaultFlatBorder);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, TMoxMemoCore::DefaultAllowKbdNull);
    c.Property("Color_Defaults", &T::GetColor_Defaults, &T::SetColor_Defaults, true).NotStored();
    // Stored only once they stopped following the suite settings.
    c.Property("ColorBorderFocus", &T::GetColorBorderFocus, &T::SetColorBorderFocus,
               TMoxColorSet::DefaultColorBorderFocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorBorderUnfocus", &T::GetColorBorderUnfocus, &T::SetColorBorderUnfocus,
               TMoxColorSet::DefaultColorBorderUnfocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorDisabled", &T::GetColorDisabled, &T::SetColorDisabled, TMoxColorSet::DefaultColorDisabled)
        .Stored(&T::IsColorStored);
    c.Property("ColorFocus", &T::GetColorFocus, &T::SetColorFocus, TMoxColorSet::DefaultColorFocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorRO", &T::GetColorRO, &T::SetColorRO, TMoxColorSet::DefaultColorRO).Stored(&T::IsColorStored);
    c.Property("ColorRW", &T::GetColorRW, &T::SetColorRW, TMoxColorSet::DefaultColorRW).Stored(&T::IsColorStored);
}

template <class T>
void PublishMemoState(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, false);
    c.Version(MoxVersion);
}

template <class T>
void PublishMemoEvents(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
    c.Property("OnMouseEnter", &T::GetOnMouseEnter, &T::SetOnMouseEnter);
    c.Property("OnMouseExit", &T::GetOnMouseExit, &T::SetOnMouseExit);
}

// What the editors re-publish of TCustomMemo; a data-aware editor's Lines
// are its field's, not a property of its own.
enum class TMemoLines { Published, Omitted };

template <class T>
void PublishMemoPlatform(vcl::TypInfo::ClassBuilder<T>& c, TMemoLines Lines)
{
    if (Lines == TMemoLines::Published)
        vcl::published::CustomMemo(c, {"Color", "OEMConvert", "ParentColor", "ReadOnly", "OnEnter", "OnExit"});
    else
        vcl::published::CustomMemo(c, {"Color", "Lines", "OEMConvert", "ParentColor", "ReadOnly", "OnEnter", "OnExit"});
}

// What the rich edits publish beyond the memo family.
template <class T>
void PublishRichEditExtras(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("HideScrollBars", &T::GetHideScrollBars, &T::SetHideScrollBars, T::DefaultHideScrollBars);
    c.Property("PlainText", &T::GetPlainText, &T::SetPlainText, T::DefaultPlainText);
    c.Property("OnProtectChange", &T::GetOnProtectChange, &T::SetOnProtectChange).TypeName(vcl::RichEditProtectChangeType);
    c.Property("OnResizeRequest", &T::GetOnResizeRequest, &T::SetOnResizeRequest);
    c.Property("OnSaveClipboard", &T::GetOnSaveClipboard, &T::SetOnSaveClipboard).TypeName(vcl::RichEditSaveClipboardType);
    c.Property("OnSelectionChange", &T::GetOnSelectionChange, &T::SetOnSelectionChange);
}

}  // namespace moxlyr
