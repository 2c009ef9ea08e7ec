// The numeric data-aware edits: TMoxDbBaseNumericEdit keeps a typed value
// beside the text, filters the sign, decimal-separator and digit keys,
// regroups thousands while the user types and formats the value with the
// suite's conversion routines; the positive and signed integer edits, the
// positive and signed float edits and the percent edit bind it to integer or
// floating-point fields; the scientific, IP and hexadecimal edits, on the
// validated base, bind float and integer fields. What they share with their plain twins (the
// sibling's TMoxPosEdit ...) is in the number engines
// (sibling/MoxNumCore.h); these classes add the binding.
#pragma once

#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxNumCore.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbBaseNumericEdit

class TMoxDbBaseNumericEdit : public TMoxDbBaseEdit {
public:
    using inherited = TMoxDbBaseEdit;

    static constexpr bool DefaultBlankWhenZero = TMoxNumericCore::DefaultBlankWhenZero;
    static constexpr bool DefaultShowPosSign = TMoxNumericCore::DefaultShowPosSign;
    static constexpr TMoxSeparatorStyle DefaultThousandSeparators = TMoxNumericCore::DefaultThousandSeparators;
    static constexpr bool DefaultUseSignToggling = TMoxNumericCore::DefaultUseSignToggling;
    static constexpr bool DefaultZeroPad = TMoxNumericCore::DefaultZeroPad;
    static constexpr vcl::Byte DefaultDecimalPlaces = TMoxNumericCore::DefaultDecimalPlaces;
    static constexpr bool DefaultForceDecimals = TMoxNumericCore::DefaultForceDecimals;

    explicit TMoxDbBaseNumericEdit(vcl::TComponent* AOwner) : TMoxDbBaseEdit(AOwner) {}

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
    // The conventional name of the same setter.
    void SetUseSignToggling(bool Value) { SetSignToggling(Value); }
    bool GetZeroPad() const { return FNumeric.GetZeroPad(); }
    void SetZeroPad(bool Value) { FNumeric.SetZeroPad(Value); }

    // Published by the float and percent edits.
    vcl::Byte GetDecimalPlaces() const { return FNumeric.DecimalPlaces; }
    void SetDecimalPlaces(vcl::Byte Value) { FNumeric.SetDecimalPlaces(Value); }
    bool GetForceDecimals() const { return FNumeric.ForceDecimals; }
    void SetForceDecimals(bool Value) { FNumeric.ForceDecimals = Value; }

    // Public value properties. Each edit shows and stores only the value of
    // its own kind (integer or float); the other one is kept but unused.
    vcl::Integer GetIntValue() const { return static_cast<vcl::Integer>(FNumeric.IntValue); }
    void SetIntValue(vcl::Integer Value) { FNumeric.StoreInt(Value, Redisplay::Yes); }
    vcl::Cardinal GetLWordValue() const { return static_cast<vcl::Cardinal>(FNumeric.IntValue); }
    void SetLWordValue(vcl::Cardinal Value) { FNumeric.StoreInt(static_cast<vcl::Int64>(Value), Redisplay::Yes); }
    vcl::Int64 GetInt64Value() const { return FNumeric.IntValue; }
    void SetInt64Value(vcl::Int64 Value) { FNumeric.StoreInt(Value, Redisplay::Yes); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbBaseNumericEdit>& c) { PublishNumeric(c); }

    // Virtual methods introduced here, in slot order.
protected:
    void DoThousands() override { FNumeric.Typing.Regroup(); }

public:
    virtual vcl::Extended GetFloatValue() { return FNumeric.FloatValue; }
    virtual void SetFloatValue(vcl::Extended Value) { FNumeric.StoreFloat(Value, Redisplay::Yes); }

protected:
    using Redisplay = TMoxNumericCore::Redisplay;

    ~TMoxDbBaseNumericEdit() override = default;

    void KeyPress(char& Key) override;
    void KeyUp(vcl::Word& Key, vcl::TShiftState Shift) override;

    // The values, the switches, the sign keys and the live grouping;
    // descendants read and set its state (FNumeric.IntValue,
    // FNumeric.FloatValue, FNumeric.DecimalPlaces ...).
    TMoxNumericCore FNumeric{*this, *this, FCore, FTyped};
};

// ---------------------------------------------------------------- integer edits

// Non-negative integers (the minus key is refused; a negative value from
// the field or a setter is still shown with its sign).
class TMoxDbPosEdit : public TMoxDbBaseNumericEdit {
public:
    using inherited = TMoxDbBaseNumericEdit;

    static constexpr vcl::Integer DefaultBound = TMoxIntegerEngine::DefaultBound;

    explicit TMoxDbPosEdit(vcl::TComponent* AOwner);

    // Published.
    vcl::Integer GetBoundLower() const { return FInteger.GetBoundLower(); }
    void SetBoundLower(vcl::Integer Value) { FInteger.SetBoundLower(Value); }
    vcl::Integer GetBoundUpper() const { return FInteger.GetBoundUpper(); }
    void SetBoundUpper(vcl::Integer Value) { FInteger.SetBoundUpper(Value); }

    void DisplayText() override { FInteger.Display(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbPosEdit>& c) { PublishIntegerEngine(c); }

protected:
    ~TMoxDbPosEdit() override = default;

    void Convert2Value() override;
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { FInteger.ValidateBounds(); }

    TMoxIntegerEngine FInteger{*this, FNumeric, FTyped};
};

// Signed integers.
class TMoxDbIntEdit : public TMoxDbPosEdit {
public:
    using inherited = TMoxDbPosEdit;
    explicit TMoxDbIntEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbIntEdit>&) {}

protected:
    ~TMoxDbIntEdit() override = default;
};

// ---------------------------------------------------------------- float edits

// Non-negative floating-point numbers. The field holds the value; the edit
// shows and parses the value divided by Scale.
class TMoxDbPosFloatEdit : public TMoxDbBaseNumericEdit {
public:
    using inherited = TMoxDbBaseNumericEdit;

    static constexpr bool DefaultTrimTrailingZeroes = TMoxFloatEngine::DefaultTrimTrailingZeroes;
    static constexpr vcl::Extended DefaultScale = TMoxFloatEngine::DefaultScale;
    static constexpr vcl::Extended DefaultBound = TMoxFloatEngine::DefaultBound;
    static constexpr bool DefaultFullAccuracy = TMoxFloatEngine::DefaultFullAccuracy;

    explicit TMoxDbPosFloatEdit(vcl::TComponent* AOwner);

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
    // True: the text is parsed only once it differs from the shown value,
    // so a value with more digits than shown keeps them until edited.
    bool GetFullAccuracy() const { return FFloat.GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { FFloat.SetFullAccuracy(Value); }

    // Public: the value as shown, the field's value divided by Scale.
    vcl::Extended GetScaledFloat() const { return FFloat.GetScaledFloat(); }
    void SetScaledFloat(vcl::Extended Value) { FFloat.SetScaledFloat(Value); }

    void DisplayText() override { FFloat.Display(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbPosFloatEdit>& c) { PublishFloatEngine(c); }

protected:
    ~TMoxDbPosFloatEdit() override = default;

    void Convert2Value() override { FFloat.Convert(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { FFloat.ValidateBounds(); }

    TMoxFloatEngine FFloat{*this, FNumeric, FTyped};
};

// Signed floating-point numbers.
class TMoxDbFloatEdit : public TMoxDbPosFloatEdit {
public:
    using inherited = TMoxDbPosFloatEdit;
    explicit TMoxDbFloatEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbFloatEdit>&) {}

protected:
    ~TMoxDbFloatEdit() override = default;
};

// ---------------------------------------------------------------- TMoxDbPercentEdit

// Percentages. The edit holds the percentage as shown; with Scaled the field
// holds a hundredth of it (12.5 shown, 0.125 stored).
class TMoxDbPercentEdit : public TMoxDbBaseNumericEdit {
public:
    using inherited = TMoxDbBaseNumericEdit;

    static constexpr bool DefaultTrimTrailingZeroes = TMoxPercentEngine::DefaultTrimTrailingZeroes;
    static constexpr vcl::Extended DefaultBound = TMoxPercentEngine::DefaultBound;
    static constexpr vcl::Byte DefaultPercentDecimals = TMoxPercentEngine::DefaultPercentDecimals;
    static constexpr bool DefaultFullAccuracy = TMoxPercentEngine::DefaultFullAccuracy;
    static constexpr bool DefaultScaled = TMoxPercentEngine::DefaultScaled;
    static constexpr bool DefaultShowPercent = TMoxPercentEngine::DefaultShowPercent;

    explicit TMoxDbPercentEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetTrimTrailingZeroes() const { return FPercent.GetTrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool Value) { FPercent.SetTrimTrailingZeroes(Value); }
    vcl::Extended GetBoundLower() const { return FPercent.GetBoundLower(); }
    void SetBoundLower(vcl::Extended Value) { FPercent.SetBoundLower(Value); }
    vcl::Extended GetBoundUpper() const { return FPercent.GetBoundUpper(); }
    void SetBoundUpper(vcl::Extended Value) { FPercent.SetBoundUpper(Value); }
    // As the float edits' FullAccuracy: an untouched text keeps every digit.
    bool GetFullAccuracy() const { return FPercent.GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { FPercent.SetFullAccuracy(Value); }
    bool GetScaled() const { return FPercent.GetScaled(); }
    // Rescales the held value so that the field's value stays the same.
    void SetScaled(bool Value) { FPercent.SetScaled(Value); }
    bool GetShowPercent() const { return FPercent.GetShowPercent(); }
    void SetShowPercent(bool Value) { FPercent.SetShowPercent(Value); }

    // Public: the percentage as shown. FloatValue is what the field holds.
    vcl::Extended GetPercentValue() { return FPercent.GetPercentValue(); }
    void SetPercentValue(vcl::Extended Value) { FNumeric.StoreFloat(Value, Redisplay::Yes); }
    vcl::Extended GetFloatValue() override { return FPercent.GetFloatValue(); }
    void SetFloatValue(vcl::Extended Value) override { FPercent.SetFloatValue(Value); }

    void DisplayText() override { FPercent.Display(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbPercentEdit>& c) { PublishPercentEngine(c); }

protected:
    ~TMoxDbPercentEdit() override = default;

    void Convert2Value() override { FPercent.Convert(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { FPercent.ValidateBounds(); }

    TMoxPercentEngine FPercent{*this, FNumeric, FTyped};
};

// ---------------------------------------------------------------- TMoxDbSciFloatEdit

// A float field in scientific notation, or in fixed notation inside a range
// (SciRange). No key handling of its own: the parser decides what a typed
// "E" or sign means.
class TMoxDbSciFloatEdit : public TMoxDbBaseEdit {
public:
    using inherited = TMoxDbBaseEdit;

    explicit TMoxDbSciFloatEdit(vcl::TComponent* AOwner);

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

    // Public: the field's value, and the value as shown (divided by Scale).
    vcl::Extended GetFloatValue() const { return FSci.FloatValue; }
    void SetFloatValue(vcl::Extended Value) { FSci.StoreFloat(Value, Redisplay::Yes); }
    vcl::Extended GetScaledFloat() const { return FSci.GetScaledFloat(); }
    void SetScaledFloat(vcl::Extended Value) { FSci.SetScaledFloat(Value); }

    void DisplayText() override { FSci.Display(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbSciFloatEdit>& c) { PublishSciFloatEngine(c); }

protected:
    using Redisplay = TMoxTypedCore::Redisplay;

    ~TMoxDbSciFloatEdit() override = default;

    void Convert2Value() override { FSci.Convert(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { FSci.ValidateBounds(); }

    TMoxSciFloatEngine FSci{*this, FTyped};
};

// ---------------------------------------------------------------- TMoxDbIPEdit

// A 32-bit integer field as a dotted IPv4 address; the bounds compare as
// unsigned numbers, so an address above 127.255.255.255 is no negative one.
class TMoxDbIPEdit : public TMoxDbBaseEdit {
public:
    using inherited = TMoxDbBaseEdit;

    explicit TMoxDbIPEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetBlankWhenZero() const { return FIP.GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value) { FIP.SetBlankWhenZero(Value); }
    vcl::String GetBoundLower() const { return FIP.GetBoundLower(); }
    void SetBoundLower(const vcl::String& Value) { FIP.SetBoundLower(Value); }
    vcl::String GetBoundUpper() const { return FIP.GetBoundUpper(); }
    void SetBoundUpper(const vcl::String& Value) { FIP.SetBoundUpper(Value); }

    // Public: the address, converted from the text first.
    vcl::Cardinal GetLongWord() const { return FIP.GetLongWord(); }
    void SetLongWord(vcl::Cardinal Value) { FIP.SetLongWord(Value); }

    void DisplayText() override { FIP.Display(); }
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbIPEdit>& c) { PublishIPEngine(c); }

protected:
    ~TMoxDbIPEdit() override = default;

    void Convert2Value() override { FIP.Convert(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { FIP.ValidateBounds(); }

    TMoxIPEngine FIP{*this, FTyped};
};

// ---------------------------------------------------------------- TMoxDbHexEdit

// A 32-bit integer field in hexadecimal, zero-padded to MaxLength digits;
// the bounds compare as unsigned numbers.
class TMoxDbHexEdit : public TMoxDbBaseEdit {
public:
    using inherited = TMoxDbBaseEdit;

    explicit TMoxDbHexEdit(vcl::TComponent* AOwner);

    // Published.
    // The value, converted from the text first; stored in the form.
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
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbHexEdit>& c) { PublishHexEngine(c); }

protected:
    ~TMoxDbHexEdit() override = default;

    void Convert2Value() override { FHex.Convert(); }
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override { FHex.ValidateBounds(); }

    TMoxHexEngine FHex{*this, *this, FTyped};
};

}  // namespace moxlyr
