// The spin edits: a typed edit at the left and two stacked arrow buttons
// at the right that step its value between a lower and an upper bound,
// stopping at the bound or, from the bound itself, wrapping to the other.
// The buttons repeat while held; Up and Down step like them, PgUp and PgDn
// by PageStep, Ctrl+PgUp and Ctrl+PgDn jump to the bounds.
//
// TMoxCustomSpinEdit holds the stepping, the layout and the arrows-as-Tab
// switch; TMoxCustomIntSpinEdit (integers and years),
// TMoxCustomFloatSpinEdit, TMoxCustomMonthSpinEdit and
// TMoxCustomDOWSpinEdit give it their value type and bounds. The plain spin
// edits here and the data-aware ones of MoxLyrDbSpinEdit and
// MoxLyrDbDateTimeSpinEdit only choose their edit class.
#pragma once

#include "sibling/MoxButtons.h"
#include "sibling/MoxComposite.h"
#include "sibling/MoxDateTime.h"
#include "sibling/MoxDateTimeValues.h"
#include "sibling/MoxTypes.h"

#include <functional>

namespace moxlyr {

// ---------------------------------------------------------------- TMoxCustomSpinEdit

class TMoxCustomSpinEdit : public TMoxCompositeEdit {
public:
    using inherited = TMoxCompositeEdit;

    static constexpr vcl::Integer ButtonWidth = 16;
    static constexpr vcl::Integer EditWidth = 71;
    static constexpr vcl::Integer DefaultWidth = 87;
    static constexpr bool DefaultFlatSpinBtns = false;
    static constexpr bool DefaultArrows = true;
    static constexpr bool DefaultWrap = false;
    static constexpr vcl::Cardinal DefaultInterval = 400;
    static constexpr vcl::Integer DefaultStep = 1;
    static constexpr vcl::Integer DefaultPageStep = 10;

    // Published.
    bool GetFlatSpinBtns() const { return FUpButton->GetFlat(); }
    void SetFlatSpinBtns(bool Value);
    // While the edit has the focus, MoxArrowsAsTab is off, so that Up and
    // Down step the value instead of moving the focus.
    bool GetArrows() const { return FArrows; }
    void SetArrows(bool Value) { FArrows = Value; }
    bool GetWrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    // The repeat interval of both buttons, in milliseconds.
    vcl::Cardinal GetInterval() const { return FInterval; }
    void SetInterval(vcl::Cardinal Value);
    vcl::Integer GetStep() const { return static_cast<vcl::Integer>(FStep); }
    void SetStep(vcl::Integer Value) { FStep = Value; }
    vcl::Integer GetPageStep() const { return static_cast<vcl::Integer>(FPageStep); }
    void SetPageStep(vcl::Integer Value) { FPageStep = Value; }
    const vcl::TNotifyEvent& GetOnUpClick() const { return FOnUpClick; }
    void SetOnUpClick(const vcl::TNotifyEvent& Value) { FOnUpClick = Value; }
    const vcl::TNotifyEvent& GetOnDownClick() const { return FOnDownClick; }
    void SetOnDownClick(const vcl::TNotifyEvent& Value) { FOnDownClick = Value; }

    // Public.
    TMoxSpeedBtn* GetUpButton() const { return FUpButton; }
    TMoxSpeedBtn* GetDownButton() const { return FDownButton; }
    // The buttons' clicks (Sender the button): nothing while read-only;
    // else the focus to the edit, the record into edit mode (a refusal
    // raises before anything changed), OnUpClick or OnDownClick, and one
    // step.
    void UpClick(vcl::TObject* Sender);
    void DownClick(vcl::TObject* Sender);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomSpinEdit>&) {}

protected:
    // How a value family differs.
    struct TSpinRules {
        // A value of 0 is read as it is, outside the bounds too (an empty
        // field is no value to lift).
        bool ZeroStays;
        // A button step tells the edit once more that its text changed, so
        // that OnChange fires even when the value stayed at its bound.
        bool ChangeAfterStep;
        // A value read from the form file is brought into the bounds.
        bool ClampOnLoad;
    };

    TMoxCustomSpinEdit(vcl::TComponent* AOwner, TSpinRules Rules, vcl::Extended Min, vcl::Extended Max,
                       vcl::Extended PageStep);
    ~TMoxCustomSpinEdit() override = default;

    // Makes the parts: the edit E, Width wide, whose value Get reads and
    // Set writes, and the two buttons; then the panel DefaultWidth wide.
    template <class E, class G, class S>
    E* AutoInitialize(vcl::Integer Width, vcl::Integer PanelWidth, G Get, S Set);

    // On the focus: the arrows-as-Tab switch off while the edit has it,
    // the value brought into the bounds when it leaves.
    void EditEnter(vcl::TObject* Sender) override;
    void EditExit(vcl::TObject* Sender) override;
    // After OnKeyDown: the page keys, the bounds keys and the arrows.
    void EditKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift) override;
    void AutoDestroy() override;
    void Loaded() override;
    // The edit at the left, the up button over the down button at the
    // right (the up one takes the extra pixel of an odd height).
    void Resize() override;

    // The value and its bounds, in the widest type; the families show
    // them in theirs.
    vcl::Extended InnerValue() const { return FRead(); }
    void SetInnerValue(vcl::Extended Value) const { FWrite(Value); }
    // The value brought into the bounds (and written back when it was
    // outside), 0 left alone where the family says so.
    vcl::Extended SpinValue() const;
    // Value brought into the bounds and written when it differs.
    void SetSpinValue(vcl::Extended Value);
    vcl::Extended SpinMin() const { return FMin; }
    vcl::Extended SpinMax() const { return FMax; }
    // Each drags the other bound along: Min <= Max always.
    void SetSpinMin(vcl::Extended Value);
    void SetSpinMax(vcl::Extended Value);
    vcl::Extended FStep = DefaultStep;
    vcl::Extended FPageStep;

private:
    enum class Direction { Up, Down };
    void ButtonStep(vcl::TObject* Sender, Direction Way);
    vcl::Extended Stepped(vcl::Extended From, vcl::Extended By, Direction Way) const;
    void BindValue(std::function<vcl::Extended()> Read, std::function<void(vcl::Extended)> Write);
    void FinishParts(vcl::Integer PanelWidth);
    void RestoreArrowsAsTab();

    const TSpinRules FRules;
    vcl::Extended FMin;
    vcl::Extended FMax;
    bool FArrows = DefaultArrows;
    bool FWrap = DefaultWrap;
    vcl::Cardinal FInterval = DefaultInterval;
    // MoxArrowsAsTab as the edit found it on entry, while it is switched off.
    bool FSavedArrowsAsTab = false;
    bool FArrowsSwitched = false;
    bool FResizing = false;
    TMoxSpeedBtn* FUpButton = nullptr;
    TMoxSpeedBtn* FDownButton = nullptr;
    std::function<vcl::Extended()> FRead;
    std::function<void(vcl::Extended)> FWrite;
    vcl::TNotifyEvent FOnUpClick;
    vcl::TNotifyEvent FOnDownClick;
};

template <class E, class G, class S>
E* TMoxCustomSpinEdit::AutoInitialize(vcl::Integer Width, vcl::Integer PanelWidth, G Get, S Set)
{
    E* edit = MakeEdit<E>(Width);
    BindValue([edit, Get] { return static_cast<vcl::Extended>((edit->*Get)()); },
              [edit, Set](vcl::Extended Value) { (edit->*Set)(static_cast<decltype((edit->*Get)())>(Value)); });
    FUpButton = MakeButton<TMoxSpeedBtn>(&TMoxCustomSpinEdit::UpClick);
    FDownButton = MakeButton<TMoxSpeedBtn>(&TMoxCustomSpinEdit::DownClick);
    FinishParts(PanelWidth);
    return edit;
}

// ---------------------------------------------------------------- TMoxCustomIntSpinEdit

// Integers between Min and Max; with the year rule, years whose two-digit
// forms are expanded.
class TMoxCustomIntSpinEdit : public TMoxCustomSpinEdit {
public:
    using inherited = TMoxCustomSpinEdit;

    static constexpr vcl::Integer DefaultMin = 0;
    static constexpr vcl::Integer DefaultMax = 100;
    static constexpr vcl::Word DefaultYear = 1999;
    static constexpr vcl::Word DefaultMinYear = 1900;
    static constexpr vcl::Word DefaultMaxYear = 2100;

    // Published.
    vcl::Integer GetMin() const { return static_cast<vcl::Integer>(SpinMin()); }
    void SetMin(vcl::Integer Value) { SetSpinMin(Value); }
    vcl::Integer GetMax() const { return static_cast<vcl::Integer>(SpinMax()); }
    void SetMax(vcl::Integer Value) { SetSpinMax(Value); }
    void SetValue(vcl::Integer Value) { SetSpinValue(Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomIntSpinEdit>&) {}

    // Virtual methods introduced here.
    // The value, brought into the bounds; 0 stays.
    virtual vcl::Integer GetValue() const { return static_cast<vcl::Integer>(SpinValue()); }

protected:
    explicit TMoxCustomIntSpinEdit(vcl::TComponent* AOwner);
    ~TMoxCustomIntSpinEdit() override = default;

    template <class E>
    E* AutoInitialize() { return inherited::AutoInitialize<E>(EditWidth, DefaultWidth, &E::GetIntValue, &E::SetIntValue); }

    // The years of a year spin edit, published by it: its bounds, its
    // value starting at the current year, and the two-digit rule.
    void StartYears();
    vcl::Word GetYear() const { return static_cast<vcl::Word>(GetValue()); }
    void SetYear(vcl::Word Value);
    vcl::Word GetYearCutoff() const { return FYearCutoff; }
    void SetYearCutoff(vcl::Word Value);
    TMox2DigitYr GetYearDigitType() const { return FYearDigitType; }
    void SetYearDigitType(TMox2DigitYr Value);
    // A year below 100 by YearDigitType: by the cut-off (into the 2000s
    // when the 1900s form is below YearCutoff), by history (into the 2000s
    // when that is not in the future), or as it is.
    vcl::Word AdjustYear(vcl::Word Year) const;
    void TodayYear() { SetYear(static_cast<vcl::Word>(ThisYear())); }
    // A two-digit year typed is expanded when the focus leaves.
    void ExpandYear() { SetInnerValue(AdjustYear(static_cast<vcl::Word>(InnerValue()))); }
    bool IsYearStored() const { return GetYear() != DefaultYear; }

private:
    vcl::Word FYearCutoff = 0;
    TMox2DigitYr FYearDigitType = dyAsTyped;
};

// ---------------------------------------------------------------- TMoxCustomFloatSpinEdit

// Extended-precision numbers between Min and Max.
class TMoxCustomFloatSpinEdit : public TMoxCustomSpinEdit {
public:
    using inherited = TMoxCustomSpinEdit;

    static constexpr vcl::Extended DefaultMin = 0;
    static constexpr vcl::Extended DefaultMax = 100;

    // Published.
    vcl::Extended GetMin() const { return SpinMin(); }
    void SetMin(vcl::Extended Value) { SetSpinMin(Value); }
    vcl::Extended GetMax() const { return SpinMax(); }
    void SetMax(vcl::Extended Value) { SetSpinMax(Value); }
    vcl::Extended GetStep() const { return FStep; }
    void SetStep(vcl::Extended Value) { FStep = Value; }
    vcl::Extended GetPageStep() const { return FPageStep; }
    void SetPageStep(vcl::Extended Value) { FPageStep = Value; }
    bool GetFullAccuracy() const { return Inner().GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { Inner().SetFullAccuracy(Value); }
    vcl::Byte GetDecimalPlaces() const { return Inner().GetDecimalPlaces(); }
    void SetDecimalPlaces(vcl::Byte Value) { Inner().SetDecimalPlaces(Value); }
    void SetValue(vcl::Extended Value) { SetSpinValue(Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomFloatSpinEdit>&) {}

    // Virtual methods introduced here.
    virtual vcl::Extended GetValue() const { return SpinValue(); }

protected:
    explicit TMoxCustomFloatSpinEdit(vcl::TComponent* AOwner);
    ~TMoxCustomFloatSpinEdit() override = default;

    template <class E>
    E* AutoInitialize()
    {
        return inherited::AutoInitialize<E>(EditWidth, DefaultWidth, &E::GetFloatValue, &E::SetFloatValue);
    }
};

// ---------------------------------------------------------------- month and weekday

// Months 1 to 12 (or weekdays 1 to 7) shown by number or name, wrapping by
// default; 0 (no month) is lifted to 1 when read. The value part is the
// edit's own (TMoxMonthValue, TMoxDOWValue).
class TMoxCustomMonthSpinEdit : public TMoxCustomSpinEdit {
public:
    using inherited = TMoxCustomSpinEdit;

    static constexpr vcl::Integer EditWidth = 81;
    static constexpr vcl::Integer DefaultWidth = 97;
    static constexpr vcl::Integer DefaultPageStep = 3;
    static constexpr bool DefaultWrap = true;
    static constexpr TMoxMonthFormatType DefaultMonthFormat = mfShortName;

    // Published.
    TMoxMonthFormatType GetMonthFormat() const { return FMonth->GetMonthFormat(); }
    void SetMonthFormat(TMoxMonthFormatType Value) { FMonth->SetMonthFormat(Value); }

    // Public.
    vcl::Word GetMonth() const { return static_cast<vcl::Word>(SpinValue()); }
    void SetMonth(vcl::Word Value) { SetSpinValue(Value); }
    vcl::String GetMonthShort() const { return FMonth->GetMonthShort(); }
    void SetMonthShort(const vcl::String& Value) { FMonth->SetMonthShort(Value); }
    vcl::String GetMonthLong() const { return FMonth->GetMonthLong(); }
    void SetMonthLong(const vcl::String& Value) { FMonth->SetMonthLong(Value); }
    void Today() { FMonth->Today(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomMonthSpinEdit>&) {}

protected:
    explicit TMoxCustomMonthSpinEdit(vcl::TComponent* AOwner);
    ~TMoxCustomMonthSpinEdit() override = default;

    template <class E>
    E* AutoInitialize()
    {
        E* edit = inherited::AutoInitialize<E>(EditWidth, DefaultWidth, &E::GetMonth, &E::SetMonth);
        FMonth = edit;
        SetMonthFormat(DefaultMonthFormat);
        return edit;
    }

    // The panel follows the edit's height.
    void DoFontChange() override;

private:
    TMoxMonthValue* FMonth = nullptr;
};

class TMoxCustomDOWSpinEdit : public TMoxCustomSpinEdit {
public:
    using inherited = TMoxCustomSpinEdit;

    static constexpr vcl::Integer EditWidth = TMoxCustomMonthSpinEdit::EditWidth;
    static constexpr vcl::Integer DefaultWidth = TMoxCustomMonthSpinEdit::DefaultWidth;
    static constexpr vcl::Integer DefaultPageStep = TMoxCustomMonthSpinEdit::DefaultPageStep;
    static constexpr bool DefaultWrap = TMoxCustomMonthSpinEdit::DefaultWrap;
    static constexpr TMoxDOWFormatType DefaultDOWFormat = dowShortName;
    static constexpr bool DefaultISO8601 = TMoxDOWValue::DefaultISO8601;

    // Published.
    TMoxDOWFormatType GetDOWFormat() const { return FDOW->GetDOWFormat(); }
    void SetDOWFormat(TMoxDOWFormatType Value) { FDOW->SetDOWFormat(Value); }
    // Which day is 1: Sunday (the VCL's numbering) or, with ISO8601, Monday.
    bool GetISO8601() const { return FDOW->GetISO8601(); }
    void SetISO8601(bool Value) { FDOW->SetISO8601(Value); }

    // Public.
    vcl::Word GetDOW() const { return static_cast<vcl::Word>(SpinValue()); }
    void SetDOW(vcl::Word Value) { SetSpinValue(Value); }
    vcl::String GetDOWShort() const { return FDOW->GetDOWShort(); }
    void SetDOWShort(const vcl::String& Value) { FDOW->SetDOWShort(Value); }
    vcl::String GetDOWLong() const { return FDOW->GetDOWLong(); }
    void SetDOWLong(const vcl::String& Value) { FDOW->SetDOWLong(Value); }
    void Today() { FDOW->Today(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomDOWSpinEdit>&) {}

protected:
    explicit TMoxCustomDOWSpinEdit(vcl::TComponent* AOwner);
    ~TMoxCustomDOWSpinEdit() override = default;

    template <class E>
    E* AutoInitialize()
    {
        E* edit = inherited::AutoInitialize<E>(EditWidth, DefaultWidth, &E::GetDOW, &E::SetDOW);
        FDOW = edit;
        SetDOWFormat(DefaultDOWFormat);
        return edit;
    }

    void DoFontChange() override;

private:
    TMoxDOWValue* FDOW = nullptr;
};

// ---------------------------------------------------------------- publishing

// The spin edits' published properties, in their order: the layout and
// look, then a data-aware one's binding, then the stepping and the rest.
// The integer and float families publish their bounds (Bounds); the month
// and weekday ones name their format property between Interval and
// NullStr (Format).
template <class T>
void PublishSpinHead(vcl::TypInfo::ClassBuilder<T>& c, vcl::Integer Width)
{
    using S = TMoxCustomSpinEdit;
    c.Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, S::DefaultAutoSize);
    c.Property("Height", &T::GetHeight, &T::SetHeight, S::DefaultHeight);
    c.Property("Width", &T::GetWidth, &T::SetWidth, Width);
    c.Property("FlatEdit", &T::GetFlatEdit, &T::SetFlatEdit, S::DefaultFlatEdit);
    c.Property("FlatSpinBtns", &T::GetFlatSpinBtns, &T::SetFlatSpinBtns, S::DefaultFlatSpinBtns);
    c.Property("LineEdit", &T::GetLineEdit, &T::SetLineEdit, TMoxFlatBorder::DefaultLineEdit);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, TMoxFlatBorder::DefaultFlatBorder);
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, vcl::taRightJustify);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, S::DefaultAllowKbdNull);
    c.Property("Arrows", &T::GetArrows, &T::SetArrows, S::DefaultArrows);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, S::DefaultBlankWhenZero);
    c.Property("BlankWhenNull", &T::GetBlankWhenNull, &T::SetBlankWhenNull, S::DefaultBlankWhenNull);
    PublishCompositeColors(c);
    if constexpr (requires(T& t) { t.GetDataSource(); }) {
        c.Property("DataField", &T::GetDataField, &T::SetDataField);
        c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    }
    c.Property("EditorEnabled", &T::GetEditorEnabled, &T::SetEditorEnabled, S::DefaultEditorEnabled);
    c.Property("Interval", &T::GetInterval, &T::SetInterval, S::DefaultInterval);
}

// The rest after the bounds (Max, MaxLength, Min) or the format property.
template <class T>
void PublishSpinTail(vcl::TypInfo::ClassBuilder<T>& c, vcl::Integer PageStep, bool Wrap)
{
    using S = TMoxCustomSpinEdit;
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("PageStep", &T::GetPageStep, &T::SetPageStep, PageStep);
    c.Property("Step", &T::GetStep, &T::SetStep, S::DefaultStep);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, S::DefaultReadOnly);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, S::DefaultTabStop);
    c.Property("Wrap", &T::GetWrap, &T::SetWrap, Wrap);
}

template <class T>
void PublishSpinEvents(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    c.Property("OnDownClick", &T::GetOnDownClick, &T::SetOnDownClick);
    c.Property("OnUpClick", &T::GetOnUpClick, &T::SetOnUpClick);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
    PublishCompositePanel(c);
}

// The integer spin edits, with their default bounds.
template <class T>
void PublishIntSpinEdit(vcl::TypInfo::ClassBuilder<T>& c, vcl::Integer Min = TMoxCustomIntSpinEdit::DefaultMin,
                        vcl::Integer Max = TMoxCustomIntSpinEdit::DefaultMax)
{
    using S = TMoxCustomIntSpinEdit;
    PublishSpinHead(c, S::DefaultWidth);
    c.Property("Max", &T::GetMax, &T::SetMax, Max);
    c.Property("MaxLength", &T::GetMaxLength, &T::SetMaxLength);
    c.Property("Min", &T::GetMin, &T::SetMin, Min);
    PublishSpinTail(c, S::DefaultPageStep, S::DefaultWrap);
    c.Property("ZeroPad", &T::GetZeroPad, &T::SetZeroPad, TMoxCompositeEdit::DefaultZeroPad);
    PublishSpinEvents(c);
}

// The sign colours and grouping of a number spin edit that publishes them.
template <class T>
void PublishSpinNumberFormat(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("ColorFontNeg", &T::GetColorFontNeg, &T::SetColorFontNeg, TMoxCustomBtnPanel::DefaultColorFontNeg)
        .Stored(&T::IsColorStored);
    c.Property("ColorFontPos", &T::GetColorFontPos, &T::SetColorFontPos, TMoxCustomBtnPanel::DefaultColorFontPos)
        .Stored(&T::IsColorStored);
    c.Property("ThousandSeparators", &T::GetThousandSeparators, &T::SetThousandSeparators, sepNone);
    c.Property("ShowThousandSeparators", &T::GetShowThousandSeparators, &T::SetShowThousandSeparators)
        .NotStored();
}

// The year spin edits' own: the year and its two-digit rule. A year spin
// edit on an integer spin edit's table declares the year bounds again.
template <class T>
void PublishYearBounds(vcl::TypInfo::ClassBuilder<T>& c)
{
    using S = TMoxCustomIntSpinEdit;
    c.Property("Max", &T::GetMax, &T::SetMax, vcl::Integer(S::DefaultMaxYear));
    c.Property("Min", &T::GetMin, &T::SetMin, vcl::Integer(S::DefaultMinYear));
}

template <class T>
void PublishYearValue(vcl::TypInfo::ClassBuilder<T>& c)
{
    using S = TMoxCustomIntSpinEdit;
    c.Property("Year", &T::GetYear, &T::SetYear, S::DefaultYear).Stored(&T::IsYearStored);
    // Always written: they start from the suite settings of the day.
    c.Property("YearCutoff", &T::GetYearCutoff, &T::SetYearCutoff);
    c.Property("YearDigitType", &T::GetYearDigitType, &T::SetYearDigitType);
}

template <class T>
void PublishFloatSpinEdit(vcl::TypInfo::ClassBuilder<T>& c)
{
    using S = TMoxCustomFloatSpinEdit;
    PublishSpinHead(c, S::DefaultWidth);
    // No declared defaults: always written.
    c.Property("Max", &T::GetMax, &T::SetMax);
    c.Property("MaxLength", &T::GetMaxLength, &T::SetMaxLength);
    c.Property("Min", &T::GetMin, &T::SetMin);
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("PageStep", &T::GetPageStep, &T::SetPageStep);
    c.Property("Step", &T::GetStep, &T::SetStep);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, S::DefaultReadOnly);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, S::DefaultTabStop);
    c.Property("Wrap", &T::GetWrap, &T::SetWrap, S::DefaultWrap);
    c.Property("ZeroPad", &T::GetZeroPad, &T::SetZeroPad, TMoxCompositeEdit::DefaultZeroPad);
    PublishSpinEvents(c);
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, false);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, vcl::Byte(4));
    PublishSpinNumberFormat(c);
}

template <class T>
void PublishMonthSpinEdit(vcl::TypInfo::ClassBuilder<T>& c)
{
    using S = TMoxCustomMonthSpinEdit;
    PublishSpinHead(c, S::DefaultWidth);
    c.Property("MonthFormat", &T::GetMonthFormat, &T::SetMonthFormat, S::DefaultMonthFormat);
    PublishSpinTail(c, S::DefaultPageStep, S::DefaultWrap);
    PublishSpinEvents(c);
}

template <class T>
void PublishDOWSpinEdit(vcl::TypInfo::ClassBuilder<T>& c)
{
    using S = TMoxCustomDOWSpinEdit;
    PublishSpinHead(c, S::DefaultWidth);
    c.Property("DOWFormat", &T::GetDOWFormat, &T::SetDOWFormat, S::DefaultDOWFormat);
    c.Property("ISO8601", &T::GetISO8601, &T::SetISO8601, S::DefaultISO8601);
    PublishSpinTail(c, S::DefaultPageStep, S::DefaultWrap);
    PublishSpinEvents(c);
}

// ---------------------------------------------------------------- the plain spin edits

// Non-negative integers (a TMoxPosEdit), with the value published.
class TMoxPosSpinEdit : public TMoxCustomIntSpinEdit {
public:
    using inherited = TMoxCustomIntSpinEdit;
    explicit TMoxPosSpinEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxPosSpinEdit>& c);

protected:
    ~TMoxPosSpinEdit() override = default;
};

// Signed integers (a TMoxIntEdit), with the value and the number format
// published.
class TMoxIntSpinEdit : public TMoxCustomIntSpinEdit {
public:
    using inherited = TMoxCustomIntSpinEdit;
    explicit TMoxIntSpinEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxIntSpinEdit>& c);

protected:
    ~TMoxIntSpinEdit() override = default;
};

// Years, 1900 to 2100 unless told otherwise.
class TMoxYearSpinEdit : public TMoxCustomIntSpinEdit {
public:
    using inherited = TMoxCustomIntSpinEdit;
    explicit TMoxYearSpinEdit(vcl::TComponent* AOwner);

    using TMoxCustomIntSpinEdit::AdjustYear;
    using TMoxCustomIntSpinEdit::GetYear;
    using TMoxCustomIntSpinEdit::GetYearCutoff;
    using TMoxCustomIntSpinEdit::GetYearDigitType;
    using TMoxCustomIntSpinEdit::IsYearStored;
    using TMoxCustomIntSpinEdit::SetYear;
    using TMoxCustomIntSpinEdit::SetYearCutoff;
    using TMoxCustomIntSpinEdit::SetYearDigitType;
    void Today() { TodayYear(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxYearSpinEdit>& c);

protected:
    ~TMoxYearSpinEdit() override = default;
    void EditExit(vcl::TObject* Sender) override;
};

// Extended-precision numbers (a TMoxFloatEdit), with the value published.
class TMoxFloatSpinEdit : public TMoxCustomFloatSpinEdit {
public:
    using inherited = TMoxCustomFloatSpinEdit;
    explicit TMoxFloatSpinEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxFloatSpinEdit>& c);

protected:
    ~TMoxFloatSpinEdit() override = default;
};

// Months (a TMoxMonthEdit), with the month published.
class TMoxMonthSpinEdit : public TMoxCustomMonthSpinEdit {
public:
    using inherited = TMoxCustomMonthSpinEdit;
    explicit TMoxMonthSpinEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxMonthSpinEdit>& c);

protected:
    ~TMoxMonthSpinEdit() override = default;
};

// Weekdays (a TMoxDOWEdit), with the day published.
class TMoxDOWSpinEdit : public TMoxCustomDOWSpinEdit {
public:
    using inherited = TMoxCustomDOWSpinEdit;
    explicit TMoxDOWSpinEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDOWSpinEdit>& c);

protected:
    ~TMoxDOWSpinEdit() override = default;
};

}  // namespace moxlyr
