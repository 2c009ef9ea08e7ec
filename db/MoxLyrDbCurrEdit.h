// The data-aware money edits: TMoxDbBaseCurrEdit keeps an amount beside
// its fixed-point form, lays it out in one of three currency-symbol modes
// and parses it back; TMoxDbCurrEdit binds it to the suite's 32-bit
// fixed-point currency in an integer field, TMoxDbCurrencyEdit to the VCL
// Currency (or a float) in a float, currency or BCD field. What they share
// with their plain twins (the sibling's TMoxCurrEdit ...) is the currency
// engine (sibling/MoxCurrCore.h); these classes add the binding.
#pragma once

#include "db/MoxLyrDbEdit.h"
#include "sibling/MoxCurrCore.h"

namespace moxlyr {

// ---------------------------------------------------------------- TMoxDbBaseCurrEdit

class TMoxDbBaseCurrEdit : public TMoxDbBaseEdit {
public:
    using inherited = TMoxDbBaseEdit;
    using TFixedKind = TMoxCurrencyEngine::TFixedKind;

    explicit TMoxDbBaseCurrEdit(vcl::TComponent* AOwner)
        : TMoxDbBaseCurrEdit(AOwner, TMoxCurrencyEngine::fk64, TMoxCurrencyEngine::DefaultMaxDecimals)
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

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbBaseCurrEdit>& c) { PublishCurrencyEngine(c); }

protected:
    using Redisplay = TMoxCurrencyEngine::Redisplay;

    // The member's fixed-point form and its most decimals.
    TMoxDbBaseCurrEdit(vcl::TComponent* AOwner, TFixedKind Kind, vcl::Byte MaxDecimals);
    ~TMoxDbBaseCurrEdit() override = default;

    void DoThousands() override { FCurrency.Regroup(); }
    void Convert2Value() override { FCurrency.Convert(); }
    void DoBoundsValidation() override { FCurrency.ValidateBounds(); }
    void KeyPress(char& Key) override;
    void KeyUp(vcl::Word& Key, vcl::TShiftState Shift) override;

    TMoxCurrencyEngine FCurrency;
};

// ---------------------------------------------------------------- TMoxDbCurrEdit

// The suite's 32-bit fixed-point currency, stored in an integer field.
class TMoxDbCurrEdit : public TMoxDbBaseCurrEdit {
public:
    using inherited = TMoxDbBaseCurrEdit;

    explicit TMoxDbCurrEdit(vcl::TComponent* AOwner);

    // Public: the amount in the fixed-point form, as held and as shown.
    TMoxCurrency GetCurrencyValue() const { return TMoxCurrency::FromScaled(static_cast<vcl::Integer>(FCurrency.GetFixed())); }
    void SetCurrencyValue(TMoxCurrency Value) { FCurrency.SetFixed(Value.Scaled(), Redisplay::Yes); }
    TMoxCurrency GetScaledCurrency() const;
    void SetScaledCurrency(TMoxCurrency Value) { SetFloatValue(Currency2Float(Value) * GetScale()); }

    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCurrEdit>& c) { PublishCurrencyDecimals(c); }

protected:
    ~TMoxDbCurrEdit() override = default;

    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
};

// ---------------------------------------------------------------- TMoxDbCurrencyEdit

// The VCL Currency (four decimals, kept exactly), or with UseFloat a float
// amount, stored in a float, currency or BCD field.
class TMoxDbCurrencyEdit : public TMoxDbBaseCurrEdit {
public:
    using inherited = TMoxDbBaseCurrEdit;

    explicit TMoxDbCurrencyEdit(vcl::TComponent* AOwner);

    // Published.
    bool GetUseFloat() const { return FCurrency.GetUseFloat(); }
    // The most decimals become 19 (True) or 4 (False).
    void SetUseFloat(bool Value) { FCurrency.SetUseFloat(Value); }

    // Public: the amount in the VCL Currency, as held and as shown.
    vcl::Currency GetCurrencyValue() const { return vcl::Currency::FromScaled(FCurrency.GetFixed()); }
    void SetCurrencyValue(vcl::Currency Value) { FCurrency.SetFixed(Value.Scaled(), Redisplay::Yes); }
    vcl::Currency GetScaledCurrency() const { return vcl::Currency::FromScaled(FCurrency.GetScaledFixed()); }
    void SetScaledCurrency(vcl::Currency Value) { SetFloatValue(Currency2Float(Value) * GetScale()); }

    void SetDataField(const vcl::String& Value) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDbCurrencyEdit>& c) { PublishCurrencyDecimals(c); }

protected:
    ~TMoxDbCurrencyEdit() override = default;

    void ActiveChange(vcl::TObject* Sender) override;
    void DataChange(vcl::TObject* Sender) override;
    void UpdateData(vcl::TObject* Sender) override;
};

}  // namespace moxlyr
