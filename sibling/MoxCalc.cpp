#include "sibling/MoxCalc.h"

#include "vcl/rtl/SysUtils.h"

#include <algorithm>

namespace moxlyr {

using namespace vcl;

namespace {

using Action = TMoxCalculatorForm::TKeyAction;

struct KeyDef {
    Action What;
    const char* Name;
    const char* Caption;
    Integer Column;
    Integer Row;
    Integer Span;
    TColor Color;
};

// The keypad of both calculators; the scientific one puts it right of its
// own three columns.
constexpr KeyDef kKeypad[] = {
    {TMoxCalculatorForm::kaMemoryClear, "KeyMC", "MC", 0, 0, 1, clPurple},
    {TMoxCalculatorForm::kaMemoryRecall, "KeyMR", "MR", 1, 0, 1, clPurple},
    {TMoxCalculatorForm::kaMemoryStore, "KeyMS", "MS", 2, 0, 1, clPurple},
    {TMoxCalculatorForm::kaMemoryAdd, "KeyMPlus", "M+", 3, 0, 1, clPurple},
    {TMoxCalculatorForm::kaBack, "KeyBack", "<-", 4, 0, 1, clMaroon},
    {TMoxCalculatorForm::kaDigit7, "Key7", "7", 0, 1, 1, clWindowText},
    {TMoxCalculatorForm::kaDigit8, "Key8", "8", 1, 1, 1, clWindowText},
    {TMoxCalculatorForm::kaDigit9, "Key9", "9", 2, 1, 1, clWindowText},
    {TMoxCalculatorForm::kaDivide, "KeyDivide", "/", 3, 1, 1, clNavy},
    {TMoxCalculatorForm::kaClearEntry, "KeyClearEntry", "CE", 4, 1, 1, clMaroon},
    {TMoxCalculatorForm::kaDigit4, "Key4", "4", 0, 2, 1, clWindowText},
    {TMoxCalculatorForm::kaDigit5, "Key5", "5", 1, 2, 1, clWindowText},
    {TMoxCalculatorForm::kaDigit6, "Key6", "6", 2, 2, 1, clWindowText},
    {TMoxCalculatorForm::kaMultiply, "KeyMultiply", "*", 3, 2, 1, clNavy},
    {TMoxCalculatorForm::kaClear, "KeyClear", "C", 4, 2, 1, clMaroon},
    {TMoxCalculatorForm::kaDigit1, "Key1", "1", 0, 3, 1, clWindowText},
    {TMoxCalculatorForm::kaDigit2, "Key2", "2", 1, 3, 1, clWindowText},
    {TMoxCalculatorForm::kaDigit3, "Key3", "3", 2, 3, 1, clWindowText},
    {TMoxCalculatorForm::kaSubtract, "KeySubtract", "-", 3, 3, 1, clNavy},
    {TMoxCalculatorForm::kaPercent, "KeyPercent", "%", 4, 3, 1, clNavy},
    {TMoxCalculatorForm::kaDigit0, "Key0", "0", 0, 4, 1, clWindowText},
    {TMoxCalculatorForm::kaSign, "KeySign", "+/-", 1, 4, 1, clWindowText},
    {TMoxCalculatorForm::kaDecimal, "KeyDecimal", ".", 2, 4, 1, clWindowText},
    {TMoxCalculatorForm::kaAdd, "KeyAdd", "+", 3, 4, 1, clNavy},
    {TMoxCalculatorForm::kaEquals, "KeyEquals", "=", 4, 4, 1, clRed},
};

constexpr KeyDef kScientificKeys[] = {
    {TMoxCalculatorForm::kaInverse, "KeyInv", "Inv", 0, 0, 1, clGreen},
    {TMoxCalculatorForm::kaPi, "KeyPi", "pi", 1, 0, 1, clNavy},
    {TMoxCalculatorForm::kaFactorial, "KeyFactorial", "n!", 2, 0, 1, clNavy},
    {TMoxCalculatorForm::kaSin, "KeySin", "sin", 0, 1, 1, clNavy},
    {TMoxCalculatorForm::kaCos, "KeyCos", "cos", 1, 1, 1, clNavy},
    {TMoxCalculatorForm::kaTan, "KeyTan", "tan", 2, 1, 1, clNavy},
    {TMoxCalculatorForm::kaSquare, "KeySquare", "x\xB2", 0, 2, 1, clNavy},
    {TMoxCalculatorForm::kaPower, "KeyPower", "x^y", 1, 2, 1, clNavy},
    {TMoxCalculatorForm::kaReciprocal, "KeyReciprocal", "1/x", 2, 2, 1, clNavy},
    {TMoxCalculatorForm::kaLn, "KeyLn", "ln", 0, 3, 1, clNavy},
    {TMoxCalculatorForm::kaLog, "KeyLog", "log", 1, 3, 1, clNavy},
    {TMoxCalculatorForm::kaExponent, "KeyExp", "Exp", 2, 3, 1, clNavy},
    {TMoxCalculatorForm::kaAngle, "KeyAngle", "Deg", 0, 4, 3, clGreen},
};

// The captions the function keys show with Inv down.
struct InverseCaption {
    const char* Name;
    const char* Plain;
    const char* Inverse;
};
constexpr InverseCaption kInverseCaptions[] = {
    {"KeySin", "sin", "asin"},   {"KeyCos", "cos", "acos"}, {"KeyTan", "tan", "atan"},
    {"KeySquare", "x\xB2", "sqrt"}, {"KeyPower", "x^y", "root"}, {"KeyLn", "ln", "e^x"},
    {"KeyLog", "log", "10^x"},
};

constexpr Integer kKeyRows = 5;
constexpr Integer kKeypadColumns = 5;
constexpr Integer kScientificColumns = 3;
constexpr Integer kMargin = 4;
constexpr Integer kGap = 3;
constexpr Integer kDisplayHeight = 28;
constexpr Integer kMemoryMarkWidth = 14;

}  // namespace

// ---------------------------------------------------------------- TMoxCalculatorForm

TMoxCalculatorForm::TMoxCalculatorForm(TComponent* AOwner, const String& Title, bool Flat, bool Scientific)
    : TMoxPopupForm(AOwner, Title, Scientific ? ScientificWidth : StandardWidth, FormHeight),
      FScientific(Scientific), FEngine(Scientific)
{
    SetName(Scientific ? "MoxSciCalculatorForm" : "MoxCalculatorForm");
    // The client area is known once the window, with its frame, exists.
    HandleNeeded();
    FMemoryMark = new TLabel(this);
    FMemoryMark->SetName("MemoryMark");
    FMemoryMark->SetParent(this);
    FMemoryMark->SetAutoSize(false);
    FMemoryMark->SetLayout(tlCenter);
    FMemoryMark->SetCaption("");
    FMemoryMark->SetBounds(kMargin, kMargin, kMemoryMarkWidth, kDisplayHeight);

    FDisplay = new TPanel(this);
    FDisplay->SetName("Display");
    FDisplay->SetParent(this);
    FDisplay->SetBevelOuter(bvLowered);
    FDisplay->SetBorderWidth(3);
    FDisplay->SetAlignment(taRightJustify);
    FDisplay->SetColor(clWindow);
    FDisplay->GetFont()->SetSize(12);
    const Integer left = kMargin + kMemoryMarkWidth + 2;
    FDisplay->SetBounds(left, kMargin, GetClientWidth() - left - kMargin, kDisplayHeight);

    BuildKeys(Flat);
    Refresh();
}

void TMoxCalculatorForm::BuildKeys(bool Flat)
{
    const Integer columns = kKeypadColumns + (FScientific ? kScientificColumns : 0);
    const Integer top = kMargin + kDisplayHeight + 2 * kGap;
    const Integer width = (GetClientWidth() - 2 * kMargin - (columns - 1) * kGap) / columns;
    const Integer height = (GetClientHeight() - top - kMargin - (kKeyRows - 1) * kGap) / kKeyRows;
    const auto place = [&](const KeyDef& def, Integer firstColumn) {
        TSpeedButton* key = AddKey(def.Name, def.Caption, Flat, TNotifyEvent(this, &TMoxCalculatorForm::KeyClick));
        key->SetTag(def.What);
        key->SetParentFont(false);
        key->GetFont()->SetColor(def.Color);
        const Integer column = firstColumn + def.Column;
        key->SetBounds(kMargin + column * (width + kGap), top + def.Row * (height + kGap),
                       def.Span * width + (def.Span - 1) * kGap, height);
        return key;
    };
    const Integer keypadColumn = FScientific ? kScientificColumns : 0;
    for (const KeyDef& def : kKeypad)
        place(def, keypadColumn);
    if (!FScientific)
        return;
    for (const KeyDef& def : kScientificKeys) {
        TSpeedButton* key = place(def, 0);
        if (def.What == kaInverse) {
            FInverse = key;
            FInverse->SetGroupIndex(1);
            FInverse->SetAllowAllUp(true);
        } else if (def.What == kaAngle) {
            FAngle = key;
        }
    }
}

void TMoxCalculatorForm::Load(Extended Value, Integer Decimals)
{
    FEngine.SetDecimals(Decimals);
    FEngine.Load(Value);
    Refresh();
}

void TMoxCalculatorForm::SetSciRange(bool SciRange, Extended SciMin, Extended SciMax)
{
    FEngine.SetSciRange(SciRange, SciMin, SciMax);
    Refresh();
}

String TMoxCalculatorForm::GetDisplayText() const { return FDisplay->GetCaption(); }

void TMoxCalculatorForm::Refresh()
{
    FDisplay->SetCaption(FEngine.GetDisplay());
    FMemoryMark->SetCaption(FEngine.HasMemory() ? "M" : "");
    if (FAngle)
        FAngle->SetCaption(FEngine.GetRadians() ? "Rad" : "Deg");
}

void TMoxCalculatorForm::ShowInverse()
{
    const bool inverse = FInverse && FInverse->GetDown();
    for (const InverseCaption& c : kInverseCaptions)
        if (auto* key = dynamic_cast<TSpeedButton*>(FindComponent(c.Name)))
            key->SetCaption(inverse ? c.Inverse : c.Plain);
}

bool TMoxCalculatorForm::UseInverse()
{
    const bool inverse = FInverse && FInverse->GetDown();
    if (inverse) {
        FInverse->SetDown(false);
        ShowInverse();
    }
    return inverse;
}

void TMoxCalculatorForm::AcceptResult()
{
    const bool valid = FEngine.Equals();
    Refresh();
    if (!valid) {
        MessageBeep(0);
        return;
    }
    Accept();
}

void TMoxCalculatorForm::Press(TKeyAction What)
{
    bool done = true;
    switch (What) {
    case kaDigit0: case kaDigit1: case kaDigit2: case kaDigit3: case kaDigit4:
    case kaDigit5: case kaDigit6: case kaDigit7: case kaDigit8: case kaDigit9:
        done = FEngine.Digit(int(What - kaDigit0));
        break;
    case kaDecimal: done = FEngine.DecimalPoint(); break;
    case kaSign: done = FEngine.ChangeSign(); break;
    case kaAdd: done = FEngine.Operator(TMoxCalcOperator::Add); break;
    case kaSubtract: done = FEngine.Operator(TMoxCalcOperator::Subtract); break;
    case kaMultiply: done = FEngine.Operator(TMoxCalcOperator::Multiply); break;
    case kaDivide: done = FEngine.Operator(TMoxCalcOperator::Divide); break;
    case kaPercent: done = FEngine.Percent(); break;
    case kaEquals:
        AcceptResult();
        return;
    case kaClear: FEngine.Clear(); break;
    case kaClearEntry: FEngine.ClearEntry(); break;
    case kaBack: done = FEngine.Backspace(); break;
    case kaMemoryClear: FEngine.MemoryClear(); break;
    case kaMemoryRecall: done = FEngine.MemoryRecall(); break;
    case kaMemoryStore: done = FEngine.MemoryStore(); break;
    case kaMemoryAdd: done = FEngine.MemoryAdd(); break;
    case kaInverse:
        // The key toggles itself when clicked; a typed "i" toggles it here.
        ShowInverse();
        break;
    case kaAngle: FEngine.SetRadians(!FEngine.GetRadians()); break;
    case kaSin: done = FEngine.Function(UseInverse() ? TMoxCalcFunction::ArcSin : TMoxCalcFunction::Sin); break;
    case kaCos: done = FEngine.Function(UseInverse() ? TMoxCalcFunction::ArcCos : TMoxCalcFunction::Cos); break;
    case kaTan: done = FEngine.Function(UseInverse() ? TMoxCalcFunction::ArcTan : TMoxCalcFunction::Tan); break;
    case kaSquare:
        done = FEngine.Function(UseInverse() ? TMoxCalcFunction::SquareRoot : TMoxCalcFunction::Square);
        break;
    case kaLn: done = FEngine.Function(UseInverse() ? TMoxCalcFunction::Exp : TMoxCalcFunction::Ln); break;
    case kaLog: done = FEngine.Function(UseInverse() ? TMoxCalcFunction::Pow10 : TMoxCalcFunction::Log10); break;
    case kaReciprocal: done = FEngine.Function(TMoxCalcFunction::Reciprocal); break;
    case kaFactorial: done = FEngine.Function(TMoxCalcFunction::Factorial); break;
    case kaPower: done = FEngine.Operator(UseInverse() ? TMoxCalcOperator::Root : TMoxCalcOperator::Power); break;
    case kaPi: done = FEngine.Pi(); break;
    case kaExponent: done = FEngine.ExponentEntry(); break;
    }
    Refresh();
    if (!done)
        MessageBeep(0);
}

void TMoxCalculatorForm::KeyClick(TObject* Sender)
{
    if (auto* key = dynamic_cast<TSpeedButton*>(Sender))
        Press(TKeyAction(key->GetTag()));
}

void TMoxCalculatorForm::KeyDown(Word& Key, TShiftState Shift)
{
    const bool ctrl = Shift.Contains(ssCtrl);
    const auto take = [&](TKeyAction What) {
        Key = 0;
        Press(What);
    };
    switch (Key) {
    case VK_RETURN:
        Key = 0;
        AcceptResult();
        return;
    case VK_BACK: take(kaBack); return;
    case VK_DELETE: take(kaClearEntry); return;
    case VK_F9: take(kaSign); return;
    case 'L': if (ctrl) take(kaMemoryClear); break;
    case 'R': if (ctrl) take(kaMemoryRecall); break;
    case 'M': if (ctrl) take(kaMemoryStore); break;
    case 'P': if (ctrl) take(kaMemoryAdd); break;
    default: break;
    }
    if (Key)
        inherited::KeyDown(Key, Shift);
}

void TMoxCalculatorForm::KeyPress(char& Key)
{
    inherited::KeyPress(Key);
    const char c = Key;
    Key = '\0';
    // Control characters (Enter, Backspace, the Ctrl chords) were keys.
    if (static_cast<unsigned char>(c) < 32)
        return;
    if (c >= '0' && c <= '9') {
        Press(TKeyAction(kaDigit0 + (c - '0')));
        return;
    }
    if (c == '.' || c == DecimalSeparator) {
        Press(kaDecimal);
        return;
    }
    switch (c) {
    case '+': Press(kaAdd); return;
    case '-': Press(kaSubtract); return;
    case '*': Press(kaMultiply); return;
    case '/': Press(kaDivide); return;
    case '%': Press(kaPercent); return;
    case '=': Press(kaEquals); return;
    case 'c': case 'C': Press(kaClear); return;
    default: break;
    }
    if (FScientific) {
        switch (c) {
        case 'i':
            FInverse->SetDown(!FInverse->GetDown());
            Press(kaInverse);
            return;
        case 'd': Press(kaAngle); return;
        case 's': Press(kaSin); return;
        case 'o': Press(kaCos); return;
        case 't': Press(kaTan); return;
        case '@': Press(kaSquare); return;
        case '^': case 'y': Press(kaPower); return;
        case 'r': Press(kaReciprocal); return;
        case 'n': Press(kaLn); return;
        case 'l': Press(kaLog); return;
        case '!': Press(kaFactorial); return;
        case 'p': Press(kaPi); return;
        case 'x': Press(kaExponent); return;
        default: break;
        }
    }
    MessageBeep(0);
}

// ---------------------------------------------------------------- showing a calculator

namespace {

struct CalcRequest {
    const String& Title;
    Extended& Value;
    Integer Decimals;
    bool Flat;
    bool Scientific;
    const TPoint* At;
    bool SciRange = false;
    Extended SciMin = TMoxSciCalculator::DefaultSciMin;
    Extended SciMax = TMoxSciCalculator::DefaultSciMax;
};

bool ShowCalculator(const CalcRequest& r)
{
    Owned<TMoxCalculatorForm> form(new TMoxCalculatorForm(nullptr, r.Title, r.Flat, r.Scientific));
    if (r.Scientific)
        form->SetSciRange(r.SciRange, r.SciMin, r.SciMax);
    form->Load(r.Value, r.Decimals);
    if (!form->Run(r.At))
        return false;
    r.Value = form->GetValue();
    return true;
}

}  // namespace

bool DisplayCalc(const String& Title, Extended& Value, Byte Decimals, bool Flat)
{
    return ShowCalculator({Title, Value, Decimals, Flat, false, nullptr});
}

bool DisplayCalcPos(const String& Title, Extended& Value, Integer X, Integer Y, Byte Decimals, bool Flat)
{
    const TPoint at{X, Y};
    return ShowCalculator({Title, Value, Decimals, Flat, false, &at});
}

bool DisplaySciCalc(const String& Title, Extended& Value, Byte Decimals, bool Flat)
{
    return ShowCalculator({Title, Value, Decimals, Flat, true, nullptr});
}

bool DisplaySciCalcPos(const String& Title, Extended& Value, Integer X, Integer Y, Byte Decimals, bool Flat)
{
    const TPoint at{X, Y};
    return ShowCalculator({Title, Value, Decimals, Flat, true, &at});
}

// ---------------------------------------------------------------- components

TMoxCalculator::TMoxCalculator(TComponent* AOwner)
    : TMoxPopupComponent(AOwner), FTitle(rsCalculator)
{
}

bool TMoxCalculator::ExecutePos(Integer X, Integer Y)
{
    const TPoint at{X, Y};
    return Show(&at);
}

bool TMoxCalculator::Show(const TPoint* At)
{
    return ShowCalculator({FTitle, FValue, FDecimalPlaces, FFlat, false, At});
}

void TMoxCalculator::RegisterProperties(TypInfo::ClassBuilder<TMoxCalculator>& c)
{
    using T = TMoxCalculator;
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, DefaultDecimalPlaces);
    c.Property("Flat", &T::GetFlat, &T::SetFlat, DefaultFlat);
    c.Property("KeepDecimalPlaces", &T::GetKeepDecimalPlaces, &T::SetKeepDecimalPlaces, DefaultKeepDecimalPlaces);
    c.Property("Title", &T::GetTitle, &T::SetTitle).Stored(&T::IsTitleStored);
    c.Property("Value", &T::GetValue, &T::SetValue);
}

TMoxSciCalculator::TMoxSciCalculator(TComponent* AOwner)
    : TMoxCalculator(AOwner)
{
}

bool TMoxSciCalculator::Show(const TPoint* At)
{
    Extended value = GetValue();
    CalcRequest request{GetTitle(), value, GetDecimalPlaces(), GetFlat(), true, At};
    request.SciRange = FSciRange;
    request.SciMin = FSciMin;
    request.SciMax = FSciMax;
    if (!ShowCalculator(request))
        return false;
    SetValue(value);
    return true;
}

void TMoxSciCalculator::RegisterProperties(TypInfo::ClassBuilder<TMoxSciCalculator>& c)
{
    using T = TMoxSciCalculator;
    c.Property("KeepSciRange", &T::GetKeepSciRange, &T::SetKeepSciRange, DefaultKeepSciRange);
    c.Property("SciMax", &T::GetSciMax, &T::SetSciMax, DefaultSciMax);
    c.Property("SciMin", &T::GetSciMin, &T::SetSciMin, DefaultSciMin);
    c.Property("SciRange", &T::GetSciRange, &T::SetSciRange, DefaultSciRange);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMoxCalculator>();
    RegisterClass<TMoxSciCalculator>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
