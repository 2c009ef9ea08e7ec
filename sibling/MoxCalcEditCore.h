// The part every calculator edit holds, plain or data-aware, standard or
// scientific: the pop-up settings (CalculatorControl, FlatCalc,
// FlatCalcBtn, CalcCenter, CalcGlyphType, CalcTitle, OnCalcClick,
// OnPopupCalc), the button's glyph and the pop-up run, whose result
// reaches the value only through the inner edit's value setter.
#pragma once

#include "sibling/MoxCalc.h"
#include "sibling/MoxDropDown.h"

namespace moxlyr {

// What the part asks of its calculator edit.
class TMoxCalcEditHost {
public:
    // The inner edit's float value, whatever it holds (also while null).
    virtual vcl::Extended GetCalcValue() = 0;
    // Through the inner edit's value setter: nothing when equal on a
    // non-null edit; otherwise stored, the null ended, the link modified.
    virtual void SetCalcValue(vcl::Extended Value) = 0;
    // The decimals the calculator is loaded with (the edit's DecimalPlaces).
    virtual vcl::Byte GetCalcDecimals() = 0;
    // The scientific edit hands its range to a linked scientific calculator.
    virtual void HandOverSciRange(TMoxSciCalculator&) {}

protected:
    ~TMoxCalcEditHost() = default;
};

class TMoxCalcEditCore {
public:
    static constexpr bool DefaultFlatCalc = false;
    static constexpr bool DefaultFlatCalcBtn = true;
    static constexpr bool DefaultCalcCenter = false;
    static constexpr TMoxCalcGlyphType DefaultCalcGlyphType = cgtCalc1;
    static constexpr vcl::Integer ButtonWidth = 21;

    TMoxCalcEditCore(TMoxCustomBtnPanel& Panel, TMoxCalcEditHost& Host, bool Scientific);
    TMoxCalcEditCore(const TMoxCalcEditCore&) = delete;
    TMoxCalcEditCore& operator=(const TMoxCalcEditCore&) = delete;

    // Takes the button the panel made at the right of Edit: flat, with the
    // built-in glyph.
    void Attach(vcl::TSpeedButton* Button, vcl::TWinControl* Edit);
    vcl::TSpeedButton* GetButton() const { return FButton; }

    TMoxCalculator* GetCalculatorControl() const { return static_cast<TMoxCalculator*>(FLink.Get()); }
    void SetCalculatorControl(TMoxCalculator* Value);
    bool GetFlatCalc() const { return FFlatCalc; }
    void SetFlatCalc(bool Value) { FFlatCalc = Value; }
    bool GetFlatCalcBtn() const { return FButton->GetFlat(); }
    void SetFlatCalcBtn(bool Value) { FButton->SetFlat(Value); }
    bool GetCalcCenter() const { return FCalcCenter; }
    void SetCalcCenter(bool Value) { FCalcCenter = Value; }
    TMoxCalcGlyphType GetCalcGlyphType() const { return FCalcGlyphType; }
    // The built-in picture of the new type, even over a linked component's
    // glyph (which comes back on its next change).
    void SetCalcGlyphType(TMoxCalcGlyphType Value);
    const vcl::String& GetCalcTitle() const { return FCalcTitle; }
    void SetCalcTitle(const vcl::String& Value) { FCalcTitle = Value; }
    // Written to a form only when it differs from the current rsCalculator.
    bool IsCalcTitleStored() const { return FCalcTitle != rsCalculator; }
    const vcl::TNotifyEvent& GetOnCalcClick() const { return FOnCalcClick; }
    void SetOnCalcClick(const vcl::TNotifyEvent& Value) { FOnCalcClick = Value; }
    const TMoxCalcEvent& GetOnPopupCalc() const { return FOnPopupCalc; }
    void SetOnPopupCalc(const TMoxCalcEvent& Value) { FOnPopupCalc = Value; }

    // The button's click, and Alt+Down in the edit (Sender the edit): fires
    // OnCalcClick, then shows OnPopupCalc, the linked calculator or the
    // package's own, with the button and the edit disabled; the result
    // goes to the value; the focus goes back to the edit. Nothing while
    // ReadOnly.
    void CalcClick(vcl::TObject* Sender, bool ReadOnly);
    // The linked component's glyph when it supplies one, else the built-in
    // picture of CalcGlyphType.
    void RedrawGlyph();
    // The panel's Notification: a linked calculator that goes is unlinked.
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation);
    // The panel is going: the linked calculator forgets it.
    void Detach() { FLink.Detach(); }

    // The size the pop-up is assumed to have when its place is worked out.
    vcl::TSize PopupSize() const;

private:
    void LoadBuiltInGlyph(vcl::TBitmap* Glyph) const;
    void ShowPopup(vcl::TObject* Sender);

    TMoxCustomBtnPanel& FPanel;
    TMoxCalcEditHost& FHost;
    const bool FScientific;
    vcl::TSpeedButton* FButton = nullptr;
    vcl::TWinControl* FEdit = nullptr;
    TMoxPopupLink FLink{FPanel};
    bool FFlatCalc = DefaultFlatCalc;
    bool FCalcCenter = DefaultCalcCenter;
    TMoxCalcGlyphType FCalcGlyphType = DefaultCalcGlyphType;
    vcl::String FCalcTitle = rsCalculator;
    vcl::TNotifyEvent FOnCalcClick;
    TMoxCalcEvent FOnPopupCalc;
};

}  // namespace moxlyr
