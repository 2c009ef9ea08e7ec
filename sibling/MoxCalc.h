// The pop-up calculators: the form (standard or scientific), the
// components an application links to its calculator edits, and the
// routines that show a calculator for a value.
#pragma once

#include "sibling/MoxCalcEngine.h"
#include "sibling/MoxPopup.h"
#include "sibling/Moxlyr_rs_calc.h"
#include "vcl/controls/ExtCtrls.h"

namespace moxlyr {

// A calculator the user works by mouse or keyboard: digits, the decimal
// separator ('.' works too), + - * /, % and = on the keypad or the keys;
// Backspace, Delete (CE), C, F9 (sign), Ctrl+L/R/M/P (memory clear,
// recall, store, add). The scientific one adds Inv (i), the angle unit
// (d), sin (s), cos (o), tan (t), x squared (@), x to the y (^ or y), 1/x
// (r), ln (n), log (l), n! (!), pi (p) and Exp (x); with Inv down they give
// their inverses. Enter or = works out what is pending and closes the form
// with that result, unless it is an error; Esc, a click outside or another
// window cancel. Each key is a speed button named after its action
// ("Key7", "KeyAdd", "KeyEquals"...); the display is the panel "Display".
class TMoxCalculatorForm : public TMoxPopupForm {
public:
    using inherited = TMoxPopupForm;

    static constexpr vcl::Integer StandardWidth = 210;
    static constexpr vcl::Integer ScientificWidth = 235;
    static constexpr vcl::Integer FormHeight = 280;

    TMoxCalculatorForm(vcl::TComponent* AOwner, const vcl::String& Title, bool Flat, bool Scientific);

    // Shows Value with Decimals (capped at 18) and, for the scientific one,
    // the fixed-notation range.
    void Load(vcl::Extended Value, vcl::Integer Decimals);
    void SetSciRange(bool SciRange, vcl::Extended SciMin, vcl::Extended SciMax);
    // The value the display stands for.
    vcl::Extended GetValue() const { return FEngine.GetValue(); }
    vcl::String GetDisplayText() const;
    bool GetScientific() const { return FScientific; }
    // Enter or =: closes the form with the result, or beeps on an error.
    void AcceptResult();

protected:
    ~TMoxCalculatorForm() override = default;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    void KeyPress(char& Key) override;

public:
    // What each key does; a key's Tag holds its action.
    enum TKeyAction : uint8_t {
        kaDigit0, kaDigit1, kaDigit2, kaDigit3, kaDigit4, kaDigit5, kaDigit6, kaDigit7, kaDigit8, kaDigit9,
        kaDecimal, kaSign, kaAdd, kaSubtract, kaMultiply, kaDivide, kaPercent, kaEquals,
        kaClear, kaClearEntry, kaBack, kaMemoryClear, kaMemoryRecall, kaMemoryStore, kaMemoryAdd,
        kaInverse, kaAngle, kaSin, kaCos, kaTan, kaSquare, kaPower, kaReciprocal, kaLn, kaLog,
        kaPi, kaExponent, kaFactorial
    };
    // Runs an action as its key would.
    void Press(TKeyAction Action);

private:
    void BuildKeys(bool Flat);
    void KeyClick(vcl::TObject* Sender);
    // Whether Inv is down; a function key uses it once and releases it.
    bool UseInverse();
    void ShowInverse();
    void Refresh();

    bool FScientific;
    TMoxCalcEngine FEngine;
    vcl::TPanel* FDisplay = nullptr;
    vcl::TLabel* FMemoryMark = nullptr;
    vcl::TSpeedButton* FInverse = nullptr;
    vcl::TSpeedButton* FAngle = nullptr;
};

// A calculator an application drops on a form and links to its calculator
// edits: they load Value (and DecimalPlaces, unless KeepDecimalPlaces)
// before it pops up and read Value back afterwards; Glyph, when set, is the
// picture their buttons show.
class TMoxCalculator : public TMoxPopupComponent {
public:
    using inherited = TMoxPopupComponent;

    static constexpr vcl::Byte DefaultDecimalPlaces = 4;
    static constexpr bool DefaultKeepDecimalPlaces = false;
    static constexpr bool DefaultFlat = false;

    explicit TMoxCalculator(vcl::TComponent* AOwner);

    vcl::Extended GetValue() const { return FValue; }
    void SetValue(vcl::Extended Value) { FValue = Value; }
    vcl::Byte GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(vcl::Byte Value) { FDecimalPlaces = Value; }
    // The component keeps its DecimalPlaces whatever a linked edit has.
    bool GetKeepDecimalPlaces() const { return FKeepDecimalPlaces; }
    void SetKeepDecimalPlaces(bool Value) { FKeepDecimalPlaces = Value; }
    vcl::String GetTitle() const { return FTitle; }
    void SetTitle(const vcl::String& Value) { FTitle = Value; }
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value) { FFlat = Value; }

    // Shows the calculator with Value, centred on the screen or with its
    // top-left corner at the screen point; true, with the result in Value,
    // when the user confirmed it. Value is left alone otherwise.
    bool Execute() { return Show(nullptr); }
    bool ExecutePos(vcl::Integer X, vcl::Integer Y);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCalculator>& c);

protected:
    ~TMoxCalculator() override = default;
    virtual bool Show(const vcl::TPoint* At);
    // The title is written to a form only when it is not the standard text.
    bool IsTitleStored() const { return FTitle != rsCalculator; }

private:
    vcl::Extended FValue = 0;
    vcl::Byte FDecimalPlaces = DefaultDecimalPlaces;
    bool FKeepDecimalPlaces = DefaultKeepDecimalPlaces;
    vcl::String FTitle;
    bool FFlat = DefaultFlat;
};

// The scientific twin; its display uses fixed notation only inside the
// range (SciRange, SciMin, SciMax), which linked edits hand over unless
// KeepSciRange.
class TMoxSciCalculator : public TMoxCalculator {
public:
    using inherited = TMoxCalculator;

    static constexpr bool DefaultSciRange = false;
    static constexpr vcl::Extended DefaultSciMax = 1000000.0L;
    static constexpr vcl::Extended DefaultSciMin = 0.0001L;
    static constexpr bool DefaultKeepSciRange = false;

    explicit TMoxSciCalculator(vcl::TComponent* AOwner);

    bool GetSciRange() const { return FSciRange; }
    void SetSciRange(bool Value) { FSciRange = Value; }
    vcl::Extended GetSciMax() const { return FSciMax; }
    void SetSciMax(vcl::Extended Value) { FSciMax = Value; }
    vcl::Extended GetSciMin() const { return FSciMin; }
    void SetSciMin(vcl::Extended Value) { FSciMin = Value; }
    bool GetKeepSciRange() const { return FKeepSciRange; }
    void SetKeepSciRange(bool Value) { FKeepSciRange = Value; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxSciCalculator>& c);

protected:
    ~TMoxSciCalculator() override = default;
    bool Show(const vcl::TPoint* At) override;

private:
    bool FSciRange = DefaultSciRange;
    vcl::Extended FSciMax = DefaultSciMax;
    vcl::Extended FSciMin = DefaultSciMin;
    bool FKeepSciRange = DefaultKeepSciRange;
};

// Show a calculator titled Title with Value and Decimals (Flat: flat
// keys), centred on the screen or with its top-left corner at (X, Y) kept
// on the screen; true, with the result in Value, when the user confirmed
// it; false, with Value untouched, when they cancelled.
bool DisplayCalc(const vcl::String& Title, vcl::Extended& Value, vcl::Byte Decimals, bool Flat);
bool DisplayCalcPos(const vcl::String& Title, vcl::Extended& Value, vcl::Integer X, vcl::Integer Y,
                    vcl::Byte Decimals, bool Flat);
bool DisplaySciCalc(const vcl::String& Title, vcl::Extended& Value, vcl::Byte Decimals, bool Flat);
bool DisplaySciCalcPos(const vcl::String& Title, vcl::Extended& Value, vcl::Integer X, vcl::Integer Y,
                       vcl::Byte Decimals, bool Flat);

}  // namespace moxlyr
