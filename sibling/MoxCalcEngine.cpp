#include "sibling/MoxCalcEngine.h"

#include "sibling/MoxMath.h"
#include "sibling/MoxNumStr.h"
#include "sibling/MoxSettings.h"
#include "sibling/Moxlyr_rs_calc.h"
#include "vcl/rtl/SysUtils.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace moxlyr {

using vcl::Extended;
using vcl::Integer;
using vcl::String;

namespace {

constexpr Extended kPi = std::numbers::pi_v<long double>;
// The largest n whose factorial an extended still holds.
constexpr int kMaxFactorial = 1754;
constexpr std::size_t kMaxExponentDigits = 4;
// Beyond this a standard calculator shows scientific notation too.
constexpr Extended kFixedLimit = 1e15L;

bool IsWhole(Extended X) { return std::isfinite(X) && X == std::trunc(X); }

}  // namespace

TMoxCalcEngine::TMoxCalcEngine(bool Scientific)
    : FScientific(Scientific)
{
}

void TMoxCalcEngine::Load(Extended Value)
{
    Clear();
    FShown = Value;
    FLoaded = Value;
    FUntouched = true;
}

void TMoxCalcEngine::SetDecimals(Integer Value) { FDecimals = std::clamp<Integer>(Value, 0, MaxDecimals); }

void TMoxCalcEngine::SetSciRange(bool Value, Extended SciMin, Extended SciMax)
{
    FSciRange = Value;
    FSciMin = SciMin;
    FSciMax = SciMax;
}

// ---------------------------------------------------------------- typing

bool TMoxCalcEngine::StartKey()
{
    // A number typed after an error starts a new calculation.
    if (FError != TMoxCalcError::None)
        Clear();
    FUntouched = false;
    FAfterOperator = false;
    if (!Typing()) {
        FEntry = "0";
        FExponent.clear();
        FInExponent = false;
        FExponentNegative = false;
    }
    return true;
}

bool TMoxCalcEngine::Digit(int Value)
{
    if (Value < 0 || Value > 9)
        return false;
    StartKey();
    const char digit = char('0' + Value);
    if (FInExponent) {
        if (FExponent.size() >= kMaxExponentDigits)
            return false;
        FExponent += digit;
        return true;
    }
    const auto significant = std::count_if(FEntry.begin(), FEntry.end(), [](char c) { return c >= '0' && c <= '9'; });
    const bool zero = FEntry == "0" || FEntry == "-0";
    if (!zero && significant >= MaxDigits)
        return false;
    if (zero)
        FEntry.back() = digit;
    else
        FEntry += digit;
    return true;
}

bool TMoxCalcEngine::DecimalPoint()
{
    if (FInExponent || (Typing() && FEntry.find('.') != String::npos))
        return false;
    StartKey();
    FEntry += '.';
    return true;
}

bool TMoxCalcEngine::ExponentEntry()
{
    if (FError != TMoxCalcError::None || FInExponent)
        return false;
    // Without a number typed, the mantissa is 1 (Exp 3 is a thousand).
    if (!Typing()) {
        StartKey();
        FEntry = "1";
    }
    FUntouched = false;
    FInExponent = true;
    return true;
}

bool TMoxCalcEngine::ChangeSign()
{
    if (FError != TMoxCalcError::None)
        return false;
    FUntouched = false;
    if (FInExponent) {
        FExponentNegative = !FExponentNegative;
        return true;
    }
    if (Typing()) {
        if (FEntry.front() == '-')
            FEntry.erase(0, 1);
        else
            FEntry.insert(0, 1, '-');
        return true;
    }
    FShown = -FShown;
    FAfterOperator = false;
    return true;
}

bool TMoxCalcEngine::Backspace()
{
    if (!Typing())
        return false;
    FUntouched = false;
    if (FInExponent) {
        if (FExponent.empty())
            FInExponent = false;
        else
            FExponent.pop_back();
        return true;
    }
    FEntry.pop_back();
    if (FEntry.empty() || FEntry == "-")
        FEntry = "0";
    return true;
}

void TMoxCalcEngine::ClearEntry()
{
    if (FError != TMoxCalcError::None) {
        Clear();
        return;
    }
    FUntouched = false;
    FEntry = "0";
    FExponent.clear();
    FInExponent = false;
    FExponentNegative = false;
}

void TMoxCalcEngine::Clear()
{
    FEntry.clear();
    FExponent.clear();
    FInExponent = false;
    FExponentNegative = false;
    FShown = 0;
    FPending.clear();
    FError = TMoxCalcError::None;
    FAfterOperator = false;
    FUntouched = false;
}

// ---------------------------------------------------------------- values

Extended TMoxCalcEngine::Current() const
{
    if (!Typing())
        return FShown;
    String text = FEntry;
    std::replace(text.begin(), text.end(), '.', vcl::DecimalSeparator);
    if (FInExponent && !FExponent.empty())
        text += String("E") + (FExponentNegative ? "-" : "+") + FExponent;
    try {
        return Str2Float(text);
    } catch (const vcl::EConvertError&) {
        // Only an exponent beyond the extended range gets here.
        return FEntry.front() == '-' ? -HUGE_VALL : HUGE_VALL;
    }
}

void TMoxCalcEngine::Fail(TMoxCalcError Error)
{
    FError = Error;
    FEntry.clear();
    FPending.clear();
    FShown = 0;
}

void TMoxCalcEngine::ShowResult(Extended Value)
{
    FEntry.clear();
    FInExponent = false;
    if (std::isnan(Value)) {
        Fail(TMoxCalcError::InvalidInput);
        return;
    }
    if (std::isinf(Value)) {
        Fail(TMoxCalcError::Overflow);
        return;
    }
    FShown = Value;
}

String TMoxCalcEngine::Format(Extended Value) const
{
    // The display is a calculator's: never blank, never a plus sign.
    SettingGuard blank(MoxBlankWhenZero, false);
    SettingGuard plus(MoxNumPosSign, false);
    const Extended magnitude = std::fabs(Value);
    bool scientific = magnitude >= kFixedLimit;
    if (FScientific)
        scientific = !FSciRange || ((magnitude <= FSciMin || magnitude >= FSciMax) && !FloatIsZero(Value));
    if (Value == 0)
        scientific = false;
    return scientific ? SciFloat2EStr2(Value, FDecimals) : Float2EStr2(Value, FDecimals);
}

String TMoxCalcEngine::GetDisplay() const
{
    switch (FError) {
    case TMoxCalcError::DivideByZero: return rsCalcDivideByZero;
    case TMoxCalcError::InvalidInput: return rsCalcInvalidInput;
    case TMoxCalcError::Overflow: return rsCalcOverflow;
    case TMoxCalcError::None: break;
    }
    if (!Typing())
        return Format(FShown);
    String text = FEntry;
    std::replace(text.begin(), text.end(), '.', vcl::DecimalSeparator);
    if (FInExponent)
        text += String("E") + (FExponentNegative ? "-" : "+") + (FExponent.empty() ? String("0") : FExponent);
    return text;
}

Extended TMoxCalcEngine::GetValue() const
{
    if (FError != TMoxCalcError::None)
        return 0;
    if (FUntouched)
        return FLoaded;
    // What the display shows is what the user takes.
    return Typing() ? Current() : Str2Float(Format(FShown));
}

// ---------------------------------------------------------------- operations

int TMoxCalcEngine::Precedence(TMoxCalcOperator Op) const
{
    if (!FScientific)
        return 1;
    switch (Op) {
    case TMoxCalcOperator::Add:
    case TMoxCalcOperator::Subtract: return 1;
    case TMoxCalcOperator::Multiply:
    case TMoxCalcOperator::Divide: return 2;
    case TMoxCalcOperator::Power:
    case TMoxCalcOperator::Root: return 3;
    }
    return 1;
}

bool TMoxCalcEngine::Reduce(Extended& Value, int MinPrecedence)
{
    while (!FPending.empty() && Precedence(FPending.back().Op) >= MinPrecedence) {
        const Pending p = FPending.back();
        FPending.pop_back();
        const Extended x = p.Value, y = Value;
        try {
            switch (p.Op) {
            case TMoxCalcOperator::Add: Value = x + y; break;
            case TMoxCalcOperator::Subtract: Value = x - y; break;
            case TMoxCalcOperator::Multiply: Value = x * y; break;
            case TMoxCalcOperator::Divide:
                if (y == 0) {
                    Fail(TMoxCalcError::DivideByZero);
                    return false;
                }
                Value = x / y;
                break;
            case TMoxCalcOperator::Power: Value = XtoY(x, y); break;
            case TMoxCalcOperator::Root:
                if (y == 0) {
                    Fail(TMoxCalcError::InvalidInput);
                    return false;
                }
                // An odd root of a negative number is real.
                if (x < 0 && IsWhole(y) && std::fmod(std::fabs(y), 2.0L) == 1)
                    Value = -XtoY(-x, 1 / y);
                else
                    Value = XtoY(x, 1 / y);
                break;
            }
        } catch (const vcl::EZeroDivide&) {
            Fail(TMoxCalcError::DivideByZero);
            return false;
        } catch (const vcl::EOverflow&) {
            Fail(TMoxCalcError::Overflow);
            return false;
        } catch (const vcl::EMathError&) {
            Fail(TMoxCalcError::InvalidInput);
            return false;
        }
        if (!std::isfinite(Value)) {
            Fail(std::isnan(Value) ? TMoxCalcError::InvalidInput : TMoxCalcError::Overflow);
            return false;
        }
    }
    return true;
}

bool TMoxCalcEngine::Operator(TMoxCalcOperator Op)
{
    if (FError != TMoxCalcError::None)
        return false;
    FUntouched = false;
    // A second operator in a row replaces the first.
    if (FAfterOperator && !FPending.empty()) {
        FPending.back().Op = Op;
        return true;
    }
    Extended value = Current();
    // Powers group from the right: 2 ^ 3 ^ 2 is 2 ^ 9.
    const bool rightToLeft = Op == TMoxCalcOperator::Power || Op == TMoxCalcOperator::Root;
    if (!Reduce(value, Precedence(Op) + (FScientific && rightToLeft ? 1 : 0)))
        return true;
    ShowResult(value);
    if (FError != TMoxCalcError::None)
        return true;
    FPending.push_back({value, Op});
    FAfterOperator = true;
    return true;
}

bool TMoxCalcEngine::Equals()
{
    if (FError != TMoxCalcError::None)
        return false;
    if (FPending.empty() && !Typing())
        return true;
    FUntouched = false;
    Extended value = Current();
    if (!Reduce(value, 0))
        return false;
    ShowResult(value);
    FAfterOperator = false;
    return FError == TMoxCalcError::None;
}

bool TMoxCalcEngine::Percent()
{
    if (FError != TMoxCalcError::None)
        return false;
    FUntouched = false;
    const Extended x = Current();
    Extended result = x / 100;
    if (!FPending.empty()) {
        const Pending& p = FPending.back();
        if (p.Op == TMoxCalcOperator::Add || p.Op == TMoxCalcOperator::Subtract)
            result = p.Value * x / 100;
    }
    ShowResult(result);
    FAfterOperator = false;
    return true;
}

Extended TMoxCalcEngine::ToRadians(Extended X) const { return FRadians ? X : X * kPi / 180; }

bool TMoxCalcEngine::Function(TMoxCalcFunction Func)
{
    if (FError != TMoxCalcError::None)
        return false;
    FUntouched = false;
    const Extended x = Current();
    Extended y = 0;
    const auto fromRadians = [this](Extended r) { return FRadians ? r : r * 180 / kPi; };
    // A whole multiple of 180 degrees (or of pi in radians) has an exact
    // sine of zero; so has a cosine at 90 degrees plus such a multiple, where
    // the tangent does not exist.
    const auto halfTurns = [this](Extended a) { return FRadians ? a / kPi : a / 180; };
    switch (Func) {
    case TMoxCalcFunction::Square: y = x * x; break;
    case TMoxCalcFunction::SquareRoot: y = x < 0 ? NAN : std::sqrt(x); break;
    case TMoxCalcFunction::Reciprocal:
        if (x == 0) {
            Fail(TMoxCalcError::DivideByZero);
            return true;
        }
        y = 1 / x;
        break;
    case TMoxCalcFunction::Ln: y = x <= 0 ? NAN : std::log(x); break;
    case TMoxCalcFunction::Exp: y = std::exp(x); break;
    case TMoxCalcFunction::Log10: y = x <= 0 ? NAN : std::log10(x); break;
    case TMoxCalcFunction::Pow10: y = std::pow(10.0L, x); break;
    case TMoxCalcFunction::Sin: y = IsWhole(halfTurns(x)) ? 0 : std::sin(ToRadians(x)); break;
    case TMoxCalcFunction::Cos: y = IsWhole(halfTurns(x) - 0.5L) ? 0 : std::cos(ToRadians(x)); break;
    case TMoxCalcFunction::Tan:
        y = IsWhole(halfTurns(x) - 0.5L) ? NAN : IsWhole(halfTurns(x)) ? 0 : std::tan(ToRadians(x));
        break;
    case TMoxCalcFunction::ArcSin: y = std::fabs(x) > 1 ? NAN : fromRadians(std::asin(x)); break;
    case TMoxCalcFunction::ArcCos: y = std::fabs(x) > 1 ? NAN : fromRadians(std::acos(x)); break;
    case TMoxCalcFunction::ArcTan: y = fromRadians(std::atan(x)); break;
    case TMoxCalcFunction::Factorial:
        y = (IsWhole(x) && x >= 0 && x <= kMaxFactorial) ? std::round(std::tgamma(x + 1)) : NAN;
        break;
    }
    ShowResult(y);
    FAfterOperator = false;
    return true;
}

bool TMoxCalcEngine::Pi()
{
    if (FError != TMoxCalcError::None)
        Clear();
    FUntouched = false;
    ShowResult(kPi);
    FAfterOperator = false;
    return true;
}

// ---------------------------------------------------------------- memory

bool TMoxCalcEngine::MemoryRecall()
{
    if (FError != TMoxCalcError::None)
        Clear();
    FUntouched = false;
    ShowResult(FMemory);
    FAfterOperator = false;
    return true;
}

bool TMoxCalcEngine::MemoryStore()
{
    if (FError != TMoxCalcError::None)
        return false;
    FMemory = GetValue();
    EndEntry();
    return true;
}

bool TMoxCalcEngine::MemoryAdd()
{
    if (FError != TMoxCalcError::None)
        return false;
    const Extended sum = FMemory + GetValue();
    if (!std::isfinite(sum))
        return false;
    FMemory = sum;
    EndEntry();
    return true;
}

void TMoxCalcEngine::EndEntry()
{
    // The number stays shown, and the next digit starts a new one.
    if (!Typing())
        return;
    ShowResult(Current());
    FAfterOperator = false;
}

}  // namespace moxlyr
