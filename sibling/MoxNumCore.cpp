#include "sibling/MoxNumCore.h"

#include "sibling/MoxMath.h"
#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "sibling/MoxText.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace vcl;

namespace moxlyr {

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// The sign keys negate the value; the most negative integer has no
// opposite and stays as it is.
Int64 Negated(Int64 Value) { return Value == std::numeric_limits<Int64>::min() ? Value : -Value; }

// Runs a sibling formatter with the blank-zero and plus-sign switches set
// as given, restoring them afterwards (also when the formatter throws).
template <class F>
String WithSwitches(bool BlankWhenZero, bool PosSign, F&& Format)
{
    SettingGuard blank(MoxBlankWhenZero, BlankWhenZero);
    SettingGuard sign(MoxNumPosSign, PosSign);
    return Format();
}

}  // namespace

String BoundText(Int64 Bound)
{
    return WithSwitches(false, false, [&] { return Int2EStr(Bound); });
}

String BoundText(Extended Bound, Integer Decimals)
{
    return WithSwitches(false, false, [&] { return Float2EStr(Bound, Decimals); });
}

String RegroupThousands(const String& Text)
{
    String grouped = StripThousandSeparators(Text);
    if (grouped.empty())
        return grouped;
    Integer point = MoxPosCh(DecimalSeparator, grouped);
    if (point < 1)
        point = static_cast<Integer>(grouped.size()) + 1;
    // Walk the integer part from its last digit to the front; every fourth
    // digit in a run starts a new group after it.
    Integer run = 0;
    for (Integer pos = point - 1; pos >= 1; --pos) {
        if (!IsDigit(grouped[static_cast<size_t>(pos - 1)])) {
            run = 0;
        } else if (++run == 4) {
            grouped.insert(static_cast<size_t>(pos), 1, ThousandSeparator);
            run = 1;
        }
    }
    return grouped;
}

// ---------------------------------------------------------------- TMoxNumberTyping

TMoxNumberTyping::TMoxNumberTyping(TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core)
    : FEdit(Edit), FHost(Host), FCore(Core)
{
}

void TMoxNumberTyping::TakePendingDecimal(char& Key)
{
    if (!FCore.DecimalKeyPending)
        return;
    Key = DecimalSeparator;
    FCore.DecimalKeyPending = false;
}

// A read-only control refuses to begin an edit, as a field that cannot be
// modified does.
bool TMoxNumberTyping::CanEditValue() { return FHost.BeginValueEdit(); }

void TMoxNumberTyping::SeparatorKey(char& Key)
{
    if (TextAfterKey().find(DecimalSeparator) != String::npos) {
        Key = 0;
        MessageBeep(0);
        return;
    }
    // Beginning the edit runs the dataset's events, which may free the
    // control.
    const LifetimeWatch alive(&FEdit);
    if (CanEditValue() && alive)
        ClearForKey();
}

void TMoxNumberTyping::ClearForKey()
{
    if (FCore.IsNull) {
        const LifetimeWatch alive(&FEdit);
        FHost.SetNull(false);
        if (alive)
            FEdit.Clear();
    } else {
        FEdit.ClearSelection();
    }
}

String TMoxNumberTyping::TextAfterKey()
{
    if (FCore.IsNull)
        return String();
    String text = FEdit.GetText();
    text.erase(static_cast<size_t>(FEdit.GetSelStart()), static_cast<size_t>(FEdit.GetSelLength()));
    return text;
}

void TMoxNumberTyping::KeepCaretFromEnd(Integer OldCaret, Integer OldLength)
{
    FEdit.SetSelStart(std::max<Integer>(0, static_cast<Integer>(FEdit.GetText().size()) + OldCaret - OldLength));
}

void TMoxNumberTyping::RegroupAfterKey()
{
    const ScopedValue noRedisplay(FCore.NoRedisplay, true, LifetimeWatch(&FEdit));
    FHost.DoThousands();
}

void TMoxNumberTyping::Regroup()
{
    const String text = FHost.GetStrValue();
    const Integer caret = FEdit.GetSelStart();
    const String grouped = RegroupThousands(text);
    // A text that is grouped already keeps its caret and selection, so that
    // moving or selecting with the keys is not undone on every key release.
    if (grouped.empty() || grouped == text)
        return;
    const LifetimeWatch alive(&FEdit);
    FHost.SetStrValue(grouped);
    if (alive)
        KeepCaretFromEnd(caret, static_cast<Integer>(text.size()));
}

// ---------------------------------------------------------------- TMoxNumericCore

TMoxNumericCore::TMoxNumericCore(TCustomEdit& Edit, TMoxEditHost& Host, TMoxEditCore& Core, TMoxTypedCore& Typed)
    : Typing(Edit, Host, Core), FEdit(Edit), FHost(Host), FCore(Core), FTyped(Typed)
{
}

void TMoxNumericCore::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    FHost.DisplayText();
}

void TMoxNumericCore::SetShowPosSign(bool Value)
{
    if (FShowPosSign == Value)
        return;
    FShowPosSign = Value;
    FHost.DisplayText();
}

void TMoxNumericCore::SetThousandSeparators(TMoxSeparatorStyle Value)
{
    if (FThousandSeparators == Value)
        return;
    FThousandSeparators = Value;
    FHost.DisplayText();
}

void TMoxNumericCore::SetShowThousandSeparators(bool Value) { SetThousandSeparators(Value ? sepGrouped : sepNone); }

void TMoxNumericCore::SetZeroPad(bool Value)
{
    if (FZeroPad == Value)
        return;
    FZeroPad = Value;
    FHost.DisplayText();
}

void TMoxNumericCore::SetDecimalPlaces(Byte Value)
{
    if (DecimalPlaces == Value)
        return;
    DecimalPlaces = Value;
    FHost.DisplayText();
}

// ---- formatting

String TMoxNumericCore::FormatNumber(const std::function<String()>& Format) const
{
    const String text = WithSwitches(FBlankWhenZero, FShowPosSign, Format);
    // A blank zero stays blank: padding would make it a zero again.
    const Integer width = FEdit.GetMaxLength();
    if (!FZeroPad || width <= 0 || text.empty())
        return text;
    // The sign stays in front of the zeros. It is read from the text, not
    // from the value, so that a negative value that shows as zero (and so
    // without a sign) keeps all of its digits.
    if (text[0] == '-' || text[0] == '+')
        return text[0] + PadChLeftStr(text.substr(1), '0', width - 1);
    return PadChLeftStr(text, '0', width);
}

String TMoxNumericCore::FloatText(Extended Value, bool TrimZeroes) const
{
    const bool grouped = FThousandSeparators != sepNone;
    if (TrimZeroes)
        return grouped ? Float2CEStr2(Value, DecimalPlaces) : Float2EStr2(Value, DecimalPlaces);
    return grouped ? Float2CEStr(Value, DecimalPlaces) : Float2EStr(Value, DecimalPlaces);
}

// ---- keys

void TMoxNumericCore::SignKey(char& Key, bool Plus)
{
    // The dataset's events and the text's OnChange may free the control at
    // every step.
    const LifetimeWatch alive(&FEdit);
    // A sign key acts on the value, which a read-only control or a field
    // that cannot be edited must keep; the key then goes on to the usual
    // handling, which refuses it.
    if (!Typing.CanEditValue() || !alive)
        return;
    const bool toggles = Plus && FUseSignToggling;
    if (toggles)
        FShowPosSign = !FShowPosSign;
    Typing.ClearForKey();
    if (!alive)
        return;
    const String text = FHost.GetStrValue();
    if (!text.empty()) {
        const Integer caret = FEdit.GetSelStart();
        try {
            FHost.Convert2Value();
        } catch (const EConvertError&) {
            // A text that is no number has no sign to change: typing never
            // raises, the exit reports the text.
            if (toggles)
                FShowPosSign = !FShowPosSign;
            Key = 0;
            MessageBeep(0);
            return;
        }
        if (!alive)
            return;
        if (Plus) {
            if (IntValue < 0)
                IntValue = Negated(IntValue);
            if (FloatValue < 0)
                FloatValue = -FloatValue;
        } else {
            // Without toggling the minus key only makes a positive value
            // negative.
            if (IntValue != 0 && (FUseSignToggling || IntValue > 0))
                IntValue = Negated(IntValue);
            if (FloatValue != 0 && (FUseSignToggling || FloatValue > 0))
                FloatValue = -FloatValue;
        }
        Key = 0;
        FHost.DisplayText();
        if (!alive)
            return;
        FHost.ValueChanged();
        if (!alive)
            return;
        // Writing the text put the caret at the start; it goes back to where
        // it was, counted from the end, as the regrouping keeps it.
        Typing.KeepCaretFromEnd(caret, static_cast<Integer>(text.size()));
    } else if (Plus && !FShowPosSign) {
        // "+" is typed as the first character only when it will be shown.
        Key = 0;
    }
    FEdit.SetModified(true);
}

bool TMoxNumericCore::RefusesDigit()
{
    const String text = FEdit.GetText();
    const auto separator = text.find(DecimalSeparator);
    const Integer caret = FEdit.GetSelStart();
    if (separator == String::npos || static_cast<Integer>(separator) >= caret)
        return false;
    // Decimals that remain once the typed digit replaced the selection; a
    // trailing "%" is no decimal.
    const Integer selEnd = caret + FEdit.GetSelLength();
    Integer decimals = 0;
    for (Integer i = static_cast<Integer>(separator) + 1; i < static_cast<Integer>(text.size()); ++i)
        if (IsDigit(text[static_cast<size_t>(i)]) && (i < caret || i >= selEnd))
            ++decimals;
    return decimals >= DecimalPlaces;
}

void TMoxNumericCore::KeyPress(char& Key, const TInherited& Inherited)
{
    Typing.TakePendingDecimal(Key);
    const LifetimeWatch alive(&FEdit);
    if (Key != 0 && FCore.ValidChars.Contains(Key)) {
        if (Key == '+' || Key == '-')
            SignKey(Key, Key == '+');
        else if (Key == DecimalSeparator)
            Typing.SeparatorKey(Key);
        else if (ForceDecimals && IsDigit(Key) && RefusesDigit())
            Key = 0;
    }
    if (alive)
        Inherited();
    else
        Key = 0;
}

void TMoxNumericCore::KeyUp(Word& Key, const TInherited& Inherited)
{
    // OnKeyUp, and the regrouped text's OnChange, may free the control.
    const LifetimeWatch alive(&FEdit);
    Inherited();
    if (!alive) {
        Key = 0;
        return;
    }
    switch (Key) {
    case VK_TAB:
    case VK_RETURN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
    case VK_DOWN:
        return;
    default:
        break;
    }
    if (FThousandSeparators == sepLive)
        Typing.RegroupAfterKey();
}

// ---------------------------------------------------------------- TMoxIntegerEngine

void TMoxIntegerEngine::Convert(const std::function<void(Int64)>& Check)
{
    if (!FTyped.HoldsValue())
        return;
    const Int64 value = Str2Int64(FHost.GetStrValue());
    if (Check)
        Check(value);
    FNumber.StoreInt(value, TMoxTypedCore::Redisplay::No);
}

void TMoxIntegerEngine::Display()
{
    FTyped.ShowValue([this] {
        return FNumber.FormatNumber([this] {
            const Int64 value = FNumber.IntValue;
            return FNumber.GetThousandSeparators() == sepNone ? Int2EStr(value) : Int2CEStr(value);
        });
    });
}

void TMoxIntegerEngine::ValidateBounds()
{
    const Int64 value = FNumber.IntValue;
    FTyped.ReportBounds(value < FBoundLower, value > FBoundUpper, BoundText(FBoundLower), BoundText(FBoundUpper));
}

// ---------------------------------------------------------------- TMoxScaledFloatEngine

void TMoxScaledFloatEngine::SetTrimTrailingZeroes(bool Value)
{
    if (FTrimTrailingZeroes == Value)
        return;
    FTrimTrailingZeroes = Value;
    FHost.DisplayText();
}

void TMoxScaledFloatEngine::SetScale(Extended Value)
{
    Value = std::abs(Value);
    if (FloatIsZero(Value))
        Value = 1;
    if (Value == FScale)
        return;
    FScale = Value;
    FHost.DisplayText();
}

void TMoxScaledFloatEngine::SetFullAccuracy(bool Value)
{
    FFullAccuracy = Value;
    if (!Value)
        FHost.Convert2Value();
}

Extended TMoxScaledFloatEngine::GetScaledFloat() const { return FloatIsZero(FScale) ? 0 : FValue / FScale; }

void TMoxScaledFloatEngine::SetScaledFloat(Extended Value)
{
    FTyped.Store(FValue, Value * FScale, TMoxTypedCore::Redisplay::Yes);
}

void TMoxScaledFloatEngine::Convert()
{
    if (!FTyped.HoldsValue())
        return;
    const String text = FHost.GetStrValue();
    // Only a change by the user gives up the digits beyond the shown ones.
    if (FFullAccuracy && text == FormatText())
        return;
    FTyped.Store(FValue, Str2Float(text) * FScale, TMoxTypedCore::Redisplay::No);
}

void TMoxScaledFloatEngine::Display()
{
    FTyped.ShowValue([this] { return FormatText(); });
}

void TMoxScaledFloatEngine::ValidateBounds()
{
    FTyped.ReportBounds(FValue < FBoundLower, FValue > FBoundUpper, BoundText(FBoundLower, FDecimals),
                        BoundText(FBoundUpper, FDecimals));
}

// ---------------------------------------------------------------- TMoxFloatEngine

String TMoxFloatEngine::FormatText() const
{
    return FNumber.FormatNumber(
        [this] { return FNumber.FloatText(GetScaledFloat(), GetTrimTrailingZeroes()) + FSuffix; });
}

// ---------------------------------------------------------------- TMoxPercentEngine

TMoxPercentEngine::TMoxPercentEngine(TMoxEditHost& Host, TMoxNumericCore& Number, TMoxTypedCore& Typed)
    : TMoxFloatEngine(Host, Number, Typed)
{
    FNumber.DecimalPlaces = DefaultPercentDecimals;
}

void TMoxPercentEngine::SetScaled(bool Value)
{
    if (FScaled == Value)
        return;
    FScaled = Value;
    FNumber.FloatValue = Value ? FNumber.FloatValue * 100 : FNumber.FloatValue / 100;
    FHost.DisplayText();
}

void TMoxPercentEngine::SetShowPercent(bool Value)
{
    if (FShowPercent == Value)
        return;
    FShowPercent = Value;
    SetSuffix(Value ? "%" : "");
    FHost.DisplayText();
}

Extended TMoxPercentEngine::GetPercentValue()
{
    FTyped.ConvertQuietly();
    return FNumber.FloatValue;
}

Extended TMoxPercentEngine::GetFloatValue() { return GetPercentValue() / Factor(); }

void TMoxPercentEngine::SetFloatValue(Extended Value)
{
    FNumber.StoreFloat(Value * Factor(), TMoxTypedCore::Redisplay::Yes);
}

// ---------------------------------------------------------------- TMoxSciFloatEngine

void TMoxSciFloatEngine::SetSciRange(bool Value)
{
    if (FSciRange == Value)
        return;
    FSciRange = Value;
    FHost.DisplayText();
}

void TMoxSciFloatEngine::SetSciMax(Extended Value)
{
    if (SameFloat(FSciMax, Value))
        return;
    FSciMax = Value;
    FHost.DisplayText();
}

void TMoxSciFloatEngine::SetSciMin(Extended Value)
{
    if (SameFloat(FSciMin, Value))
        return;
    FSciMin = Value;
    FHost.DisplayText();
}

void TMoxSciFloatEngine::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    FHost.DisplayText();
}

void TMoxSciFloatEngine::SetDecimalPlaces(Byte Value)
{
    if (FDecimalPlaces == Value)
        return;
    FDecimalPlaces = Value;
    FHost.DisplayText();
}

String TMoxSciFloatEngine::FormatText() const
{
    const Extended scaled = GetScaledFloat();
    const Extended magnitude = std::abs(scaled);
    const bool trim = GetTrimTrailingZeroes();
    // Fixed notation strictly inside the range, and for zero.
    const bool fixed = FSciRange && (FloatIsZero(magnitude) || (magnitude > FSciMin && magnitude < FSciMax));
    return WithSwitches(FBlankWhenZero, false, [&] {
        if (fixed)
            return trim ? Float2EStr2(scaled, FDecimalPlaces) : Float2EStr(scaled, FDecimalPlaces);
        return trim ? SciFloat2EStr2(scaled, FDecimalPlaces) : SciFloat2EStr(scaled, FDecimalPlaces);
    });
}

// ---------------------------------------------------------------- TMoxLongWordEngine

void TMoxLongWordEngine::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    FHost.DisplayText();
}

Cardinal TMoxLongWordEngine::GetLongWord() const
{
    FTyped.ConvertQuietly();
    return Value;
}

void TMoxLongWordEngine::Convert()
{
    if (FTyped.HoldsValue())
        FTyped.Store(Value, Parse(FHost.GetStrValue()), TMoxTypedCore::Redisplay::No);
}

void TMoxLongWordEngine::Display()
{
    FTyped.ShowValue([this] {
        const SettingGuard blank(MoxBlankWhenZero, FBlankWhenZero);
        return Format(Value);
    });
}

void TMoxLongWordEngine::ValidateBounds()
{
    FTyped.ReportBounds(Value < FBoundLower, Value > FBoundUpper, BoundText(FBoundLower), BoundText(FBoundUpper));
}

// ---------------------------------------------------------------- TMoxIPEngine

Cardinal TMoxIPEngine::Parse(const String& Text) const
{
    // Raises while the user types (Change keeps the last address) and while
    // the exit protocol validates; an exit without validation is lenient.
    const SettingGuard raise(MoxRaiseIPError, FTyped.ExitValidating || !FTyped.InExitStart());
    return IPStr2LWord(Text);
}

Cardinal TMoxIPEngine::ParseBound(const String& Text) const
{
    const SettingGuard raise(MoxRaiseIPError, true);
    return IPStr2LWord(Text);
}

String TMoxIPEngine::Format(Cardinal Value) const { return LWord2IPStr(Value); }

String TMoxIPEngine::BoundText(Cardinal Bound) const
{
    const SettingGuard blank(MoxBlankWhenZero, false);
    return LWord2IPStr(Bound);
}

// ---------------------------------------------------------------- TMoxHexEngine

void TMoxHexEngine::SetZeroPad(bool Value)
{
    if (FZeroPad == Value)
        return;
    FZeroPad = Value;
    FHost.DisplayText();
}

Cardinal TMoxHexEngine::Parse(const String& Text) const { return Hex2LWord(Text); }

String TMoxHexEngine::Format(Cardinal Value) const
{
    const Integer digits = FEdit.GetMaxLength();
    return FZeroPad && digits > 0 ? Int2ZHex(Value, digits) : Int2EHex(Value);
}

String TMoxHexEngine::BoundText(Cardinal Bound) const
{
    const SettingGuard blank(MoxBlankWhenZero, false);
    return Int2ZHex(Bound, 8);
}

}  // namespace moxlyr
