// The parts every single-line edit of the suite is made of, whether it is a
// plain edit of this package or a data-aware one: TMoxEditCore holds the
// look (colour set, flat border), the null display and the keyboard null,
// the navigation and filter keys and the enter/exit sequence; TMoxTypedCore
// adds what the typed edits share: the string image of the value, the exit
// protocol with its conversion errors, and the bounds report.
//
// A control composes the parts and implements TMoxEditHost, the calls the
// parts make back into it: its own virtual methods (so that a descendant's
// override is the one that runs) and the few steps in which a plain edit
// and a data-aware one differ. The control's message handlers and dynamic
// methods forward to the parts, handing over the inherited call.
#pragma once

#include "sibling/MoxColors.h"
#include "sibling/MoxTypes.h"
#include "vcl/controls/PublishedSets.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/TypInfo.h"

#include <functional>

namespace moxlyr {

// What the parts call on their control.
class TMoxEditHost {
public:
    // The control's virtual methods of the same names.
    virtual void DisplayText() = 0;
    virtual void SetNull(bool Value) = 0;
    virtual void DoExitStart() = 0;
    virtual void Convert2Value() = 0;
    virtual vcl::String GetStrValue() = 0;
    virtual void SetStrValue(const vcl::String& Value) = 0;
    virtual void SetColors2Defaults() = 0;
    // Introduced by the typed and numeric edits; nothing before them.
    virtual void DoBoundsValidation() {}
    virtual void DoThousands() {}

    // Where a plain and a data-aware edit differ.
    // The control's ReadOnly property (a data-aware edit keeps it in its
    // data link).
    virtual bool ValueReadOnly() const = 0;
    // True while the control shows the value it has just read (a data-aware
    // edit reading its field): what it writes then is no change by anyone.
    virtual bool ReadingValue() const { return false; }
    // The user or the program is about to change the value: a data-aware
    // edit puts its record into edit mode. False when the value cannot
    // change now.
    virtual bool BeginValueEdit() = 0;
    // A change by the user or the program is under way: a data-aware edit
    // marks its data link modified, so that its record is written.
    virtual void MarkModified() = 0;
    // The value a typed edit holds has changed (or became null or not): a
    // plain edit tells its listeners.
    virtual void ValueChanged() {}
    // Esc while MoxESCAsUndo is off: the value the control held before the
    // user changed it is shown again.
    virtual void RestoreValue() = 0;
    // Whether the window may take typing on entry in a Far-East locale,
    // whose input method editors need a writable window.
    virtual bool CanModifyValue() const = 0;
    // The focus leaves after the exit start: the control stores what was
    // typed (a data-aware edit updates its record). It may raise; it hands
    // the focus back itself when it has to (TakeFocusBack).
    virtual void CommitValue() = 0;

protected:
    ~TMoxEditHost() = default;
};

// ---------------------------------------------------------------- TMoxEditCore

class TMoxEditCore {
public:
    static constexpr bool DefaultNumPadDecimal = false;
    static constexpr bool DefaultAllowKbdNull = true;
    static constexpr vcl::TAlignment DefaultAlignment = vcl::taLeftJustify;
    static constexpr bool DefaultBlankWhenNull = false;

    // The inherited handling of a message or method, which the control
    // hands over for the part to call at its place in the sequence.
    using TInherited = std::function<void()>;

    // Loads NullStr from MoxNullStr and the colours from the suite
    // settings; the control then runs UpdateColors.
    TMoxEditCore(vcl::TCustomEdit& Edit, TMoxEditHost& Host);
    TMoxEditCore(const TMoxEditCore&) = delete;
    TMoxEditCore& operator=(const TMoxEditCore&) = delete;

    // The state the control and its descendants read and set.
    bool IsNull = false;
    bool Focused = false;
    bool MouseOver = false;
    // Set by BeginUpdate: no colour updates, no border painting.
    bool Updating = false;
    // Set while a descendant rewrites its own text (live grouping), so that
    // showing the string does not redisplay the value.
    bool NoRedisplay = false;
    // The numeric-pad decimal key was pressed with NumPadDecimal: the
    // number edits' KeyPress types the locale's separator instead.
    bool DecimalKeyPending = false;
    // Characters typing may insert; the typed edits narrow it. Empty: every
    // printable character is refused.
    vcl::TSysCharSet ValidChars{{' ', '\xFF'}};

    TMoxColorSet Colors;
    TMoxFlatBorder Border;

    // ---- published settings
    void SetFlat(bool Value);
    void SetLineEdit(bool Value);
    void SetFlatBorder(vcl::Integer Value);
    bool GetNumPadDecimal() const { return FNumPadDecimal; }
    void SetNumPadDecimal(bool Value) { FNumPadDecimal = Value; }
    bool GetAllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }
    vcl::TAlignment GetAlignment() const { return FAlignment; }
    // Recreates the window, whose style carries the alignment.
    void SetAlignment(vcl::TAlignment Value);
    bool GetBlankWhenNull() const { return FBlankWhenNull; }
    void SetBlankWhenNull(bool Value);
    const vcl::String& GetNullStr() const { return FNullStr; }
    void SetNullStr(const vcl::String& Value);
    // Stored only when it differs from MoxNullStr and BlankWhenNull is off.
    bool IsNullStrStored() const;
    const vcl::TNotifyEvent& GetOnNull() const { return FOnNull; }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FOnNull = Value; }
    const vcl::TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(const vcl::TNotifyEvent& Value) { FOnMouseEnter = Value; }
    const vcl::TNotifyEvent& GetOnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(const vcl::TNotifyEvent& Value) { FOnMouseExit = Value; }

    // ---- null
    // The null text (or nothing with BlankWhenNull) while null.
    void ShowNull();
    // The common steps of SetNull once the control has decided that Value
    // stands: store the flag, let ClearStored clear what the control keeps
    // (a data-aware edit clears its field), mark the window modified unless
    // read-only, redisplay.
    void ApplyNull(bool Value, const std::function<void()>& ClearStored = {});
    bool IsClear() const { return IsNull || FEdit.GetText().empty(); }
    void SelectNone();

    // ---- look
    void BeginUpdate() { Updating = true; }
    void EndUpdate();
    void UpdateColors();
    void FlattenControl();
    // The control's read-only flag changed: the colours follow and, with
    // MoxNoTabStopOnReadOnly, the tab stop.
    void ReadOnlyChanged(bool Value);
    // The style bits of the alignment, the password character and
    // read-only, after the inherited CreateParams.
    void CreateParams(vcl::TCreateParams& Params) const;

    // ---- focus
    // Sends WM_NEXTDLGCTL to the parent form; false when there is none.
    bool MoveFocus(bool Previous);
    // The focus back to a control whose exit failed, when it can take it:
    // false for a control being disabled or hidden. TakeFocusBack also
    // selects the text for correction.
    bool TakeFocusBack();
    bool RefocusIfPossible();
    // From an exit start that handed the focus back after dealing with the
    // text itself: CM_EXIT stops before the value is committed.
    void AbortExit() { FAbortExit = true; }

    // ---- the control's handlers, with their inherited handling
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift, const TInherited& Inherited);
    void KeyPress(char& Key, const TInherited& Inherited);
    void WMCut(const TInherited& Inherited);
    void WMUndo(const TInherited& Inherited);
    void WMPaste(const TInherited& Inherited);
    void WMGetDlgCode(const TInherited& Inherited, vcl::TMessage& Message);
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
    bool Designing() const { return FEdit.GetComponentState().Contains(vcl::csDesigning); }
    // Whether the window has the multi-line style (an aligned edit has).
    bool IsMultiLine() const;
    void SetFocused(bool Value);
    // Cut and undo: dropped while read-only, else the value edit begun
    // before the window's handling.
    void ChangeByMessage(const TInherited& Inherited);
    // ColorRW clNone: the control takes its parent's colour afresh.
    void TakeParentColor();
    // ColorDisabled changed: the enabled-change handling repaints a
    // disabled control.
    void DisabledColorChanged();

    vcl::TCustomEdit& FEdit;
    TMoxEditHost& FHost;
    bool FNumPadDecimal = DefaultNumPadDecimal;
    bool FAllowKbdNull = DefaultAllowKbdNull;
    vcl::TAlignment FAlignment = DefaultAlignment;
    bool FBlankWhenNull = DefaultBlankWhenNull;
    vcl::String FNullStr;
    vcl::TNotifyEvent FOnNull;
    vcl::TNotifyEvent FOnMouseEnter;
    vcl::TNotifyEvent FOnMouseExit;
    // Inside CM_EXIT, and whether the focus came back (CM_ENTER) meanwhile.
    bool FExiting = false;
    bool FFocusReturned = false;
    bool FAbortExit = false;
};

// Color_Defaults and the six colours, as every control of the suite with a
// colour set publishes them.
template <class T>
void PublishColorSet(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("Color_Defaults", &T::GetColor_Defaults, &T::SetColor_Defaults, true).NotStored();
    // Stored only once they stopped following the suite settings, whose
    // values differ from the declared defaults: storing them would switch
    // Color_Defaults off when the form is read back.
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

// The published properties the edits share, for a control's
// RegisterProperties: the look (Flat to ColorRW), then, after what the
// control publishes between them (a data-aware edit's DataField and
// DataSource), the rest (NullStr to ParentFont).
template <class T>
void PublishEditLook(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("Flat", &T::GetFlat, &T::SetFlat, TMoxFlatBorder::DefaultFlat);
    c.Property("LineEdit", &T::GetLineEdit, &T::SetLineEdit, TMoxFlatBorder::DefaultLineEdit);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, TMoxFlatBorder::DefaultFlatBorder);
    c.Property("NumPadDecimal", &T::GetNumPadDecimal, &T::SetNumPadDecimal, TMoxEditCore::DefaultNumPadDecimal);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, TMoxEditCore::DefaultAllowKbdNull);
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, TMoxEditCore::DefaultAlignment);
    c.Property("BlankWhenNull", &T::GetBlankWhenNull, &T::SetBlankWhenNull, TMoxEditCore::DefaultBlankWhenNull);
    PublishColorSet(c);
}

template <class T>
void PublishEditRest(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, false);
    c.Property("AsString", &T::GetAsString, &T::SetAsString).NotStored();
    c.Version(MoxVersion);
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
    c.Property("OnMouseEnter", &T::GetOnMouseEnter, &T::SetOnMouseEnter);
    c.Property("OnMouseExit", &T::GetOnMouseExit, &T::SetOnMouseExit);
    c.Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, vcl::TCustomEdit::DefaultAutoSize);
    c.Property("Font", &T::GetFont, &T::SetFont);
    c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
}

// ---------------------------------------------------------------- TMoxTextCore

// The plain text edit's own steps: the text tidied (trimmed, in proper
// case) before it is taken as the value, and the focus moved on when the
// text is full.
class TMoxTextCore {
public:
    static constexpr bool DefaultAutoAdvance = false;
    static constexpr bool DefaultTrimTrailing = true;
    static constexpr bool DefaultTrimLeading = false;
    static constexpr bool DefaultProperAdjust = false;

    TMoxTextCore(vcl::TCustomEdit& Edit, TMoxEditCore& Core) : FEdit(Edit), FCore(Core) {}

    bool GetAutoAdvance() const { return FAutoAdvance; }
    void SetAutoAdvance(bool Value) { FAutoAdvance = Value; }
    bool GetTrimTrailing() const { return FTrimTrailing; }
    void SetTrimTrailing(bool Value) { FTrimTrailing = Value; }
    bool GetTrimLeading() const { return FTrimLeading; }
    void SetTrimLeading(bool Value) { FTrimLeading = Value; }
    bool GetProperAdjust() const { return FProperAdjust; }
    void SetProperAdjust(bool Value) { FProperAdjust = Value; }

    // The text trimmed at both ends, and case-converted.
    vcl::String TrimmedText() const;
    vcl::String LowerText() const;
    vcl::String UpperText() const;
    vcl::String ProperText() const;

    // The window text as it is taken: trailing blanks and control
    // characters removed with TrimTrailing, leading ones with TrimLeading,
    // then proper case with ProperAdjust.
    vcl::String TidiedText() const;
    // Shows Tidied when the window shows something else.
    void ShowTidied(const vcl::String& Tidied);
    // After the inherited KeyUp: with AutoAdvance, a full text moves the
    // focus on when the released key is printable, a navigation or a
    // function key (VK_SPACE and up), not Backspace, Tab, Enter, Shift,
    // Ctrl, Alt or Esc.
    void KeyUp(vcl::Word& Key, const TMoxEditCore::TInherited& Inherited);

private:
    vcl::TCustomEdit& FEdit;
    TMoxEditCore& FCore;
    bool FAutoAdvance = DefaultAutoAdvance;
    bool FTrimTrailing = DefaultTrimTrailing;
    bool FTrimLeading = DefaultTrimLeading;
    bool FProperAdjust = DefaultProperAdjust;
};

// The text edit's published properties, with the VCL edit set it
// republishes.
template <class T>
void PublishTextEdit(vcl::TypInfo::ClassBuilder<T>& c)
{
    using X = TMoxTextCore;
    c.Property("AutoAdvance", &T::GetAutoAdvance, &T::SetAutoAdvance, X::DefaultAutoAdvance);
    c.Property("TrimTrailing", &T::GetTrimTrailing, &T::SetTrimTrailing, X::DefaultTrimTrailing);
    c.Property("TrimLeading", &T::GetTrimLeading, &T::SetTrimLeading, X::DefaultTrimLeading);
    c.Property("ProperAdjust", &T::GetProperAdjust, &T::SetProperAdjust, X::DefaultProperAdjust);
    vcl::published::CustomEdit(
        c, {"AutoSize", "Color", "Font", "ParentColor", "ParentFont", "ReadOnly", "Text", "OnEnter", "OnExit"});
}

// ---------------------------------------------------------------- TMoxTypedCore

class TMoxTypedCore {
public:
    static constexpr bool DefaultBoundsEnabled = false;
    static constexpr vcl::TColor DefaultColorFontNeg = vcl::clWindowText;
    static constexpr vcl::TColor DefaultColorFontPos = vcl::clWindowText;
    static constexpr vcl::Integer DefaultWidth = 81;

    // The kinds of bounds violation passed to OnBoundsError.
    static constexpr vcl::Byte BoundOk = 0;
    static constexpr vcl::Byte BoundBelow = 1;
    static constexpr vcl::Byte BoundAbove = 2;

    using TInherited = TMoxEditCore::TInherited;

    // Gives the control the typed edits' width.
    TMoxTypedCore(vcl::TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core);
    TMoxTypedCore(const TMoxTypedCore&) = delete;
    TMoxTypedCore& operator=(const TMoxTypedCore&) = delete;

    // The string image of the value: the text last given to or taken from
    // the window.
    vcl::String StrValue;
    // The kind of the last bounds violation.
    vcl::Byte BoundError = BoundOk;
    // True while Convert2Value runs inside the exit protocol with validation
    // on: the edits whose parsers raise only when asked consult it.
    bool ExitValidating = false;

    // ---- published settings
    bool GetBoundsEnabled() const { return FBoundsEnabled; }
    void SetBoundsEnabled(bool Value) { FBoundsEnabled = Value; }
    // The window's length limit; setting an equal one does nothing.
    vcl::Integer GetMaxLength() const { return FEdit.GetMaxLength(); }
    void SetMaxLength(vcl::Integer Value);
    vcl::TColor GetColorFontNeg() const { return FColorFontNeg; }
    void SetColorFontNeg(vcl::TColor Value);
    vcl::TColor GetColorFontPos() const { return FColorFontPos; }
    void SetColorFontPos(vcl::TColor Value);
    bool GetIgnoreConvertError() const { return FIgnoreConvertError; }
    void SetIgnoreConvertError(bool Value) { FIgnoreConvertError = Value; }
    bool GetYearValidation() const { return FYearValidation; }
    void SetYearValidation(bool Value) { FYearValidation = Value; }
    bool GetConvertOK() const { return FConvertOK; }
    const TMoxBoundsValidationEvent& GetOnBoundsError() const { return FOnBoundsError; }
    void SetOnBoundsError(const TMoxBoundsValidationEvent& Value) { FOnBoundsError = Value; }
    const TMoxExitStartEvent& GetOnExitStart() const { return FOnExitStart; }
    void SetOnExitStart(const TMoxExitStartEvent& Value) { FOnExitStart = Value; }
    const TMoxConvertErrorEvent& GetOnConvertError() const { return FOnConvertError; }
    void SetOnConvertError(const TMoxConvertErrorEvent& Value) { FOnConvertError = Value; }

    // ---- the string image
    // The window text, kept as the string image.
    vcl::String GetStrValue();
    // Shows Value: when it differs from the image, a change by the program
    // or the user edits the value, the window shows it, the value follows
    // (Convert2Value) and, unless NoRedisplay, is shown formatted.
    void SetStrValue(const vcl::String& Value);
    // True while the window shows, untouched, what it made of Text given
    // last through SetStrValue (also while it is being given).
    bool ShowsAsGiven(const vcl::String& Text) const
    {
        return Text == FGivenText && (FGiving || FEdit.GetText() == FShownText);
    }
    // The null display, or the current text, through SetStrValue.
    void DisplayText();
    // The value setters' common step: a change by the program or the user
    // (not while the control reads its value, not while read-only) begins
    // an edit of the value and marks it modified. False when the control
    // died meanwhile.
    bool NoteValueChange();

    // Whether a value store also redisplays the value.
    enum class Redisplay : bool { No, Yes };
    // The value setters' rule: an equal value on a non-null control changes
    // nothing; otherwise a change by the program or the user edits the
    // value (NoteValueChange, before anything changes: beginning the edit
    // reads the field again), the value is stored, the null flag cleared,
    // the value shown (with Show) and the control's listeners told.
    template <class T>
    void Store(T& Slot, T Value, Redisplay Show);
    // For the getters that convert the text first: Convert2Value, with a
    // text that does not convert (yet) keeping the last value, as while
    // typing.
    void ConvertQuietly() const;
    // Whether the text is a value to convert: not while it shows the null
    // text, nor while designing, where an unbound edit shows its name.
    bool HoldsValue() const;
    // DisplayText of a typed edit: the null display, or Format() shown with
    // the font colour of the sign it shows (a leading "-").
    void ShowValue(const std::function<vcl::String()>& Format);
    // True while the exit protocol runs.
    bool InExitStart() const { return FInExitStart; }

    // ---- colours
    // The suite's font colours, for the control's SetColors2Defaults.
    void LoadSuiteFontColors();
    // Shows a formatted value and gives the font the colour of its sign.
    void ShowSigned(const vcl::String& Text, bool Negative);

    // ---- the exit protocol and bounds
    void DoExitStart();
    // The base bounds check: with BoundsEnabled, OnBoundsError with the
    // current BoundError, else the "unacceptable" message.
    void ReportUnacceptable();
    // The bounds shape of the typed edits: kind 1 below, 2 above, both
    // bounds inclusive; reported through OnBoundsError or a message naming
    // the bound, after which the focus returns to the control.
    void ReportBounds(bool Below, bool Above, const vcl::String& LowerText, const vcl::String& UpperText);

    // ---- the control's dynamic methods, with their inherited handling
    void Change(const TInherited& Inherited);
    void DoEnter(const TInherited& Inherited);
    void DoExit(const TInherited& Inherited);

private:
    vcl::TCustomEdit& FEdit;
    TMoxEditHost& FHost;
    TMoxEditCore& FCore;
    bool FBoundsEnabled = DefaultBoundsEnabled;
    vcl::TColor FColorFontNeg = DefaultColorFontNeg;
    vcl::TColor FColorFontPos = DefaultColorFontPos;
    bool FIgnoreConvertError = false;
    bool FYearValidation = false;
    bool FConvertOK = true;
    bool FInExitStart = false;
    // The text last given to the window, and what the window made of it
    // (its CharCase changes letters): giving the same text again while the
    // window still shows that is no change.
    vcl::String FGivenText;
    vcl::String FShownText;
    bool FGiving = false;
    TMoxBoundsValidationEvent FOnBoundsError;
    TMoxExitStartEvent FOnExitStart;
    TMoxConvertErrorEvent FOnConvertError;
};

template <class T>
void TMoxTypedCore::Store(T& Slot, T Value, Redisplay Show)
{
    if (Value == Slot && !FCore.IsNull)
        return;
    // The dataset's events (the edit begun) and the text's OnChange (the
    // redisplay) may free the control.
    const vcl::LifetimeWatch alive(&FEdit);
    if (!NoteValueChange())
        return;
    Slot = Value;
    // Ending a null tells the control's listeners itself.
    const bool wasNull = FCore.IsNull;
    FHost.SetNull(false);
    if (alive && Show == Redisplay::Yes)
        FHost.DisplayText();
    if (alive && !wasNull)
        FHost.ValueChanged();
}

// The published properties of the validated base, for a control's
// RegisterProperties, with the VCL edit set it republishes.
template <class T>
void PublishTypedEdit(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("BoundsEnabled", &T::GetBoundsEnabled, &T::SetBoundsEnabled, TMoxTypedCore::DefaultBoundsEnabled);
    // No declared default: always written, as the VCL's MaxLength is.
    c.Property("MaxLength", &T::GetMaxLength, &T::SetMaxLength);
    c.Property("OnBoundsError", &T::GetOnBoundsError, &T::SetOnBoundsError);
    c.Property("OnExitStart", &T::GetOnExitStart, &T::SetOnExitStart);
    // MaxLength is the base edit's own; AutoSize is published again in its
    // ancestor's place.
    vcl::published::CustomEdit(
        c, {"MaxLength", "Color", "Font", "ParentColor", "ParentFont", "ReadOnly", "Text", "OnEnter", "OnExit"});
}

}  // namespace moxlyr
