#include "sibling/MoxCalcEditCore.h"

#include "sibling/MoxButtons.h"

namespace moxlyr {

using namespace vcl;

TMoxCalcEditCore::TMoxCalcEditCore(TMoxCustomBtnPanel& Panel, TMoxCalcEditHost& Host, bool Scientific)
    : FPanel(Panel), FHost(Host), FScientific(Scientific)
{
}

void TMoxCalcEditCore::Attach(TSpeedButton* Button, TWinControl* Edit)
{
    FEdit = Edit;
    FButton = Button;
    FButton->SetBounds(Edit->GetWidth(), 0, ButtonWidth, Edit->GetHeight());
    FButton->SetFlat(DefaultFlatCalcBtn);
    RedrawGlyph();
}

void TMoxCalcEditCore::SetCalculatorControl(TMoxCalculator* Value)
{
    if (FLink.Set(Value))
        RedrawGlyph();
}

void TMoxCalcEditCore::SetCalcGlyphType(TMoxCalcGlyphType Value)
{
    if (Value == FCalcGlyphType)
        return;
    FCalcGlyphType = Value;
    LoadBuiltInGlyph(FButton->GetGlyph());
}

void TMoxCalcEditCore::LoadBuiltInGlyph(TBitmap* Glyph) const
{
    switch (FCalcGlyphType) {
    case cgtCalc1: LoadCalc1Btn(Glyph); break;
    case cgtCalc2: LoadCalc2Btn(Glyph); break;
    }
}

void TMoxCalcEditCore::RedrawGlyph()
{
    if (FButton && !FPanel.GetComponentState().Contains(csDestroying))
        FLink.ShowGlyph(*FButton, [this](TBitmap* Glyph) { LoadBuiltInGlyph(Glyph); });
}

void TMoxCalcEditCore::Notification(TComponent* AComponent, TOperation Operation)
{
    if (FLink.Removed(AComponent, Operation))
        RedrawGlyph();
}

TSize TMoxCalcEditCore::PopupSize() const
{
    return TSize{FScientific ? TMoxCalculatorForm::ScientificWidth : TMoxCalculatorForm::StandardWidth,
                 TMoxCalculatorForm::FormHeight};
}

void TMoxCalcEditCore::CalcClick(TObject* Sender, bool ReadOnly)
{
    if (ReadOnly)
        return;
    const LifetimeWatch alive(&FPanel);
    if (FOnCalcClick.Assigned()) {
        FOnCalcClick(Sender);
        if (!alive)
            return;
    }
    RunWithPartsDisabled(FPanel, {FButton, FEdit}, [&] { ShowPopup(Sender); });
    if (alive && FEdit->CanFocus())
        FEdit->SetFocus();
}

void TMoxCalcEditCore::ShowPopup(TObject* Sender)
{
    Extended value = FHost.GetCalcValue();
    if (FOnPopupCalc.Assigned()) {
        const LifetimeWatch alive(&FPanel);
        FOnPopupCalc(Sender, value);
        if (alive)
            FHost.SetCalcValue(value);
        return;
    }
    const Byte decimals = FHost.GetCalcDecimals();
    TMoxCalculator* calc = GetCalculatorControl();
    if (calc) {
        calc->SetValue(value);
        if (!calc->GetKeepDecimalPlaces())
            calc->SetDecimalPlaces(decimals);
        if (auto* sci = dynamic_cast<TMoxSciCalculator*>(calc); sci && FScientific && !sci->GetKeepSciRange())
            FHost.HandOverSciRange(*sci);
    }
    // A cancelled pop-up leaves the value, the field and the record as
    // they were; only a confirmed result goes to the value.
    bool accepted;
    if (FCalcCenter) {
        if (calc)
            accepted = calc->Execute();
        else
            accepted = FScientific ? DisplaySciCalc(FCalcTitle, value, decimals, FFlatCalc)
                                   : DisplayCalc(FCalcTitle, value, decimals, FFlatCalc);
    } else {
        const TPoint at = DropDownPoint(FPanel, FPanel.GetHeight(), PopupSize());
        if (calc)
            accepted = calc->ExecutePos(at.X, at.Y);
        else
            accepted = FScientific ? DisplaySciCalcPos(FCalcTitle, value, at.X, at.Y, decimals, FFlatCalc)
                                   : DisplayCalcPos(FCalcTitle, value, at.X, at.Y, decimals, FFlatCalc);
    }
    if (accepted)
        FHost.SetCalcValue(calc ? calc->GetValue() : value);
}

}  // namespace moxlyr
