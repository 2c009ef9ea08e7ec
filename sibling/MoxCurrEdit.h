// The plain money edits: TMoxBaseCurrEdit keeps an amount beside its
// fixed-point form, lays it out in one of three currency-symbol modes and
// parses it back; TMoxCurrEdit holds the suite's 32-bit TMoxCurrency,
// TMoxLongCurrEdit the 64-bit TMoxLongCurrency and TMoxCurrencyEdit the VCL
// Currency (or, with UseFloat, a float amount), each in Value. Twins of the
// data-aware edits of MoxLyrDbCurrEdit, on the same currency engine
// (sibling/MoxCurrCore.h).
#pragma once

#include "sibling/MoxCurrCore.h"
#include "sibling/MoxEdit.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxBaseCurrEdit

class TMoxBaseCurrEdit : public TMoxBaseEdit {
public:
    using inherited = TMoxBaseEdit;
    using TFixedKind = TMoxCurrencyEngine::TFixedKind;

    explicit TMoxBaseCurrEdit(vcl::TComponent* AOwner)
        : TMoxBaseCurrEdit(AOwner, TMoxCurrencyEngine::fk64, TMoxCurrencyEngine::DefaultMaxDecimals)
    {
    }

    // Published.
    vcl::Extended GetScale() const { return FCurrency.GetScale(); }
    void SetScale(vcl::Extended Value) { FCurrency.SetScale(Value); }
    TMoxCurrencyFormatType GetFormatType() const { return FCurrency.GetFormatType(); }
    void SetFormatType(TMoxCurrencyFormatType Value) { FCurrency.SetFormatType(Value); }
    bool GetBlankWhenZero() const { return FCurrency.GetBlankWhenZero(); }
    void SetBlankWhenZero(bool Value) { FCurrency.SetBlankWhenZero(Value); }
    vcl::Extended GetBoundLower() const { return FCurrency.GetBoundLower(); }
    virtual void SetBoundLower(vcl::Extended Value) { FCurrency.SetBoundLower(Value); }
    vcl::Extended GetBoundUpper() const { return FCurrency.GetBoundUpper(); }
    virtual void SetBoundUpper(vcl::Extended Value) { FCurrency.SetBoundUpper(Value); }
    TCurrencyFormatType GetCurrencyFormat() const { return FCurrency.GetCurrencyFormat(); }
    void SetCurrencyFormat(TCurrencyFormatType Value) { FCurrency.SetCurrencyFormat(Value); }
    vcl::String GetCurrencyStr() const { return FCurrency.GetCurrencyStr(); }
    void SetCurrencyStr(const vcl::String& Value) { FCurrency.SetCurrencyStr(Value); }
    TNegativeFormatType GetNegativeFormat() const { return FCurrency.GetNegativeFormat(); }
    void SetNegativeFormat(TNegativeFormatType Value) { FCurrency.SetNegativeFormat(Value); }
    TMoxSeparatorStyle GetThousandSeparators() const { return FCurrency.GetThousandSeparators(); }
    void SetThousandSeparators(TMoxSeparatorStyle Value) { FCurrency.SetThousandSeparators(Value); }
    bool GetShowThousandSeparators() const { return FCurrency.GetShowThousandSeparators(); }
    void SetShowThousandSeparators(bool Value) { FCurrency.SetShowThousandSeparators(Value); }
    bool GetFullAccuracy() const { return FCurrency.GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) { FCurrency.SetFullAccuracy(Value); }
    bool IsCustomFormatStored() const { return FCurrency.IsCustomFormatStored(); }

    // Published by the members.
    vcl::Byte GetDecimalPlaces() const { return FCurrency.GetDecimalPlaces(); }
    void SetDecimalPlaces(vcl::Byte Value) { FCurrency.SetDecimalPlaces(Value); }

    // Public: the amount as held and as shown (divided by Scale).
    vcl::Extended GetFloatValue() const { return FCurrency.GetAmount(); }
    virtual void SetFloatValue(vcl::Extended Value) { FCurrency.SetAmount(Value, Redisplay::Yes); }
    // Without the redisplay.
    virtual void SetFloatValue2(vcl::Extended Value) { FCurrency.SetAmount(Value, Redisplay::No); }
    vcl::Extended GetScaledFloat() const { return FCurrency.GetScaledFloat(); }
    void SetScaledFloat(vcl::Extended Value) { FCurrency.SetScaledFloat(Value, Redisplay::Yes); }
    void SetScaledFloat2(vcl::Extended Value) { FCurrency.SetScaledFloat(Value, Redisplay::No); }
    vcl::Int64 GetInt64() const { return FCurrency.GetInt64(); }
    void SetInt64(vcl::Int64 Value) { SetFloatValue(static_cast<vcl::Extended>(Value)); }

    void DisplayText() override { FCurrency.Display(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxBaseCurrEdit>& c) { PublishCurrencyEngine(c); }

protected:
    using Redisplay = TMoxCurrencyEngine::Redisplay;

    // The member's fixed-point form and its most decimals.
    TMoxBaseCurrEdit(vcl::TComponent* AOwner, TFixedKind Kind, vcl::Byte MaxDecimals);
    ~TMoxBaseCurrEdit() override = default;

    void DoThousands() override { FCurrency.Regroup(); }
    void Convert2Value() override { FCurrency.Convert(); }
    void DoBoundsValidation() override { FCurrency.ValidateBounds(); }
    void KeyPress(char& Key) override;
    void KeyUp(vcl::Word& Key, vcl::TShiftState Shift) override;

    TMoxCurrencyEngine FCurrency;
};

// ---------------------------------------------------------------- members

// The suite's 32-bit fixed-point currency.
class TMoxCurrEdit : public TMoxBaseCurrEdit {
public:
    using inherited = TMoxBaseCurrEdit;

    explicit TMoxCurrEdit(vcl::TComponent* AOwner)
        : TMoxBaseCurrEdit(AOwner, TMoxCurrencyEngine::fk32, TMoxCurrencyEngine::DefaultMaxDecimals)
    {
    }

    // Published.
    TMoxCurrency GetValue() const { return TMoxCurrency::FromScaled(static_cast<vcl::Integer>(FCurrency.GetFixed())); }
    void SetValue(TMoxCurrency Value) { FCurrency.SetFixed(Value.Scaled(), Redisplay::Yes); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCurrEdit>& c);

protected:
    ~TMoxCurrEdit() override = default;
};

// The suite's 64-bit fixed-point currency.
class TMoxLongCurrEdit : public TMoxBaseCurrEdit {
public:
    using inherited = TMoxBaseCurrEdit;

    explicit TMoxLongCurrEdit(vcl::TComponent* AOwner)
        : TMoxBaseCurrEdit(AOwner, TMoxCurrencyEngine::fk64, TMoxCurrencyEngine::DefaultMaxDecimals)
    {
    }

    // Published.
    TMoxLongCurrency GetValue() const { return TMoxLongCurrency::FromScaled(FCurrency.GetFixed()); }
    void SetValue(TMoxLongCurrency Value) { FCurrency.SetFixed(Value.Scaled(), Redisplay::Yes); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxLongCurrEdit>& c);

protected:
    ~TMoxLongCurrEdit() override = default;
};

// The VCL Currency, kept exactly, or with UseFloat a float amount.
class TMoxCurrencyEdit : public TMoxBaseCurrEdit {
public:
    using inherited = TMoxBaseCurrEdit;

    explicit TMoxCurrencyEdit(vcl::TComponent* AOwner)
        : TMoxBaseCurrEdit(AOwner, TMoxCurrencyEngine::fk64, TMoxCurrencyEngine::MaxFixedDecimals)
    {
    }

    // Published.
    bool GetUseFloat() const { return FCurrency.GetUseFloat(); }
    // The most decimals become 19 (True) or 4 (False).
    void SetUseFloat(bool Value) { FCurrency.SetUseFloat(Value); }
    vcl::Currency GetValue() const { return vcl::Currency::FromScaled(FCurrency.GetFixed()); }
    void SetValue(vcl::Currency Value) { FCurrency.SetFixed(Value.Scaled(), Redisplay::Yes); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCurrencyEdit>& c);

protected:
    ~TMoxCurrencyEdit() override = default;
};

}  // namespace moxlyr
