#include "sibling/MoxComplexCore.h"

#include "sibling/MoxSettings.h"

using namespace vcl;

namespace moxlyr {

// ---------------------------------------------------------------- building

TLabel* TMoxComplexCore::MakeLabel(const String& Caption, Integer Left, Integer Top, Integer Width, Integer Height)
{
    auto* label = new TLabel(&FPanel);
    label->SetParent(&FPanel);
    // The sizes are the layout's: the label does not fit itself to its text.
    label->SetAutoSize(false);
    label->SetCaption(Caption);
    label->GetFont()->SetHeight(-21);
    label->SetBounds(Left, Top, Width, Height);
    return label;
}

void TMoxComplexCore::AutoInitialize(const std::function<TMoxComplexPart&()>& MakeFirst,
                                     const std::function<TMoxComplexPart&()>& MakeSecond)
{
    struct Place {
        Integer Left, TabOrder;
    };
    const auto adopt = [this](TMoxComplexPart& Part, Place At) {
        TCustomEdit& edit = Part.Control();
        edit.SetParent(&FPanel);
        edit.SetBounds(At.Left, 0, 51, 21);
        Part.SetAlignment(taRightJustify);
        edit.SetTabOrder(At.TabOrder);
        edit.SetOnChange(TNotifyEvent(this, &TMoxComplexCore::DoChange));
        edit.SetOnExit(TNotifyEvent(this, &TMoxComplexCore::ElementExit));
        Part.SetOnNull(TNotifyEvent(this, &TMoxComplexCore::PartNull));
        return &Part;
    };
    FOpen = MakeLabel("(", 0, -4, 7, 25);
    FFirst = adopt(MakeFirst(), {7, 0});
    FComma = MakeLabel(",", 58, 0, 5, 21);
    FSecond = adopt(MakeSecond(), {63, 1});
    FClose = MakeLabel(")", 114, -4, 7, 25);

    FValue = TMoxComplex();
    ForBoth([](TMoxComplexPart& p) { p.SetFloatValue(0); });
    FNullStr = MoxNullStr;
    FPanel.SetCaption(" ");
    FPanel.SetBevelOuter(bvNone);
    FPanel.TWinControl::SetTabStop(false);
    FPanel.SetBounds(FPanel.GetLeft(), FPanel.GetTop(), DefaultWidth, DefaultHeight);
}

void TMoxComplexCore::DetachParts()
{
    ForBoth([](TMoxComplexPart& p) {
        p.Control().SetOnChange(TNotifyEvent());
        p.Control().SetOnExit(TNotifyEvent());
        p.SetOnNull(TNotifyEvent());
    });
}

void TMoxComplexCore::ForBoth(const std::function<void(TMoxComplexPart&)>& Action)
{
    if (FFirst)
        Action(*FFirst);
    if (FSecond)
        Action(*FSecond);
}

void TMoxComplexCore::ForLabels(const std::function<void(TLabel&)>& Action)
{
    for (TLabel* label : {FOpen, FComma, FClose})
        if (label)
            Action(*label);
}

// ---------------------------------------------------------------- layout

void TMoxComplexCore::Layout()
{
    if (!FFirst || !FSecond || FPanel.GetComponentState().Contains(csDestroying))
        return;
    TCustomEdit& first = FFirst->Control();
    TCustomEdit& second = FSecond->Control();
    const Integer clientWidth = FPanel.GetClientWidth();
    Integer left = 0;
    Integer free = clientWidth - FComma->GetWidth();
    if (FShowBrackets) {
        left = FOpen->GetWidth();
        free -= FOpen->GetWidth() + FClose->GetWidth();
    }
    first.SetBounds(left, first.GetTop(), free / 2, FPanel.GetClientHeight());
    FComma->SetLeft(first.GetLeft() + first.GetWidth());
    second.SetBounds(FComma->GetLeft() + FComma->GetWidth(), first.GetTop(), first.GetWidth(), first.GetHeight());
    if (FShowBrackets)
        FClose->SetLeft(second.GetLeft() + second.GetWidth());
}

void TMoxComplexCore::SetShowBrackets(bool Value)
{
    if (FShowBrackets == Value)
        return;
    FShowBrackets = Value;
    FOpen->SetVisible(Value);
    FClose->SetVisible(Value);
    Layout();
}

// ---------------------------------------------------------------- settings

void TMoxComplexCore::SetFullAccuracy(bool Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetFullAccuracy(Value); });
}

void TMoxComplexCore::SetFlat(bool Value)
{
    if (FFlat == Value)
        return;
    FFlat = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetFlat(Value); });
}

void TMoxComplexCore::SetLineEdit(bool Value)
{
    if (Value)
        FFlat = true;
    ForBoth([&](TMoxComplexPart& p) { p.SetLineEdit(Value); });
}

void TMoxComplexCore::SetFlatBorder(Integer Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetFlatBorder(Value); });
}

void TMoxComplexCore::SetAlignment(TAlignment Value)
{
    if (FAlignment == Value)
        return;
    FAlignment = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetAlignment(Value); });
}

void TMoxComplexCore::SetAllowKbdNull(bool Value)
{
    if (FAllowKbdNull == Value)
        return;
    FAllowKbdNull = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetAllowKbdNull(Value); });
}

void TMoxComplexCore::SetBlankWhenZero(bool Value)
{
    if (FBlankWhenZero == Value)
        return;
    FBlankWhenZero = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetBlankWhenZero(Value); });
}

void TMoxComplexCore::SetBlankWhenNull(bool Value)
{
    if (FBlankWhenNull == Value)
        return;
    FBlankWhenNull = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetBlankWhenNull(Value); });
}

void TMoxComplexCore::SetColorBorderFocus(TColor Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetColorBorderFocus(Value); });
}

void TMoxComplexCore::SetColorBorderUnfocus(TColor Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetColorBorderUnfocus(Value); });
}

void TMoxComplexCore::SetColorDisabled(TColor Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetColorDisabled(Value); });
}

void TMoxComplexCore::SetColorFocus(TColor Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetColorFocus(Value); });
}

void TMoxComplexCore::SetColorRO(TColor Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetColorRO(Value); });
}

void TMoxComplexCore::SetColorRW(TColor Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetColorRW(Value); });
}

void TMoxComplexCore::SetPartsColorDefaults(bool Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.SetColor_Defaults(Value); });
}

void TMoxComplexCore::SetComplexDisplay(TMoxComplexType Value)
{
    if (FComplexDisplay == Value)
        return;
    FComplexDisplay = Value;
    DisplayChanged();
}

void TMoxComplexCore::SetDecimalPlaces(Byte Value)
{
    if (FDecimalPlaces == Value)
        return;
    FDecimalPlaces = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetDecimalPlaces(Value); });
}

void TMoxComplexCore::SetNullStr(const String& Value)
{
    if (FNullStr == Value)
        return;
    FNullStr = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetNullStr(Value); });
}

bool TMoxComplexCore::IsNullStrStored() const { return FNullStr != MoxNullStr && !FBlankWhenNull; }

void TMoxComplexCore::SetReadOnly(bool Value)
{
    if (FReadOnly == Value)
        return;
    FReadOnly = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetReadOnly(Value); });
}

void TMoxComplexCore::SetTabStop(bool Value)
{
    if (FTabStop == Value)
        return;
    FTabStop = Value;
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetTabStop(Value); });
}

void TMoxComplexCore::SetPartsEnabled(bool Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetEnabled(Value); });
    ForLabels([&](TLabel& l) { l.SetEnabled(Value); });
    FPanel.Perform(CM_ENABLEDCHANGED, 0, 0);
}

// ---- events passed on

void TMoxComplexCore::SetOnKeyDown(const TKeyEvent& Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetOnKeyDown(Value); });
}

void TMoxComplexCore::SetOnKeyUp(const TKeyEvent& Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetOnKeyUp(Value); });
}

void TMoxComplexCore::SetOnKeyPress(const TKeyPressEvent& Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetOnKeyPress(Value); });
}

void TMoxComplexCore::SetOnClick(const TNotifyEvent& Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetOnClick(Value); });
    ForLabels([&](TLabel& l) { l.SetOnClick(Value); });
}

void TMoxComplexCore::SetOnDblClick(const TNotifyEvent& Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetOnDblClick(Value); });
    ForLabels([&](TLabel& l) { l.SetOnDblClick(Value); });
}

void TMoxComplexCore::SetOnMouseDown(const TMouseEvent& Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetOnMouseDown(Value); });
    ForLabels([&](TLabel& l) { l.SetOnMouseDown(Value); });
}

void TMoxComplexCore::SetOnMouseMove(const TMouseMoveEvent& Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetOnMouseMove(Value); });
    ForLabels([&](TLabel& l) { l.SetOnMouseMove(Value); });
}

void TMoxComplexCore::SetOnMouseUp(const TMouseEvent& Value)
{
    ForBoth([&](TMoxComplexPart& p) { p.Control().SetOnMouseUp(Value); });
    ForLabels([&](TLabel& l) { l.SetOnMouseUp(Value); });
}

// ---------------------------------------------------------------- the value

void TMoxComplexCore::SetComplex(const TMoxComplex& Value)
{
    if (ComplexEqual(Value, FValue) && !FIsNull)
        return;
    SetNull(false);
    FValue = Value;
    UpdateEditFields();
}

void TMoxComplexCore::SetRealPortion(Extended Value)
{
    if (Value == FValue.Real && !FIsNull)
        return;
    SetNull(false);
    FValue.Real = Value;
    UpdateEditFields();
}

void TMoxComplexCore::SetImaginaryPortion(Extended Value)
{
    if (Value == FValue.Imaginary && !FIsNull)
        return;
    SetNull(false);
    FValue.Imaginary = Value;
    UpdateEditFields();
}

void TMoxComplexCore::SetAmplitude(Extended Value)
{
    if (Value == GetAmplitude() && !FIsNull)
        return;
    SetNull(false);
    FValue = Polar2Complex(GetAbsValue(), Value);
    UpdateEditFields();
}

void TMoxComplexCore::SetAbsValue(Extended Value)
{
    if (Value == GetAbsValue() && !FIsNull)
        return;
    SetNull(false);
    FValue = Polar2Complex(Value, GetAmplitude());
    UpdateEditFields();
}

void TMoxComplexCore::Add(const TMoxComplex& C)
{
    FValue = ComplexAdd(FValue, C);
    UpdateEditFields();
}

void TMoxComplexCore::Subtract(const TMoxComplex& C)
{
    FValue = ComplexSubtract(FValue, C);
    UpdateEditFields();
}

void TMoxComplexCore::Multiply(const TMoxComplex& C)
{
    FValue = ComplexMultiply(FValue, C);
    UpdateEditFields();
}

void TMoxComplexCore::Divide(const TMoxComplex& C)
{
    FValue = ComplexDivide(FValue, C);
    UpdateEditFields();
}

void TMoxComplexCore::Conjugate()
{
    FValue = ComplexConjugate(FValue);
    UpdateEditFields();
}

void TMoxComplexCore::SetNull(bool Value)
{
    if (FIsNull == Value)
        return;
    FIsNull = Value;
    ForBoth([&](TMoxComplexPart& p) { p.SetNull(Value); });
}

bool TMoxComplexCore::UseRightToLeftAlignment() const
{
    return FFirst->UseRightToLeftAlignment() && FSecond->UseRightToLeftAlignment();
}

void TMoxComplexCore::UpdateEditFields()
{
    switch (FComplexDisplay) {
    case cxRectangular:
        FFirst->SetFloatValue(FValue.Real);
        FSecond->SetFloatValue(FValue.Imaginary);
        break;
    case cxPolar:
        FFirst->SetFloatValue(ComplexAbs(FValue));
        FSecond->SetFloatValue(ComplexAmp(FValue));
        break;
    }
    TakeShown(FValue);
}

// ---- polar display

void TMoxComplexCore::TakeShown(const TMoxComplex& Value)
{
    FShown = Value;
    FShownParts[0] = FFirst->GetFloatValue();
    FShownParts[1] = FSecond->GetFloatValue();
}

Extended TMoxComplexCore::PolarComponent(const TMoxComplexPart& Part, const TMoxComplex& Value) const
{
    return IndexOf(Part) == 0 ? ComplexAbs(Value) : ComplexAmp(Value);
}

void TMoxComplexCore::ShowPolarPart(TMoxComplexPart& Part, const TMoxComplex& Value)
{
    Part.ShowValue(PolarComponent(Part, Value));
    NoteShownPart(Part, Value);
}

void TMoxComplexCore::NoteShownPart(TMoxComplexPart& Part, const TMoxComplex& Value)
{
    FShown = Value;
    FShownParts[IndexOf(Part)] = Part.GetFloatValue();
}

TMoxComplex TMoxComplexCore::TypedComplex()
{
    // A component is the user's once its edit holds another value than the
    // one it made of the number shown.
    const auto kept = [this](TMoxComplexPart& Part) {
        return Part.GetIsNull() || Part.GetFloatValue() == FShownParts[IndexOf(Part)];
    };
    const bool keepModulus = kept(*FFirst);
    const bool keepAmplitude = kept(*FSecond);
    if (keepModulus && keepAmplitude)
        return FShown;
    return Polar2Complex(keepModulus ? ComplexAbs(FShown) : FFirst->GetFloatValue(),
                         keepAmplitude ? ComplexAmp(FShown) : FSecond->GetFloatValue());
}

// ---------------------------------------------------------------- the edits' events

void TMoxComplexCore::DoChange(TObject* Sender)
{
    if (Assigned(FOnChange))
        FOnChange(&FPanel, Sender == &FFirst->Control() ? 0 : 1);
}

void TMoxComplexCore::ElementExit(TObject* Sender)
{
    TMoxComplexPart& part = Sender == &FFirst->Control() ? *FFirst : *FSecond;
    if (part.GetIsNull())
        return;
    if (FComplexDisplay == cxPolar) {
        // The edits show the modulus and the amplitude: the value is the
        // number they show.
        FValue = TypedComplex();
        TakeShown(FValue);
    } else if (&part == FFirst) {
        FValue.Real = part.GetFloatValue();
    } else {
        FValue.Imaginary = part.GetFloatValue();
    }
}

void TMoxComplexCore::PartNull(TObject* Sender)
{
    const TMoxComplexPart& part = Sender == &FFirst->Control() ? *FFirst : *FSecond;
    if (part.GetIsNull() && Assigned(FOnNull))
        FOnNull(&FPanel);
}

}  // namespace moxlyr
