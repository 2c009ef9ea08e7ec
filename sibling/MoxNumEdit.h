// The plain number edits: TMoxBaseNumericEdit keeps a typed value beside
// the text, filters the sign, decimal-separator and digit keys, regroups
// thousands while the user types and formats the value with the suite's
// conversion routines; the positive and signed integer edits, the positive
// and signed float edits and the percent edit hold a value of their kind
// in Value; so do the scientific, IP and hexadecimal edits, on the
// validated base. Twins of the data-aware edits of MoxLyrDbNumEdit, on the same
// engines (sibling/MoxNumCore.h).
#pragma once

#include "sibling/MoxEdit.h"
#include "sibling/MoxNumCore.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxBaseNumericEdit

class TMoxBaseNumericEdit : public TMoxBaseEdit {
public:
    using inherited = TMoxBaseEdit;
    using Redisplay = TMoxNumericCore::Redisplay;

    explicit TMoxBaseNumericEdit(vcl::TComponent* AOwner) : TMoxBaseEdit(AOwner) {}

    // Published.
    bool GetBlankWhenZero() const { return FNumeric.GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value) { FNumeric.SetBlankWhenZero(Value); }
    bool GetShowPosSign() const { return FNumeric.GetShowPosSign(); }
    void SetShowPosSign(bool Value) { FNumeric.SetShowPosSign(Value); }
    TMoxSeparatorStyle GetThousandSeparators() const { return FNumeric.GetThousandSeparators(); }
    void SetThousandSeparators(TMoxSeparatorStyle Value) { FNumeric.SetThousandSeparators(Value); }
    bool GetShowThousandSeparators() const { return FNumeric.GetShowThousandSeparators(); }
    void SetShowThousandSeparators(bool Value) { FNumeric.SetShowThousandSeparators(Value); }
    bool GetUseSignToggling() const { return FNumeric.GetUseSignToggling(); }
    void SetSignToggling(bool Value) { FNumeric.SetUseSignToggling(Value); }
    void SetUseSignToggling(bool Value) { SetSignToggling(Value); }
    bool GetZeroPad() const { return FNumeric.GetZeroPad(); }
    void SetZeroPad(bool Value) { FNumeric.SetZeroPad(Value); }

    // Published by the float and percent edits.
    vcl::Byte GetDecimalPlaces() const { return FNumeric.DecimalPlaces; }
    void SetDecimalPlaces(vcl::Byte Value) { FNumeric.SetDecimalPlaces(Value); }
    bool GetForceDecimals() const { return FNumeric.ForceDecimals; }
    void SetForceDecimals(bool Value) { FNumeric.ForceDecimals = Value; }

    // Public value properties; each edit shows the value of its own kind.
    vcl::Integer GetIntValue() const { return static_cast<vcl::Integer>(FNumeric.IntValue); }
    void SetIntValue(vcl::Integer Value) { FNumeric.StoreInt(Value, Redisplay::Yes); }
    vcl::Cardinal GetLWordValue() const { return static_cast<vcl::Cardinal>(FNumeric.IntValue); }
    void SetLWordValue(vcl::Cardinal Value) { FNumeric.StoreInt(static_cast<vcl::Int64>(Value), Redisplay::Yes); }
    vcl::Int64 GetInt64Value() const { return FNumeric.IntValue; }
    void SetInt64Value(vcl::Int64 Value) { FNumeric.StoreInt(Value, Redisplay::Yes); }
    virtual vcl::Extended GetFloatValue() { return FNumeric.FloatValue; }
    virtual void SetFloatValue(vcl::Extended Value) { FNumeric.StoreFloat(Value, Redisplay::Yes); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxBaseNumericEdit>& c) { PublishNumeric(c); }

protected:
    ~TMoxBaseNumericEdit() override = default;

    void DoThousands() override { FNumeric.Typing.Regroup(); }
    void KeyPress(char& Key) override;
    void KeyUp(vcl::Word& Key, vcl::TShiftState Shift) override;

    TMoxNumericCore FNumeric{*this, *this, FCore, FTyped};
};

// ---------------------------------------------------------------- integer edits

// Non-negative integers (the minus key is refused; a negative value set by
// the program is still shown with its sign).
class TMoxPosEdit : public TMoxBaseNumericEdit {
public:
    using inherited = TMoxBaseNumericEdit;

    explicit TMoxPosEdit(vcl::TComponent* AOwner);

    // Published.
    vcl::Integer GetBoundLower() const { return FInteger.GetBoundLower(); }
    void SetBoundLower(vcl::Integer Value) { FInteger.SetBoundLower(Value); }
    vcl::Integer GetBoundUpper() const { return FInteger.GetBoundUpper(); }
    void SetBoundUpper(vcl::Integer Value) { FInteger.SetBoundUpper(Value); }
    // The value, all 64 bits of it.
    vcl::Int64 GetValue() const { return GetInt64Value(); }
    void SetValue(vcl::Int64 Value) { SetInt64Value(Value); }

    void DisplayText() override { FInteger.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxPosEdit>& c);

protected:
    ~TMoxPosEdit() override = default;

    void Convert2Value() override { FInteger.Convert(); }
    void DoBoundsValidation() override { FInteger.ValidateBounds(); }

    TMoxIntegerEngine FInteger{*this, FNumeric, FTyped};
};

// Signed integers.
class TMoxIntEdit : public TMoxPosEdit {
public:
    using inherited = TMoxPosEdit;
    explicit TMoxIntEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxIntEdit>&) {}

protected:
    ~TMoxIntEdit() override = default;
};

// ---------------------------------------------------------------- float edits

// Non-negative floating-point numbers. Value holds the number; the edit
// shows and parses it divided by Scale.
class TMoxPosFloatEdit : public TMoxBaseNumericEdit {
public:
    using inherited = TMoxBaseNumericEdit;

    explicit TMoxPosFloatEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetTrimTrailingZeroes() const { return FFloat.GetTrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool Value) { FFloat.SetTrimTrailingZeroes(Value); }
    vcl::Extended GetScale() const { return FFloat.GetScale(); }
    // The magnitude is taken; zero becomes 1.
    void SetScale(vcl::Extended Value) { FFloat.SetScale(Value); }
    vcl::Extended GetBoundLower() const { return FFloat.GetBoundLower(); }
    void SetBoundLower(vcl::Extended Value) { FFloat.SetBoundLower(Value); }
    vcl::Extended GetBoundUpper() const { return FFloat.GetBoundUpper(); }
    void SetBoundUpper(vcl::Extended Value) { FFloat.SetBoundUpper(Value); }
    bool GetFullAccuracy() const { return FFloat.GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { FFloat.SetFullAccuracy(Value); }
    vcl::Extended GetValue() const { return FNumeric.FloatValue; }
    void SetValue(vcl::Extended Value) { SetFloatValue(Value); }

    // Public: the value as shown, divided by Scale.
    vcl::Extended GetScaledFloat() const { return FFloat.GetScaledFloat(); }
    void SetScaledFloat(vcl::Extended Value) { FFloat.SetScaledFloat(Value); }

    void DisplayText() override { FFloat.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxPosFloatEdit>& c);

protected:
    ~TMoxPosFloatEdit() override = default;

    void Convert2Value() override { FFloat.Convert(); }
    void DoBoundsValidation() override { FFloat.ValidateBounds(); }

    TMoxFloatEngine FFloat{*this, FNumeric, FTyped};
};

// Signed floating-point numbers.
class TMoxFloatEdit : public TMoxPosFloatEdit {
public:
    using inherited = TMoxPosFloatEdit;
    explicit TMoxFloatEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxFloatEdit>&) {}

protected:
    ~TMoxFloatEdit() override = default;
};

// ---------------------------------------------------------------- TMoxPercentEdit

// Percentages. The edit shows the percentage; with Scaled, Value (the float
// value) is a hundredth of it (12.5 shown, 0.125 held).
class TMoxPercentEdit : public TMoxBaseNumericEdit {
public:
    using inherited = TMoxBaseNumericEdit;

    explicit TMoxPercentEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetTrimTrailingZeroes() const { return FPercent.GetTrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool Value) { FPercent.SetTrimTrailingZeroes(Value); }
    vcl::Extended GetBoundLower() const { return FPercent.GetBoundLower(); }
    void SetBoundLower(vcl::Extended Value) { FPercent.SetBoundLower(Value); }
    vcl::Extended GetBoundUpper() const { return FPercent.GetBoundUpper(); }
    void SetBoundUpper(vcl::Extended Value) { FPercent.SetBoundUpper(Value); }
    bool GetFullAccuracy() const { return FPercent.GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { FPercent.SetFullAccuracy(Value); }
    bool GetScaled() const { return FPercent.GetScaled(); }
    void SetScaled(bool Value) { FPercent.SetScaled(Value); }
    bool GetShowPercent() const { return FPercent.GetShowPercent(); }
    void SetShowPercent(bool Value) { FPercent.SetShowPercent(Value); }
    // The float value, held without conversion for the property table.
    vcl::Extended GetValue() const { return FNumeric.FloatValue / FPercent.Factor(); }
    void SetValue(vcl::Extended Value) { SetFloatValue(Value); }

    // Public: the percentage as shown.
    vcl::Extended GetPercentValue() { return FPercent.GetPercentValue(); }
    void SetPercentValue(vcl::Extended Value) { FNumeric.StoreFloat(Value, Redisplay::Yes); }
    vcl::Extended GetFloatValue() override { return FPercent.GetFloatValue(); }
    void SetFloatValue(vcl::Extended Value) override { FPercent.SetFloatValue(Value); }

    void DisplayText() override { FPercent.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxPercentEdit>& c);

protected:
    ~TMoxPercentEdit() override = default;

    void Convert2Value() override { FPercent.Convert(); }
    void DoBoundsValidation() override { FPercent.ValidateBounds(); }

    TMoxPercentEngine FPercent{*this, FNumeric, FTyped};
};

// ---------------------------------------------------------------- TMoxSciFloatEdit

// A float in scientific notation, or in fixed notation inside a range
// (SciRange); Value holds it, the edit shows it divided by Scale.
class TMoxSciFloatEdit : public TMoxBaseEdit {
public:
    using inherited = TMoxBaseEdit;

    explicit TMoxSciFloatEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetTrimTrailingZeroes() const { return FSci.GetTrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool Value) { FSci.SetTrimTrailingZeroes(Value); }
    bool GetSciRange() const { return FSci.GetSciRange(); }
    void SetSciRange(bool Value) { FSci.SetSciRange(Value); }
    vcl::Extended GetSciMax() const { return FSci.GetSciMax(); }
    void SetSciMax(vcl::Extended Value) { FSci.SetSciMax(Value); }
    vcl::Extended GetSciMin() const { return FSci.GetSciMin(); }
    void SetSciMin(vcl::Extended Value) { FSci.SetSciMin(Value); }
    vcl::Extended GetScale() const { return FSci.GetScale(); }
    void SetScale(vcl::Extended Value) { FSci.SetScale(Value); }
    bool GetBlankWhenZero() const { return FSci.GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value) { FSci.SetBlankWhenZero(Value); }
    vcl::Extended GetBoundLower() const { return FSci.GetBoundLower(); }
    void SetBoundLower(vcl::Extended Value) { FSci.SetBoundLower(Value); }
    vcl::Extended GetBoundUpper() const { return FSci.GetBoundUpper(); }
    void SetBoundUpper(vcl::Extended Value) { FSci.SetBoundUpper(Value); }
    vcl::Byte GetDecimalPlaces() const { return FSci.GetDecimalPlaces(); }
    void SetDecimalPlaces(vcl::Byte Value) { FSci.SetDecimalPlaces(Value); }
    bool GetFullAccuracy() const { return FSci.GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { FSci.SetFullAccuracy(Value); }
    vcl::Extended GetValue() const { return FSci.FloatValue; }
    void SetValue(vcl::Extended Value) { FSci.StoreFloat(Value, TMoxTypedCore::Redisplay::Yes); }

    // Public: the value as shown, divided by Scale.
    vcl::Extended GetScaledFloat() const { return FSci.GetScaledFloat(); }
    void SetScaledFloat(vcl::Extended Value) { FSci.SetScaledFloat(Value); }

    void DisplayText() override { FSci.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxSciFloatEdit>& c);

protected:
    ~TMoxSciFloatEdit() override = default;

    void Convert2Value() override { FSci.Convert(); }
    void DoBoundsValidation() override { FSci.ValidateBounds(); }

    TMoxSciFloatEngine FSci{*this, FTyped};
};

// ---------------------------------------------------------------- TMoxIPEdit

// A dotted IPv4 address; Value holds it as an unsigned 32-bit number, and
// the bounds compare as such.
class TMoxIPEdit : public TMoxBaseEdit {
public:
    using inherited = TMoxBaseEdit;

    explicit TMoxIPEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetBlankWhenZero() const { return FIP.GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value) { FIP.SetBlankWhenZero(Value); }
    vcl::String GetBoundLower() const { return FIP.GetBoundLower(); }
    void SetBoundLower(const vcl::String& Value) { FIP.SetBoundLower(Value); }
    vcl::String GetBoundUpper() const { return FIP.GetBoundUpper(); }
    void SetBoundUpper(const vcl::String& Value) { FIP.SetBoundUpper(Value); }
    // The address, converted from the text first.
    vcl::Cardinal GetValue() const { return FIP.GetLongWord(); }
    void SetValue(vcl::Cardinal Value) { FIP.SetLongWord(Value); }

    // Public, under the data-aware edit's names.
    vcl::Cardinal GetLongWord() const { return GetValue(); }
    void SetLongWord(vcl::Cardinal Value) { SetValue(Value); }

    void DisplayText() override { FIP.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxIPEdit>& c);

protected:
    ~TMoxIPEdit() override = default;

    void Convert2Value() override { FIP.Convert(); }
    void DoBoundsValidation() override { FIP.ValidateBounds(); }

    TMoxIPEngine FIP{*this, FTyped};
};

// ---------------------------------------------------------------- TMoxHexEdit

// A hexadecimal number, zero-padded to MaxLength digits; AsLongWord holds
// it, and the bounds compare as unsigned numbers.
class TMoxHexEdit : public TMoxBaseEdit {
public:
    using inherited = TMoxBaseEdit;

    explicit TMoxHexEdit(vcl::TComponent* AOwner);

    // Published.
    vcl::Cardinal GetAsLongWord() const { return FHex.GetLongWord(); }
    void SetAsLongWord(vcl::Cardinal Value) { FHex.SetLongWord(Value); }
    bool GetBlankWhenZero() const { return FHex.GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value) { FHex.SetBlankWhenZero(Value); }
    bool GetZeroPad() const { return FHex.GetZeroPad(); }
    void SetZeroPad(bool Value) { FHex.SetZeroPad(Value); }
    vcl::String GetBoundLower() const { return FHex.GetBoundLower(); }
    void SetBoundLower(const vcl::String& Value) { FHex.SetBoundLower(Value); }
    vcl::String GetBoundUpper() const { return FHex.GetBoundUpper(); }
    void SetBoundUpper(const vcl::String& Value) { FHex.SetBoundUpper(Value); }

    void DisplayText() override { FHex.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxHexEdit>& c) { PublishHexEngine(c); }

protected:
    ~TMoxHexEdit() override = default;

    void Convert2Value() override { FHex.Convert(); }
    void DoBoundsValidation() override { FHex.ValidateBounds(); }

    TMoxHexEngine FHex{*this, *this, FTyped};
};

}  // namespace moxlyr
