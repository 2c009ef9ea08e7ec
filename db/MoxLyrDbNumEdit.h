// The numeric data-aware edits: TMoxDbBaseNumericEdit keeps a typed value
// beside the text, filters the sign, decimal-separator and digit keys,
// regroups thousands while the user types and formats the value with the
// suite's conversion routines; the positive and signed integer edits, the
// positive and signed float edits and the percent edit bind it to integer or
// floating-point fields.
#pragma once

#include "db/MoxLyrDbEdit.h"

#include <functional>

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbBaseNumericEdit

class TMoxDbBaseNumericEdit : public TMoxDbBaseEdit {
public:
    using inherited = TMoxDbBaseEdit;

    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr bool DefaultShowPosSign = false;
    static constexpr TMoxSeparatorStyle DefaultThousandSeparators = sepNone;
    static constexpr bool DefaultUseSignToggling = true;
    static constexpr bool DefaultZeroPad = false;
    static constexpr vcl::Byte DefaultDecimalPlaces = 4;
    static constexpr bool DefaultForceDecimals = false;

    explicit TMoxDbBaseNumericEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    bool GetShowPosSign() const { return FShowPosSign; }
    void SetShowPosSign(bool Value);
    TMoxSeparatorStyle GetThousandSeparators() const { return FThousandSeparators; }
    void SetThousandSeparators(TMoxSeparatorStyle Value);
    bool GetShowThousandSeparators() const { return FThousandSeparators != sepNone; }
    void SetShowThousandSeparators(bool Value);
    bool GetUseSignToggling() const { return FUseSignToggling; }
    void SetSignToggling(bool Value) { FUseSignToggling = Value; }
    // The conventional name of the same setter.
    void SetUseSignToggling(bool Value) { SetSignToggling(Value); }
    bool GetZeroPad() const { return FZeroPad; }
    void SetZeroPad(bool Value);

    // Published by the float and percent edits.
    vcl::Byte GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(vcl::Byte Value);
    bool GetForceDecimals() const { return FForceDecimals; }
    void SetForceDecimals(bool Value) { FForceDecimals = Value; }

    // Public value properties. Each edit shows and stores only the value of
    // its own kind (integer or float); the other one is kept but unused.
    vcl::Integer GetIntValue() const { return static_cast<vcl::Integer>(FIntValue); }
    void SetIntValue(vcl::Integer Value) { StoreInt(Value, Redisplay::Yes); }
    vcl::Cardinal GetLWordValue() const { return static_cast<vcl::Cardinal>(FIntValue); }
    void SetLWordValue(vcl::Cardinal Value) { StoreInt(static_cast<vcl::Int64>(Value), Redisplay::Yes); }
    vcl::Int64 GetInt64Value() const { return FIntValue; }
    void SetInt64Value(vcl::Int64 Value) { StoreInt(Value, Redisplay::Yes); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbBaseNumericEdit>& c);

    // Virtual methods introduced here, in slot order.
protected:
    virtual void DoThousands();

public:
    virtual vcl::Extended GetFloatValue() { return FFloatValue; }
    virtual void SetFloatValue(vcl::Extended Value) { StoreFloat(Value, Redisplay::Yes); }

protected:
    ~TMoxDbBaseNumericEdit() override = default;

    void KeyPress(char& Key) override;
    void KeyUp(vcl::Word& Key, vcl::TShiftState Shift) override;

    // Whether a value store also redisplays the value.
    enum class Redisplay : bool { No, Yes };

    // The value setters' rule: an equal value on a non-null control changes
    // nothing; otherwise the record goes into edit mode and is marked
    // modified (unless read-only or reading the field), the value is stored
    // and the null flag cleared.
    void StoreInt(vcl::Int64 Value, Redisplay Show);
    void StoreFloat(vcl::Extended Value, Redisplay Show);
    template <class T>
    void Store(T& Slot, T Value, Redisplay Show);
    // The record goes into edit mode and is marked modified, unless the
    // control is read-only or is showing what it read from the field.
    void MarkModified();

    // Formats with the suite's switches set to this control's BlankWhenZero
    // and ShowPosSign, then pads with zeros when ZeroPad asks for it.
    vcl::String FormatNumber(const std::function<vcl::String()>& Format) const;
    // Float2EStr and its grouped and zero-trimming forms, as the
    // ThousandSeparators and TrimZeroes switches choose.
    vcl::String FloatText(vcl::Extended Value, bool TrimZeroes) const;
    // Shows a formatted value and gives the font the colour of its sign.
    void ShowFormatted(const vcl::String& Text);

    // Binding: a field of the wrong type is refused with EInvalidFieldType
    // carrying Message, when the name is set on an active link and when the
    // dataset opens with it.
    using FieldTest = bool (TMoxDbBaseEdit::*)(const vcl::String&) const;
    void BindField(const vcl::String& Value, FieldTest Accepts, const vcl::String& Message);
    void CheckBoundField(FieldTest Accepts, const vcl::String& Message);
    // Reads the field: its type checked, the null flag, then Load (with
    // nullptr for a null field), then the display; without a field, the
    // name while designing.
    void ReadField(FieldTest Accepts, const vcl::String& Message,
                   const std::function<void(const vcl::TField*)>& Load);

    // The bounds shape of every numeric edit: kind 1 below, 2 above, both
    // bounds inclusive; reported through OnBoundsError or a message naming
    // the bound, after which the focus returns to the control.
    void ValidateBounds(bool Below, bool Above, const vcl::String& LowerText, const vcl::String& UpperText);

    // Whether the text is a number to convert: not while it shows the null
    // text, nor while designing, where an unbound edit shows its name.
    bool HoldsNumber() const;

    vcl::Int64 FIntValue = 0;
    vcl::Extended FFloatValue = 0;
    vcl::Byte FDecimalPlaces = DefaultDecimalPlaces;
    bool FForceDecimals = DefaultForceDecimals;

private:
    // The sign keys act on the value: they need an edit that can change.
    bool CanEditValue();
    // Deletes what the typed key replaces: the null text or the selection.
    void ClearForKey();
    // The text once the typed key has replaced what ClearForKey deletes.
    vcl::String TextAfterKey();
    void SignKey(char& Key, bool Plus);
    // After the text was rewritten: the caret at its old distance from the
    // end, nothing selected.
    void KeepCaretFromEnd(vcl::Integer OldCaret, vcl::Integer OldLength);
    bool RefusesDigit();

    bool FBlankWhenZero = DefaultBlankWhenZero;
    bool FShowPosSign = DefaultShowPosSign;
    TMoxSeparatorStyle FThousandSeparators = DefaultThousandSeparators;
    bool FUseSignToggling = DefaultUseSignToggling;
    bool FZeroPad = DefaultZeroPad;
};

// ---------------------------------------------------------------- integer edits

// Non-negative integers (the minus key is refused; a negative value from
// the field or a setter is still shown with its sign).
class TMoxDbPosEdit : public TMoxDbBaseNumericEdit {
public:
    using inherited = TMoxDbBaseNumericEdit;

    static constexpr vcl::Integer DefaultBound = 0;

    explicit TMoxDbPosEdit(vcl::TComponent* AOwner);

    // Published.
    vcl::Integer GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::Integer Value) { FBoundLower = Value; }
    vcl::Integer GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::Integer Value) { FBoundUpper = Value; }

    void DisplayText() override;
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbPosEdit>& c);

protected:
    ~TMoxDbPosEdit() override = default;

    void Convert2Value() override;
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override;

private:
    vcl::Integer FBoundLower = DefaultBound;
    vcl::Integer FBoundUpper = DefaultBound;
};

// Signed integers.
class TMoxDbIntEdit : public TMoxDbPosEdit {
public:
    using inherited = TMoxDbPosEdit;
    explicit TMoxDbIntEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbIntEdit>& c);

protected:
    ~TMoxDbIntEdit() override = default;
};

// ---------------------------------------------------------------- float edits

// Non-negative floating-point numbers. The field holds the value; the edit
// shows and parses the value divided by Scale.
class TMoxDbPosFloatEdit : public TMoxDbBaseNumericEdit {
public:
    using inherited = TMoxDbBaseNumericEdit;

    static constexpr bool DefaultTrimTrailingZeroes = false;
    static constexpr vcl::Extended DefaultScale = 1;
    static constexpr vcl::Extended DefaultBound = 0;
    static constexpr bool DefaultFullAccuracy = false;

    explicit TMoxDbPosFloatEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetTrimTrailingZeroes() const { return FTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool Value);
    vcl::Extended GetScale() const { return FScale; }
    // The magnitude is taken; zero becomes 1.
    void SetScale(vcl::Extended Value);
    vcl::Extended GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::Extended Value) { FBoundLower = Value; }
    vcl::Extended GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::Extended Value) { FBoundUpper = Value; }
    // True: the text is parsed only once it differs from the shown value,
    // so a value with more digits than shown keeps them until edited.
    bool GetFullAccuracy() const { return FFullAccuracy; }
    void SetFullAccuracy(bool Value);

    // Public: the value as shown, the field's value divided by Scale.
    vcl::Extended GetScaledFloat() const;
    void SetScaledFloat(vcl::Extended Value) { StoreFloat(Value * FScale, Redisplay::Yes); }

    void DisplayText() override;
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbPosFloatEdit>& c);

protected:
    ~TMoxDbPosFloatEdit() override = default;

    void Convert2Value() override;
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override;

private:
    vcl::String FormatText() const;

    bool FTrimTrailingZeroes = DefaultTrimTrailingZeroes;
    vcl::Extended FScale = DefaultScale;
    vcl::Extended FBoundLower = DefaultBound;
    vcl::Extended FBoundUpper = DefaultBound;
    bool FFullAccuracy = DefaultFullAccuracy;
};

// Signed floating-point numbers.
class TMoxDbFloatEdit : public TMoxDbPosFloatEdit {
public:
    using inherited = TMoxDbPosFloatEdit;
    explicit TMoxDbFloatEdit(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbFloatEdit>& c);

protected:
    ~TMoxDbFloatEdit() override = default;
};

// ---------------------------------------------------------------- TMoxDbPercentEdit

// Percentages. The edit holds the percentage as shown; with Scaled the field
// holds a hundredth of it (12.5 shown, 0.125 stored).
class TMoxDbPercentEdit : public TMoxDbBaseNumericEdit {
public:
    using inherited = TMoxDbBaseNumericEdit;

    static constexpr bool DefaultTrimTrailingZeroes = false;
    static constexpr vcl::Extended DefaultBound = 0;
    static constexpr vcl::Byte DefaultPercentDecimals = 2;
    static constexpr bool DefaultFullAccuracy = false;
    static constexpr bool DefaultScaled = true;
    static constexpr bool DefaultShowPercent = false;

    explicit TMoxDbPercentEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetTrimTrailingZeroes() const { return FTrimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool Value);
    vcl::Extended GetBoundLower() const { return FBoundLower; }
    void SetBoundLower(vcl::Extended Value) { FBoundLower = Value; }
    vcl::Extended GetBoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(vcl::Extended Value) { FBoundUpper = Value; }
    // As the float edits' FullAccuracy: an untouched text keeps every digit.
    bool GetFullAccuracy() const { return FFullAccuracy; }
    void SetFullAccuracy(bool Value);
    bool GetScaled() const { return FScaled; }
    // Rescales the held value so that the field's value stays the same.
    void SetScaled(bool Value);
    bool GetShowPercent() const { return FShowPercent; }
    void SetShowPercent(bool Value);

    // Public: the percentage as shown. FloatValue is what the field holds.
    vcl::Extended GetPercentValue();
    void SetPercentValue(vcl::Extended Value) { StoreFloat(Value, Redisplay::Yes); }
    vcl::Extended GetFloatValue() override;
    void SetFloatValue(vcl::Extended Value) override;

    void DisplayText() override;
    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbPercentEdit>& c);

protected:
    ~TMoxDbPercentEdit() override = default;

    void Convert2Value() override;
    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
    void DoBoundsValidation() override;

private:
    vcl::String FormatText() const;
    // Field value to percentage and back.
    vcl::Extended FieldFactor() const { return FScaled ? 100 : 1; }

    bool FTrimTrailingZeroes = DefaultTrimTrailingZeroes;
    vcl::Extended FBoundLower = DefaultBound;
    vcl::Extended FBoundUpper = DefaultBound;
    bool FFullAccuracy = DefaultFullAccuracy;
    bool FScaled = DefaultScaled;
    bool FShowPercent = DefaultShowPercent;
};

}  // namespace moxlyr
