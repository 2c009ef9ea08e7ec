#include "db/MoxLyrDbNumEdit.h"

#include "sibling/MoxMath.h"
#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "sibling/MoxText.h"
#include "sibling/Moxlyr_rs_db.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace vcl;

namespace moxlyr {

namespace {

[[maybe_unused]] const bool kRegistered = [] {
    RegisterClass<TMoxDbPosEdit>();
    RegisterClass<TMoxDbIntEdit>();
    RegisterClass<TMoxDbPosFloatEdit>();
    RegisterClass<TMoxDbFloatEdit>();
    RegisterClass<TMoxDbPercentEdit>();
    return true;
}();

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

// A bound as the built-in message names it: never blank, never with "+".
String BoundText(Int64 Bound)
{
    return WithSwitches(false, false, [&] { return Int2EStr(Bound); });
}

String BoundText(Extended Bound, Integer Decimals)
{
    return WithSwitches(false, false, [&] { return Float2EStr(Bound, Decimals); });
}

// The field-type messages are read when raised: resource strings are
// globals of another unit.
const String& IntOnly() { return rsIntOnly; }
const String& FloatOnly() { return rsFloatOnly; }

}  // namespace

// ---------------------------------------------------------------- TMoxDbBaseNumericEdit

TMoxDbBaseNumericEdit::TMoxDbBaseNumericEdit(TComponent* AOwner) : TMoxDbBaseEdit(AOwner) {}

void TMoxDbBaseNumericEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbBaseNumericEdit>& c)
{
    using T = TMoxDbBaseNumericEdit;
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, DefaultBlankWhenZero);
    c.Property("ColorFontNeg", &T::GetColorFontNeg, &T::SetColorFontNeg, DefaultColorFontNeg)
        .Stored(&T::IsFontColorStored);
    c.Property("ColorFontPos", &T::GetColorFontPos, &T::SetColorFontPos, DefaultColorFontPos)
        .Stored(&T::IsFontColorStored);
    c.Property("ShowPosSign", &T::GetShowPosSign, &T::SetShowPosSign, DefaultShowPosSign);
    c.Property("ThousandSeparators", &T::GetThousandSeparators, &T::SetThousandSeparators,
               DefaultThousandSeparators);
    c.Property("ShowThousandSeparators", &T::GetShowThousandSeparators, &T::SetShowThousandSeparators)
        .NotStored();
    c.Property("UseSignToggling", &T::GetUseSignToggling, &T::SetSignToggling, DefaultUseSignToggling);
    c.Property("ZeroPad", &T::GetZeroPad, &T::SetZeroPad, DefaultZeroPad);
}

void TMoxDbBaseNumericEdit::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    DisplayText();
}

void TMoxDbBaseNumericEdit::SetShowPosSign(bool Value)
{
    if (FShowPosSign == Value)
        return;
    FShowPosSign = Value;
    DisplayText();
}

void TMoxDbBaseNumericEdit::SetThousandSeparators(TMoxSeparatorStyle Value)
{
    if (FThousandSeparators == Value)
        return;
    FThousandSeparators = Value;
    DisplayText();
}

void TMoxDbBaseNumericEdit::SetShowThousandSeparators(bool Value)
{
    SetThousandSeparators(Value ? sepGrouped : sepNone);
}

void TMoxDbBaseNumericEdit::SetZeroPad(bool Value)
{
    if (FZeroPad == Value)
        return;
    FZeroPad = Value;
    DisplayText();
}

void TMoxDbBaseNumericEdit::SetDecimalPlaces(Byte Value)
{
    if (FDecimalPlaces == Value)
        return;
    FDecimalPlaces = Value;
    DisplayText();
}

void TMoxDbBaseNumericEdit::MarkModified()
{
    if (!GetReadOnly() && !FInDataChange) {
        const LifetimeWatch alive(this);
        FDataLink->Edit();
        if (alive)
            FDataLink->Modified();
    }
}

void TMoxDbBaseNumericEdit::StoreInt(Int64 Value, Redisplay Show) { Store(FIntValue, Value, Show); }

void TMoxDbBaseNumericEdit::StoreFloat(Extended Value, Redisplay Show) { Store(FFloatValue, Value, Show); }

template <class T>
void TMoxDbBaseNumericEdit::Store(T& Slot, T Value, Redisplay Show)
{
    if (Value == Slot && !FIsNull)
        return;
    // The dataset's events (Edit) and the text's OnChange (the redisplay)
    // may free the control.
    const LifetimeWatch alive(this);
    MarkModified();
    if (!alive)
        return;
    Slot = Value;
    SetNull(false);
    if (alive && Show == Redisplay::Yes)
        DisplayText();
}

String TMoxDbBaseNumericEdit::FormatNumber(const std::function<String()>& Format) const
{
    const String text = WithSwitches(FBlankWhenZero, FShowPosSign, Format);
    // A blank zero stays blank: padding would make it a zero again.
    const Integer width = GetMaxLength();
    if (!FZeroPad || width <= 0 || text.empty())
        return text;
    // The sign stays in front of the zeros. It is read from the text, not
    // from the value, so that a negative value that shows as zero (and so
    // without a sign) keeps all of its digits.
    if (text[0] == '-' || text[0] == '+')
        return text[0] + PadChLeftStr(text.substr(1), '0', width - 1);
    return PadChLeftStr(text, '0', width);
}

String TMoxDbBaseNumericEdit::FloatText(Extended Value, bool TrimZeroes) const
{
    const bool grouped = FThousandSeparators != sepNone;
    if (TrimZeroes)
        return grouped ? Float2CEStr2(Value, FDecimalPlaces) : Float2EStr2(Value, FDecimalPlaces);
    return grouped ? Float2CEStr(Value, FDecimalPlaces) : Float2EStr(Value, FDecimalPlaces);
}

void TMoxDbBaseNumericEdit::ShowFormatted(const String& Text)
{
    const LifetimeWatch alive(this);
    SetStrValue(Text);
    if (!alive)
        return;
    // The colour follows the sign the user sees.
    const bool negative = !Text.empty() && Text[0] == '-';
    const TColor colour = negative ? GetColorFontNeg() : GetColorFontPos();
    if (GetFont()->GetColor() != colour) {
        GetFont()->SetColor(colour);
        Invalidate();
    }
}

void TMoxDbBaseNumericEdit::BindField(const String& Value, FieldTest Accepts, const String& Message)
{
    if (FDataLink->GetActive() && !Value.empty() && !(this->*Accepts)(Value))
        throw EInvalidFieldType(Message);
    FDataLink->SetFieldName(Value);
}

void TMoxDbBaseNumericEdit::CheckBoundField(FieldTest Accepts, const String& Message)
{
    const String name = GetDataField();
    if (FDataLink->GetActive() && !name.empty() && !(this->*Accepts)(name))
        throw EInvalidFieldType(Message);
}

void TMoxDbBaseNumericEdit::ReadField(FieldTest Accepts, const String& Message,
                                      const std::function<void(const TField*)>& Load)
{
    // The text's OnChange may free the control.
    const LifetimeWatch alive(this);
    const ScopedValue reading(FInDataChange, true, alive);
    if (const TField* field = GetField()) {
        // The link shows the field before it reports the dataset open: a
        // field of the wrong type is refused here, before it is read.
        CheckBoundField(Accepts, Message);
        // A null in a required field is refused by SetNull: it shows as zero.
        SetNull(field->GetIsNull());
        if (!alive)
            return;
        Load(field->GetIsNull() ? nullptr : field);
        DisplayText();
    } else {
        // The name (or nothing) is shown as it is, not formatted as a value.
        const ScopedValue asItIs(FNoRedisplay, true, alive);
        SetStrValue(IsDesigning() ? GetName() : String());
    }
}

void TMoxDbBaseNumericEdit::ValidateBounds(bool Below, bool Above, const String& LowerText,
                                           const String& UpperText)
{
    if (!GetBoundsEnabled())
        return;
    FBoundError = Below ? BoundBelow : Above ? BoundAbove : BoundOk;
    if (FBoundError == BoundOk)
        return;
    if (Assigned(GetOnBoundsError())) {
        GetOnBoundsError()(this, GetStrValue(), FBoundError);
        return;
    }
    // The message box's answer runs user code, which may free the control.
    // A control being disabled or hidden keeps no focus: its exit goes on
    // and writes the record.
    const LifetimeWatch alive(this);
    ErrorMsg(FBoundError == BoundBelow ? rsLowerBound + LowerText : rsUpperBound + UpperText);
    if (alive)
        RefocusIfPossible();
}

bool TMoxDbBaseNumericEdit::HoldsNumber() const { return !FIsNull && !IsDesigning(); }

// The link refuses a read-only control as it refuses a field that cannot be
// modified.
bool TMoxDbBaseNumericEdit::CanEditValue() { return FDataLink->Edit(); }

void TMoxDbBaseNumericEdit::ClearForKey()
{
    if (FIsNull) {
        const LifetimeWatch alive(this);
        SetNull(false);
        if (alive)
            Clear();
    } else {
        ClearSelection();
    }
}

void TMoxDbBaseNumericEdit::KeepCaretFromEnd(Integer OldCaret, Integer OldLength)
{
    SetSelStart(std::max<Integer>(0, static_cast<Integer>(GetText().size()) + OldCaret - OldLength));
}

String TMoxDbBaseNumericEdit::TextAfterKey()
{
    if (FIsNull)
        return String();
    String text = GetText();
    const Integer start = GetSelStart();
    text.erase(static_cast<size_t>(start), static_cast<size_t>(GetSelLength()));
    return text;
}

void TMoxDbBaseNumericEdit::SignKey(char& Key, bool Plus)
{
    // The dataset's events and the text's OnChange may free the control at
    // every step.
    const LifetimeWatch alive(this);
    // A sign key acts on the value, which a read-only control or a field
    // that cannot be edited must keep; the key then goes on to the usual
    // handling, which refuses it.
    if (!CanEditValue() || !alive)
        return;
    if (Plus && FUseSignToggling)
        FShowPosSign = !FShowPosSign;
    ClearForKey();
    if (!alive)
        return;
    const String text = GetStrValue();
    if (!text.empty()) {
        const Integer caret = GetSelStart();
        Convert2Value();
        if (!alive)
            return;
        if (Plus) {
            if (FIntValue < 0)
                FIntValue = Negated(FIntValue);
            if (FFloatValue < 0)
                FFloatValue = -FFloatValue;
        } else {
            // Without toggling the minus key only makes a positive value
            // negative.
            if (FIntValue != 0 && (FUseSignToggling || FIntValue > 0))
                FIntValue = Negated(FIntValue);
            if (FFloatValue != 0 && (FUseSignToggling || FFloatValue > 0))
                FFloatValue = -FFloatValue;
        }
        Key = 0;
        DisplayText();
        if (!alive)
            return;
        // Writing the text put the caret at the start; it goes back to where
        // it was, counted from the end, as the regrouping keeps it.
        KeepCaretFromEnd(caret, static_cast<Integer>(text.size()));
    } else if (Plus && !FShowPosSign) {
        // "+" is typed as the first character only when it will be shown.
        Key = 0;
    }
    SetModified(true);
}

bool TMoxDbBaseNumericEdit::RefusesDigit()
{
    const String text = GetText();
    const auto separator = text.find(DecimalSeparator);
    const Integer caret = GetSelStart();
    if (separator == String::npos || static_cast<Integer>(separator) >= caret)
        return false;
    // Decimals that remain once the typed digit replaced the selection; a
    // trailing "%" is no decimal.
    const Integer selEnd = caret + GetSelLength();
    Integer decimals = 0;
    for (Integer i = static_cast<Integer>(separator) + 1; i < static_cast<Integer>(text.size()); ++i)
        if (IsDigit(text[static_cast<size_t>(i)]) && (i < caret || i >= selEnd))
            ++decimals;
    return decimals >= FDecimalPlaces;
}

void TMoxDbBaseNumericEdit::KeyPress(char& Key)
{
    // The numeric-pad decimal key types the locale's separator.
    if (FDecimalKeyPending) {
        Key = DecimalSeparator;
        FDecimalKeyPending = false;
    }
    const LifetimeWatch alive(this);
    if (Key != 0 && FValidChars.Contains(Key)) {
        if (Key == '+' || Key == '-') {
            SignKey(Key, Key == '+');
        } else if (Key == DecimalSeparator) {
            // Refused before anything changes, so that a refused key leaves
            // the record as it was.
            if (TextAfterKey().find(DecimalSeparator) != String::npos) {
                Key = 0;
                MessageBeep(0);
            } else if (CanEditValue() && alive) {
                ClearForKey();
            }
        } else if (FForceDecimals && IsDigit(Key) && RefusesDigit()) {
            Key = 0;
        }
    }
    if (alive)
        inherited::KeyPress(Key);
}

void TMoxDbBaseNumericEdit::KeyUp(Word& Key, TShiftState Shift)
{
    // OnKeyUp, and the regrouped text's OnChange, may free the control.
    const LifetimeWatch alive(this);
    inherited::KeyUp(Key, Shift);
    if (!alive)
        return;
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
    if (FThousandSeparators != sepLive)
        return;
    const ScopedValue noRedisplay(FNoRedisplay, true, alive);
    DoThousands();
}

void TMoxDbBaseNumericEdit::DoThousands()
{
    const String text = GetStrValue();
    const Integer caret = GetSelStart();
    String grouped = StripThousandSeparators(text);
    if (grouped.empty())
        return;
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
    // A text that is grouped already keeps its caret and selection, so that
    // moving or selecting with the keys is not undone on every key release.
    if (grouped == text)
        return;
    const LifetimeWatch alive(this);
    SetStrValue(grouped);
    if (alive)
        KeepCaretFromEnd(caret, static_cast<Integer>(text.size()));
}

// ---------------------------------------------------------------- integer edits

TMoxDbPosEdit::TMoxDbPosEdit(TComponent* AOwner) : TMoxDbBaseNumericEdit(AOwner)
{
    FValidChars = TSysCharSet{'+', {'0', '9'}, ThousandSeparator};
    DisplayText();
}

void TMoxDbPosEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbPosEdit>& c)
{
    using T = TMoxDbPosEdit;
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, DefaultBound);
}

void TMoxDbPosEdit::SetDataField(const String& Value) { BindField(Value, &TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbPosEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsIntegerField, IntOnly()); }

void TMoxDbPosEdit::DataChange(TObject*)
{
    // Through the variant, which holds an ftLargeint field's whole value.
    ReadField(&TMoxDbBaseEdit::IsIntegerField, IntOnly(),
              [this](const TField* field) { FIntValue = field ? field->GetAsVariant().AsInt64() : 0; });
}

void TMoxDbPosEdit::UpdateData(TObject*)
{
    // A null flag means the field was cleared when the null was asked for;
    // writing the zero the value holds would replace that null. The whole
    // value goes to the field, which refuses what its type cannot hold.
    TField* field = GetField();
    if (field && !FIsNull)
        field->SetAsVariant(Variant(FIntValue));
}

void TMoxDbPosEdit::Convert2Value()
{
    if (!HoldsNumber())
        return;
    const Int64 value = Str2Int64(GetStrValue());
    // A typed number the bound field cannot hold is a conversion error, not
    // a value to cut to the field's size.
    if (auto* field = dynamic_cast<const TIntegerField*>(GetField())) {
        try {
            field->CheckRange(value);
        } catch (const EDatabaseError& e) {
            throw EConvertError(e.Message());
        }
    }
    StoreInt(value, Redisplay::No);
}

void TMoxDbPosEdit::DisplayText()
{
    if (FIsNull) {
        inherited::DisplayText();
        return;
    }
    ShowFormatted(FormatNumber([this] {
        return GetThousandSeparators() == sepNone ? Int2EStr(FIntValue) : Int2CEStr(FIntValue);
    }));
}

void TMoxDbPosEdit::DoBoundsValidation()
{
    ValidateBounds(FIntValue < FBoundLower, FIntValue > FBoundUpper, BoundText(FBoundLower),
                   BoundText(FBoundUpper));
}

TMoxDbIntEdit::TMoxDbIntEdit(TComponent* AOwner) : TMoxDbPosEdit(AOwner)
{
    FValidChars = TSysCharSet{'+', '-', {'0', '9'}, ThousandSeparator};
}

void TMoxDbIntEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbIntEdit>&) {}

// ---------------------------------------------------------------- float edits

TMoxDbPosFloatEdit::TMoxDbPosFloatEdit(TComponent* AOwner) : TMoxDbBaseNumericEdit(AOwner)
{
    FValidChars = TSysCharSet{'+', {'0', '9'}, ThousandSeparator, DecimalSeparator};
    DisplayText();
}

void TMoxDbPosFloatEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbPosFloatEdit>& c)
{
    using T = TMoxDbPosFloatEdit;
    c.Property("TrimTrailingZeroes", &T::GetTrimTrailingZeroes, &T::SetTrimTrailingZeroes,
               DefaultTrimTrailingZeroes);
    c.Property("Scale", &T::GetScale, &T::SetScale, DefaultScale);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, DefaultBound);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, DefaultDecimalPlaces);
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, DefaultFullAccuracy);
    c.Property("ForceDecimals", &T::GetForceDecimals, &T::SetForceDecimals, DefaultForceDecimals);
}

void TMoxDbPosFloatEdit::SetTrimTrailingZeroes(bool Value)
{
    if (FTrimTrailingZeroes == Value)
        return;
    FTrimTrailingZeroes = Value;
    DisplayText();
}

void TMoxDbPosFloatEdit::SetScale(Extended Value)
{
    Value = std::abs(Value);
    if (FloatIsZero(Value))
        Value = 1;
    if (Value == FScale)
        return;
    FScale = Value;
    DisplayText();
}

void TMoxDbPosFloatEdit::SetFullAccuracy(bool Value)
{
    FFullAccuracy = Value;
    if (!Value)
        Convert2Value();
}

Extended TMoxDbPosFloatEdit::GetScaledFloat() const { return FloatIsZero(FScale) ? 0 : FFloatValue / FScale; }

void TMoxDbPosFloatEdit::SetDataField(const String& Value)
{
    BindField(Value, &TMoxDbBaseEdit::IsFloatField, FloatOnly());
}

void TMoxDbPosFloatEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsFloatField, FloatOnly()); }

void TMoxDbPosFloatEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsFloatField, FloatOnly(), [this](const TField* field) { FFloatValue = field ? field->GetAsFloat() : 0; });
}

void TMoxDbPosFloatEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (field && !FIsNull)
        field->SetAsFloat(static_cast<double>(FFloatValue));
}

String TMoxDbPosFloatEdit::FormatText() const
{
    return FormatNumber([this] { return FloatText(GetScaledFloat(), FTrimTrailingZeroes); });
}

void TMoxDbPosFloatEdit::Convert2Value()
{
    if (!HoldsNumber())
        return;
    const String text = GetStrValue();
    // Compared with the text this control shows for its value (the same
    // switches, zeros and padding), so that only a change by the user
    // gives up the digits beyond the shown ones.
    if (FFullAccuracy && text == FormatText())
        return;
    StoreFloat(Str2Float(text) * FScale, Redisplay::No);
}

void TMoxDbPosFloatEdit::DisplayText()
{
    if (FIsNull) {
        inherited::DisplayText();
        return;
    }
    ShowFormatted(FormatText());
}

void TMoxDbPosFloatEdit::DoBoundsValidation()
{
    ValidateBounds(FFloatValue < FBoundLower, FFloatValue > FBoundUpper, BoundText(FBoundLower, FDecimalPlaces),
                   BoundText(FBoundUpper, FDecimalPlaces));
}

TMoxDbFloatEdit::TMoxDbFloatEdit(TComponent* AOwner) : TMoxDbPosFloatEdit(AOwner)
{
    FValidChars = TSysCharSet{'+', '-', {'0', '9'}, ThousandSeparator, DecimalSeparator};
}

void TMoxDbFloatEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbFloatEdit>&) {}

// ---------------------------------------------------------------- TMoxDbPercentEdit

TMoxDbPercentEdit::TMoxDbPercentEdit(TComponent* AOwner) : TMoxDbBaseNumericEdit(AOwner)
{
    FValidChars = TSysCharSet{'%', '+', '-', {'0', '9'}, ThousandSeparator, DecimalSeparator};
    FDecimalPlaces = DefaultPercentDecimals;
    DisplayText();
}

void TMoxDbPercentEdit::RegisterProperties(TypInfo::ClassBuilder<TMoxDbPercentEdit>& c)
{
    using T = TMoxDbPercentEdit;
    c.Property("TrimTrailingZeroes", &T::GetTrimTrailingZeroes, &T::SetTrimTrailingZeroes,
               DefaultTrimTrailingZeroes);
    c.Property("BoundLower", &T::GetBoundLower, &T::SetBoundLower, DefaultBound);
    c.Property("BoundUpper", &T::GetBoundUpper, &T::SetBoundUpper, DefaultBound);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, DefaultPercentDecimals);
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, DefaultFullAccuracy);
    c.Property("ForceDecimals", &T::GetForceDecimals, &T::SetForceDecimals, DefaultForceDecimals);
    c.Property("Scaled", &T::GetScaled, &T::SetScaled, DefaultScaled);
    c.Property("ShowPercent", &T::GetShowPercent, &T::SetShowPercent, DefaultShowPercent);
}

void TMoxDbPercentEdit::SetTrimTrailingZeroes(bool Value)
{
    if (FTrimTrailingZeroes == Value)
        return;
    FTrimTrailingZeroes = Value;
    DisplayText();
}

void TMoxDbPercentEdit::SetFullAccuracy(bool Value)
{
    FFullAccuracy = Value;
    if (!Value)
        Convert2Value();
}

void TMoxDbPercentEdit::SetScaled(bool Value)
{
    if (FScaled == Value)
        return;
    FScaled = Value;
    FFloatValue = Value ? FFloatValue * 100 : FFloatValue / 100;
    DisplayText();
}

void TMoxDbPercentEdit::SetShowPercent(bool Value)
{
    if (FShowPercent == Value)
        return;
    FShowPercent = Value;
    DisplayText();
}

Extended TMoxDbPercentEdit::GetPercentValue()
{
    Convert2Value();
    return FFloatValue;
}

Extended TMoxDbPercentEdit::GetFloatValue()
{
    Convert2Value();
    return FFloatValue / FieldFactor();
}

void TMoxDbPercentEdit::SetFloatValue(Extended Value) { StoreFloat(Value * FieldFactor(), Redisplay::Yes); }

void TMoxDbPercentEdit::SetDataField(const String& Value)
{
    BindField(Value, &TMoxDbBaseEdit::IsFloatField, FloatOnly());
}

void TMoxDbPercentEdit::ActiveChange(TObject*) { CheckBoundField(&TMoxDbBaseEdit::IsFloatField, FloatOnly()); }

void TMoxDbPercentEdit::DataChange(TObject*)
{
    ReadField(&TMoxDbBaseEdit::IsFloatField, FloatOnly(), [this](const TField* field) { FFloatValue = field ? field->GetAsFloat() * FieldFactor() : 0; });
}

void TMoxDbPercentEdit::UpdateData(TObject*)
{
    TField* field = GetField();
    if (field && !FIsNull)
        field->SetAsFloat(static_cast<double>(FFloatValue / FieldFactor()));
}

String TMoxDbPercentEdit::FormatText() const
{
    return FormatNumber([this] {
        const String number = FloatText(FFloatValue, FTrimTrailingZeroes);
        return FShowPercent ? number + "%" : number;
    });
}

void TMoxDbPercentEdit::Convert2Value()
{
    if (!HoldsNumber())
        return;
    const String text = GetStrValue();
    // As in the float edits: an untouched text keeps every digit of the
    // value, so leaving the field unchanged writes back what it held.
    if (FFullAccuracy && text == FormatText())
        return;
    StoreFloat(Str2Float(text), Redisplay::No);
}

void TMoxDbPercentEdit::DisplayText()
{
    if (FIsNull) {
        inherited::DisplayText();
        return;
    }
    ShowFormatted(FormatText());
}

void TMoxDbPercentEdit::DoBoundsValidation()
{
    ValidateBounds(FFloatValue < FBoundLower, FFloatValue > FBoundUpper, BoundText(FBoundLower, FDecimalPlaces),
                   BoundText(FBoundUpper, FDecimalPlaces));
}

}  // namespace moxlyr
