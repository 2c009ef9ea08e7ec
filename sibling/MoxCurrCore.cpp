#include "sibling/MoxCurrCore.h"

#include "sibling/MoxMath.h"
#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_db.h"
#include "sibling/Moxlyr_rs_financials.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace vcl;

namespace moxlyr {

namespace {

TMoxLongCurrency Fixed(Int64 Scaled) { return TMoxLongCurrency::FromScaled(Scaled); }

}  // namespace

// ---------------------------------------------------------------- layout

class TMoxCurrencyEngine::TLayoutScope {
public:
    explicit TLayoutScope(const TMoxCurrencyEngine& Engine)
        : FUseSymbol(MoxUseCurrencySymbol, Engine.FFormatType != cftNone)
    {
        if (Engine.FFormatType != cftCustom)
            return;
        FSymbol.emplace(CurrencyString, Engine.FCurrencyStr);
        FPositive.emplace(MoxCurrencyFormatType, Engine.FCurrencyFormat);
        FNegative.emplace(MoxNegativeFormatType, Engine.FNegativeFormat);
    }

private:
    SettingGuard<bool> FUseSymbol;
    std::optional<SettingGuard<String>> FSymbol;
    std::optional<SettingGuard<TCurrencyFormatType>> FPositive;
    std::optional<SettingGuard<TNegativeFormatType>> FNegative;
};

// ---------------------------------------------------------------- TMoxCurrencyEngine

TMoxCurrencyEngine::TMoxCurrencyEngine(TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core,
                                       TMoxTypedCore& Typed, TFixedKind Kind, Byte MaxDecimals)
    : FEdit(Edit), FHost(Host), FCore(Core), FTyped(Typed), FTyping(Edit, Host, Core), FKind(Kind),
      FMaxDecimals(MaxDecimals)
{
    ReloadLocaleSettings();
}

void TMoxCurrencyEngine::ReloadLocaleSettings()
{
    GetCurrencySettings(FCurrencyStr, FCurrencyFormat, FNegativeFormat);
}

// ---- settings

void TMoxCurrencyEngine::SetScale(Extended Value)
{
    Value = std::abs(Value);
    if (Value == FScale || FloatIsZero(Value))
        return;
    FScale = Value;
    FHost.DisplayText();
}

void TMoxCurrencyEngine::SetFormatType(TMoxCurrencyFormatType Value)
{
    if (FFormatType == Value)
        return;
    FFormatType = Value;
    // The control's own settings start again from the locale's.
    ReloadLocaleSettings();
    FHost.DisplayText();
}

void TMoxCurrencyEngine::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    FHost.DisplayText();
}

void TMoxCurrencyEngine::SetBoundLower(Extended Value)
{
    if (Value == FBoundLower)
        return;
    FFixedLower = ToFixed(Value);
    FBoundLower = Value;
}

void TMoxCurrencyEngine::SetBoundUpper(Extended Value)
{
    if (Value == FBoundUpper)
        return;
    FFixedUpper = ToFixed(Value);
    FBoundUpper = Value;
}

bool TMoxCurrencyEngine::AcceptCustomChange(const String& Warning) const
{
    if (FFormatType == cftCustom)
        return true;
    if (FEdit.GetComponentState().Contains(csDesigning))
        WarningMsg(Warning);
    return false;
}

void TMoxCurrencyEngine::SetCurrencyStr(const String& Value)
{
    const String symbol = Trim(Value);
    if (symbol == FCurrencyStr || !AcceptCustomChange(rsCurrencyFormat1))
        return;
    FCurrencyStr = symbol;
    FHost.DisplayText();
}

void TMoxCurrencyEngine::SetCurrencyFormat(TCurrencyFormatType Value)
{
    if (Value == FCurrencyFormat || !AcceptCustomChange(rsCurrencyFormat2))
        return;
    FCurrencyFormat = Value;
    FHost.DisplayText();
}

void TMoxCurrencyEngine::SetNegativeFormat(TNegativeFormatType Value)
{
    if (Value == FNegativeFormat || !AcceptCustomChange(rsCurrencyFormat3))
        return;
    FNegativeFormat = Value;
    FHost.DisplayText();
}

void TMoxCurrencyEngine::SetThousandSeparators(TMoxSeparatorStyle Value)
{
    if (FThousandSeparators == Value)
        return;
    FThousandSeparators = Value;
    FHost.DisplayText();
}

void TMoxCurrencyEngine::SetFullAccuracy(bool Value)
{
    FFullAccuracy = Value;
    if (!Value)
        FHost.Convert2Value();
}

void TMoxCurrencyEngine::SetDecimalPlaces(Byte Value)
{
    if (Value == FDecimalPlaces)
        return;
    if (Value > FMaxDecimals) {
        ErrorMsg(rsCannot + IntToStr(FMaxDecimals) + rsDecimalPlaces);
        return;
    }
    FDecimalPlaces = Value;
    FHost.DisplayText();
}

void TMoxCurrencyEngine::SetUseFloat(bool Value)
{
    if (FUseFloat == Value)
        return;
    FUseFloat = Value;
    FMaxDecimals = Value ? MaxFloatDecimals : MaxFixedDecimals;
    // Back in the fixed-point form, the amount is what that form holds.
    if (!Value)
        FValue.Amount = Currency2Float(Fixed(FValue.Fixed));
    FHost.DisplayText();
}

// ---- the amount

Int64 TMoxCurrencyEngine::ToFixed(Extended Amount) const
{
    return FKind == fk32 ? Float2MoxCurrency(Amount).Scaled() : Float2MoxLongCurrency(Amount).Scaled();
}

void TMoxCurrencyEngine::CheckFixed(Int64 Value) const
{
    if (FKind == fk32 && (Value < std::numeric_limits<Integer>::min() || Value > std::numeric_limits<Integer>::max()))
        throw EConvertError(Format(rsCurrencyRange, {Currency2EStr(Fixed(Value))}));
}

void TMoxCurrencyEngine::SetAmount(Extended Value, Redisplay Show)
{
    // Also the fixed-point form of an equal amount is the same: no need to
    // convert before the rule says there is a change.
    if (Value == FValue.Amount && !FCore.IsNull)
        return;
    FTyped.Store(FValue, TValue{Value, ToFixed(Value)}, Show);
}

void TMoxCurrencyEngine::SetFixed(Int64 Value, Redisplay Show)
{
    CheckFixed(Value);
    FTyped.Store(FValue, TValue{Currency2Float(Fixed(Value)), Value}, Show);
}

void TMoxCurrencyEngine::LoadAmount(Extended Value)
{
    FValue.Amount = Value;
    // A float field may hold more than the fixed-point form can: its copy
    // (for the bounds) stops at the form's ends.
    try {
        FValue.Fixed = ToFixed(Value);
    } catch (const EConvertError&) {
        FValue.Fixed = Value < 0 ? std::numeric_limits<Int64>::min() : std::numeric_limits<Int64>::max();
    }
}

void TMoxCurrencyEngine::LoadFixed(Int64 Value) { FValue = {Currency2Float(Fixed(Value)), Value}; }

Extended TMoxCurrencyEngine::GetScaledFloat() const
{
    return FloatIsZero(FScale) ? 0 : FValue.Amount / FScale;
}

void TMoxCurrencyEngine::SetScaledFloat(Extended Value, Redisplay Show)
{
    const Extended amount = Value * FScale;
    if (amount != FValue.Amount || FCore.IsNull)
        SetAmount(amount, Show);
}

Int64 TMoxCurrencyEngine::GetScaledFixed() const { return FloatIsZero(FScale) ? 0 : ToFixed(GetScaledFloat()); }

Int64 TMoxCurrencyEngine::GetInt64() const
{
    FTyped.ConvertQuietly();
    const Extended amount = FValue.Amount;
    const Extended half = 0.5L / MoxIntPower(10, FMaxDecimals);
    return MoxSign(amount) * static_cast<Int64>(std::trunc(std::abs(amount) + half));
}

// ---- the control's steps

String TMoxCurrencyEngine::AmountText() const
{
    const bool grouped = FThousandSeparators != sepNone;
    if (Exact())
        return grouped ? Currency2CEStr(Fixed(FValue.Fixed), FDecimalPlaces)
                       : Currency2EStr(Fixed(FValue.Fixed), FDecimalPlaces);
    const Extended shown = GetScaledFloat();
    return grouped ? Currency2CEStr(shown, FDecimalPlaces) : Currency2EStr(shown, FDecimalPlaces);
}

void TMoxCurrencyEngine::Display()
{
    if (FCore.IsNull) {
        FTyped.DisplayText();
        return;
    }
    String text;
    {
        const TLayoutScope layout(*this);
        const SettingGuard blank(MoxBlankWhenZero, FBlankWhenZero);
        text = AmountText();
    }
    // An amount that shows as zero is laid out as positive; its digits tell.
    const bool negative =
        FValue.Amount < 0 && std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
    FTyped.ShowSigned(text, negative);
}

void TMoxCurrencyEngine::Convert()
{
    if (!FTyped.HoldsValue())
        return;
    const String text = FHost.GetStrValue();
    // The text is read under the settings it was written with; the amount is
    // stored after they are restored, since storing runs user code.
    std::optional<Int64> fixed;
    std::optional<Extended> shown;
    {
        const TLayoutScope layout(*this);
        if (Exact()) {
            const Int64 parsed = Str2Currency(text).Scaled();
            if (!FFullAccuracy
                || Currency2EStr(Fixed(parsed), FDecimalPlaces) != Currency2EStr(Fixed(FValue.Fixed), FDecimalPlaces))
                fixed = parsed;
        } else {
            // A float amount keeps every decimal typed; the fixed-point form
            // rounds to four.
            const Extended parsed = FUseFloat ? Str2CurrencyFloat(text) : Currency2Float(Str2Currency(text));
            if (!FFullAccuracy
                || Currency2EStr(parsed, FDecimalPlaces) != Currency2EStr(GetScaledFloat(), FDecimalPlaces))
                shown = parsed;
        }
    }
    // Only an amount that differs from the one held edits the record: an
    // untouched edit that the user tabs through leaves it as it was.
    if (fixed)
        SetFixed(*fixed, Redisplay::No);
    else if (shown)
        SetScaledFloat(*shown, Redisplay::No);
}

void TMoxCurrencyEngine::ValidateBounds()
{
    const Int64 value = FValue.Fixed;
    String lower, upper;
    {
        // The bounds as the amounts show, never blank.
        const TLayoutScope layout(*this);
        const SettingGuard blank(MoxBlankWhenZero, false);
        lower = Currency2EStr(Fixed(FFixedLower), FDecimalPlaces);
        upper = Currency2EStr(Fixed(FFixedUpper), FDecimalPlaces);
    }
    FTyped.ReportBounds(value < FFixedLower, value > FFixedUpper, lower, upper);
}

void TMoxCurrencyEngine::KeyPress(char& Key, const TInherited& Inherited)
{
    FTyping.TakePendingDecimal(Key);
    const LifetimeWatch alive(&FEdit);
    if (Key != 0 && Key == DecimalSeparator && FCore.ValidChars.Contains(Key))
        FTyping.SeparatorKey(Key);
    if (alive)
        Inherited();
    else
        Key = 0;
}

void TMoxCurrencyEngine::KeyUp(Word& Key, const TInherited& Inherited)
{
    const LifetimeWatch alive(&FEdit);
    Inherited();
    if (!alive) {
        Key = 0;
        return;
    }
    if (FThousandSeparators == sepLive)
        FTyping.RegroupAfterKey();
}

}  // namespace moxlyr
