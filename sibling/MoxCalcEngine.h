// The arithmetic behind the pop-up calculators, without a window: what a
// pocket calculator does with each key, and the text its display shows.
#pragma once

#include "vcl/rtl/System.h"

#include <cstdint>
#include <vector>

namespace moxlyr {

enum class TMoxCalcOperator : uint8_t { Add, Subtract, Multiply, Divide, Power, Root };

enum class TMoxCalcFunction : uint8_t {
    Square,
    SquareRoot,
    Reciprocal,
    Ln,
    Exp,  // e to the x
    Log10,
    Pow10,
    Sin,
    Cos,
    Tan,
    ArcSin,
    ArcCos,
    ArcTan,
    Factorial
};

// What went wrong in the last calculation; the display shows it and no
// result can be taken until the calculator is cleared.
enum class TMoxCalcError : uint8_t { None, DivideByZero, InvalidInput, Overflow };

// A calculator keyed one key at a time. The standard one works each
// operation as it comes (2 + 3 * 4 gives 20); the scientific one knows
// precedence (2 + 3 * 4 gives 14; powers before products, and a power of a
// power from the right). A typed number is kept as typed; a result is shown
// rounded to Decimals (at most 18), which is also the value the calculator
// hands out. Keys that make no sense now (an operator after an error, a
// second decimal separator) return false and change nothing.
class TMoxCalcEngine {
public:
    static constexpr vcl::Integer MaxDecimals = 18;
    static constexpr vcl::Integer MaxDigits = 18;

    explicit TMoxCalcEngine(bool Scientific);

    // Starts over showing Value (memory is kept).
    void Load(vcl::Extended Value);
    void SetDecimals(vcl::Integer Value);
    // Fixed notation for magnitudes strictly between SciMin and SciMax (and
    // zero) when SciRange is on; scientific notation otherwise. Only the
    // scientific calculator shows scientific notation for ordinary values.
    void SetSciRange(bool Value, vcl::Extended SciMin, vcl::Extended SciMax);
    bool GetRadians() const { return FRadians; }
    void SetRadians(bool Value) { FRadians = Value; }

    bool Digit(int Value);
    bool DecimalPoint();
    // Changes the sign of the number typed (of its exponent while one is
    // typed) or of the result shown.
    bool ChangeSign();
    bool Backspace();
    // CE: the typed number becomes 0; after an error, starts over.
    void ClearEntry();
    // C: starts over at 0.
    void Clear();
    bool Operator(TMoxCalcOperator Op);
    // x % after a + or -: that percentage of the number before; after * or
    // /: x hundredths; alone: x / 100.
    bool Percent();
    bool Function(TMoxCalcFunction Func);
    bool Pi();
    // Exp: what is typed next is the power of ten of the number.
    bool ExponentEntry();
    // Works out everything pending; false when that ends in an error.
    bool Equals();

    void MemoryClear() { FMemory = 0; }
    bool MemoryRecall();
    bool MemoryStore();
    bool MemoryAdd();
    bool HasMemory() const { return FMemory != 0; }

    TMoxCalcError GetError() const { return FError; }
    // The display: the number as typed (with the locale's decimal
    // separator), a result as rounded, or the error's text.
    vcl::String GetDisplay() const;
    // The value the display stands for; the value given to Load, exactly,
    // while no key has changed anything.
    vcl::Extended GetValue() const;

private:
    struct Pending {
        vcl::Extended Value;
        TMoxCalcOperator Op;
    };

    bool Typing() const { return !FEntry.empty(); }
    vcl::Extended Current() const;
    // Shows a computed value (rounded as displayed), or the error it makes.
    void ShowResult(vcl::Extended Value);
    void Fail(TMoxCalcError Error);
    void EndEntry();
    bool StartKey();
    vcl::String Format(vcl::Extended Value) const;
    int Precedence(TMoxCalcOperator Op) const;
    // Works out the pending operations that bind at least as tightly as
    // MinPrecedence, on Value; false on an error.
    bool Reduce(vcl::Extended& Value, int MinPrecedence);
    vcl::Extended ToRadians(vcl::Extended X) const;

    bool FScientific;
    vcl::Integer FDecimals = 4;
    bool FSciRange = false;
    vcl::Extended FSciMin = 0.0001L;
    vcl::Extended FSciMax = 1000000.0L;
    bool FRadians = false;

    vcl::String FEntry;      // the mantissa typed, '.' as separator; empty when none
    vcl::String FExponent;   // the exponent digits typed after Exp
    bool FInExponent = false;
    bool FExponentNegative = false;
    vcl::Extended FShown = 0;
    vcl::Extended FLoaded = 0;
    bool FUntouched = true;
    // The last key was an operator: another one replaces it.
    bool FAfterOperator = false;
    std::vector<Pending> FPending;
    TMoxCalcError FError = TMoxCalcError::None;
    vcl::Extended FMemory = 0;
};

}  // namespace moxlyr
