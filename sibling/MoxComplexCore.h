// What the suite's complex edits share, plain and data-aware: a panel that
// lays out "(" first "," second ")" from three labels and two float edits,
// holds a complex value with its arithmetic, polar access and text forms,
// passes its appearance and events on to the edits, and shows the value in
// rectangular or polar form.
//
// TMoxComplexCore is the second base class of both panels (it is no
// component: the panels stay TMoxCustomPanel descendants), so its accessors
// are the panel's own. The two edits are reached through TMoxComplexPart,
// which TMoxComplexPartOf implements over either float edit class.
#pragma once

#include "sibling/MoxComplex.h"
#include "sibling/MoxPanels.h"
#include "sibling/MoxTypes.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/rtl/SysUtils.h"

#include <functional>

namespace moxlyr {

// One of the two float edits of a complex edit, as the panel drives it.
class TMoxComplexPart {
public:
    virtual vcl::TCustomEdit& Control() = 0;
    virtual vcl::Extended GetFloatValue() = 0;
    virtual void SetFloatValue(vcl::Extended Value) = 0;
    // Shows a value as read, not as a change by anyone: a data-aware edit
    // neither enters edit mode nor marks its link.
    virtual void ShowValue(vcl::Extended Value) = 0;
    virtual bool GetIsNull() const = 0;
    virtual void SetNull(bool Value) = 0;
    virtual bool GetFullAccuracy() const = 0;
    virtual void SetFullAccuracy(bool Value) = 0;
    virtual void SetFlat(bool Value) = 0;
    virtual bool GetLineEdit() const = 0;
    virtual void SetLineEdit(bool Value) = 0;
    virtual vcl::Integer GetFlatBorder() const = 0;
    virtual void SetFlatBorder(vcl::Integer Value) = 0;
    virtual void SetAlignment(vcl::TAlignment Value) = 0;
    virtual void SetAllowKbdNull(bool Value) = 0;
    virtual void SetBlankWhenZero(bool Value) = 0;
    virtual void SetBlankWhenNull(bool Value) = 0;
    virtual void SetDecimalPlaces(vcl::Byte Value) = 0;
    virtual void SetNullStr(const vcl::String& Value) = 0;
    virtual void SetReadOnly(bool Value) = 0;
    virtual bool GetColor_Defaults() const = 0;
    virtual void SetColor_Defaults(bool Value) = 0;
    virtual vcl::TColor GetColorBorderFocus() const = 0;
    virtual void SetColorBorderFocus(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorBorderUnfocus() const = 0;
    virtual void SetColorBorderUnfocus(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorDisabled() const = 0;
    virtual void SetColorDisabled(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorFocus() const = 0;
    virtual void SetColorFocus(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorRO() const = 0;
    virtual void SetColorRO(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorRW() const = 0;
    virtual void SetColorRW(vcl::TColor Value) = 0;
    virtual void SetOnNull(const vcl::TNotifyEvent& Value) = 0;
    virtual bool UseRightToLeftAlignment() const = 0;

protected:
    ~TMoxComplexPart() = default;
};

// TMoxComplexPart over a float edit class E (TMoxFloatEdit or
// TMoxDbFloatEdit), whose members of those names it calls.
template <class E>
class TMoxComplexPartOf : public E, public TMoxComplexPart {
public:
    using inherited = E;

    explicit TMoxComplexPartOf(vcl::TComponent* AOwner) : E(AOwner) {}

    vcl::TCustomEdit& Control() override { return *this; }
    vcl::Extended GetFloatValue() override { return E::GetFloatValue(); }
    void SetFloatValue(vcl::Extended Value) override { E::SetFloatValue(Value); }
    void ShowValue(vcl::Extended Value) override { E::SetFloatValue(Value); }
    bool GetIsNull() const override { return E::GetIsNull(); }
    void SetNull(bool Value) override { E::SetNull(Value); }
    bool GetFullAccuracy() const override { return E::GetFullAccuracy(); }
    void SetFullAccuracy(bool Value) override { E::SetFullAccuracy(Value); }
    void SetFlat(bool Value) override { E::SetFlat(Value); }
    bool GetLineEdit() const override { return E::GetLineEdit(); }
    void SetLineEdit(bool Value) override { E::SetLineEdit(Value); }
    vcl::Integer GetFlatBorder() const override { return E::GetFlatBorder(); }
    void SetFlatBorder(vcl::Integer Value) override { E::SetFlatBorder(Value); }
    void SetAlignment(vcl::TAlignment Value) override { E::SetAlignment(Value); }
    void SetAllowKbdNull(bool Value) override { E::SetAllowKbdNull(Value); }
    void SetBlankWhenZero(bool Value) override { E::SetBlankWhenZero(Value); }
    void SetBlankWhenNull(bool Value) override { E::SetBlankWhenNull(Value); }
    void SetDecimalPlaces(vcl::Byte Value) override { E::SetDecimalPlaces(Value); }
    void SetNullStr(const vcl::String& Value) override { E::SetNullStr(Value); }
    void SetReadOnly(bool Value) override { E::SetReadOnly(Value); }
    bool GetColor_Defaults() const override { return E::GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) override { E::SetColor_Defaults(Value); }
    vcl::TColor GetColorBorderFocus() const override { return E::GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) override { E::SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const override { return E::GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) override { E::SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const override { return E::GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) override { E::SetColorDisabled(Value); }
    vcl::TColor GetColorFocus() const override { return E::GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) override { E::SetColorFocus(Value); }
    vcl::TColor GetColorRO() const override { return E::GetColorRO(); }
    void SetColorRO(vcl::TColor Value) override { E::SetColorRO(Value); }
    vcl::TColor GetColorRW() const override { return E::GetColorRW(); }
    void SetColorRW(vcl::TColor Value) override { E::SetColorRW(Value); }
    void SetOnNull(const vcl::TNotifyEvent& Value) override { E::SetOnNull(Value); }
    bool UseRightToLeftAlignment() const override;

protected:
    ~TMoxComplexPartOf() override = default;
};

template <class E>
bool TMoxComplexPartOf<E>::UseRightToLeftAlignment() const
{
    // The data-aware edit asks its field; a plain edit reads right to left
    // exactly when the locale does.
    if constexpr (requires(const E& e) { e.UseRightToLeftAlignment(); })
        return E::UseRightToLeftAlignment();
    else
        return vcl::SysLocale.MiddleEast;
}

class TMoxComplexCore {
public:
    static constexpr bool DefaultFullAccuracy = false;
    static constexpr bool DefaultFlat = false;
    static constexpr bool DefaultLineEdit = false;
    static constexpr vcl::Integer DefaultFlatBorder = 2;
    static constexpr vcl::TAlignment DefaultAlignment = vcl::taRightJustify;
    static constexpr bool DefaultAllowKbdNull = true;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr bool DefaultBlankWhenNull = false;
    static constexpr TMoxComplexType DefaultComplexDisplay = cxRectangular;
    static constexpr vcl::Byte DefaultDecimalPlaces = 4;
    static constexpr bool DefaultReadOnly = false;
    static constexpr bool DefaultShowBrackets = true;
    static constexpr bool DefaultTabStop = true;
    static constexpr vcl::Integer DefaultHeight = 21;
    static constexpr vcl::Integer DefaultWidth = 121;

    TMoxComplexCore(const TMoxComplexCore&) = delete;
    TMoxComplexCore& operator=(const TMoxComplexCore&) = delete;

    // ---- published; what the edits keep is read from the first edit and
    // written to both
    bool GetFullAccuracy() const { return FFirst->GetFullAccuracy(); }
    void SetFullAccuracy(bool Value);
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value);
    bool GetLineEdit() const { return FFirst->GetLineEdit(); }
    // True also makes the panel's Flat true, without setting the edits'.
    void SetLineEdit(bool Value);
    vcl::Integer GetFlatBorder() const { return FFirst->GetFlatBorder(); }
    void SetFlatBorder(vcl::Integer Value);
    vcl::TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(vcl::TAlignment Value);
    bool GetAllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value);
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    bool GetBlankWhenNull() const { return FBlankWhenNull; }
    void SetBlankWhenNull(bool Value);
    vcl::TColor GetColorBorderFocus() const { return FFirst->GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value);
    vcl::TColor GetColorBorderUnfocus() const { return FFirst->GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value);
    vcl::TColor GetColorDisabled() const { return FFirst->GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value);
    vcl::TColor GetColorFocus() const { return FFirst->GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value);
    vcl::TColor GetColorRO() const { return FFirst->GetColorRO(); }
    void SetColorRO(vcl::TColor Value);
    vcl::TColor GetColorRW() const { return FFirst->GetColorRW(); }
    void SetColorRW(vcl::TColor Value);
    TMoxComplexType GetComplexDisplay() const { return FComplexDisplay; }
    void SetComplexDisplay(TMoxComplexType Value);
    vcl::Byte GetDecimalPlaces() const { return FDecimalPlaces; }
    void SetDecimalPlaces(vcl::Byte Value);
    const vcl::String& GetNullStr() const { return FNullStr; }
    void SetNullStr(const vcl::String& Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool GetShowBrackets() const { return FShowBrackets; }
    // Shows or hides the brackets and lays the panel out again.
    void SetShowBrackets(bool Value);
    // The edits' tab stop; the panel itself is never one.
    bool GetTabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    const TMoxChangeEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const TMoxChangeEvent& Value) { FOnChange = Value; }
    // Fired, with the panel as sender, when either edit becomes null from
    // the keyboard.
    const vcl::TNotifyEvent& GetOnNull() const { return FOnNull; }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FOnNull = Value; }
    // The edits' events, read from the first edit; the key events are
    // written to both edits, the mouse events to the labels too.
    const vcl::TKeyEvent& GetOnKeyDown() const { return FFirst->Control().GetOnKeyDown(); }
    void SetOnKeyDown(const vcl::TKeyEvent& Value);
    const vcl::TKeyEvent& GetOnKeyUp() const { return FFirst->Control().GetOnKeyUp(); }
    void SetOnKeyUp(const vcl::TKeyEvent& Value);
    const vcl::TKeyPressEvent& GetOnKeyPress() const { return FFirst->Control().GetOnKeyPress(); }
    void SetOnKeyPress(const vcl::TKeyPressEvent& Value);
    const vcl::TNotifyEvent& GetOnClick() const { return FFirst->Control().GetOnClick(); }
    void SetOnClick(const vcl::TNotifyEvent& Value);
    const vcl::TNotifyEvent& GetOnDblClick() const { return FFirst->Control().GetOnDblClick(); }
    void SetOnDblClick(const vcl::TNotifyEvent& Value);
    const vcl::TMouseEvent& GetOnMouseDown() const { return FFirst->Control().GetOnMouseDown(); }
    void SetOnMouseDown(const vcl::TMouseEvent& Value);
    const vcl::TMouseMoveEvent& GetOnMouseMove() const { return FFirst->Control().GetOnMouseMove(); }
    void SetOnMouseMove(const vcl::TMouseMoveEvent& Value);
    const vcl::TMouseEvent& GetOnMouseUp() const { return FFirst->Control().GetOnMouseUp(); }
    void SetOnMouseUp(const vcl::TMouseEvent& Value);

    // Stored rules: the colours once the edits stopped following the suite
    // settings, the null text when it differs from MoxNullStr.
    bool IsEditColorStored() const { return !FFirst->GetColor_Defaults(); }
    bool IsNullStrStored() const;

    // ---- public
    const TMoxComplex& GetComplex() const { return FValue; }
    void SetComplex(const TMoxComplex& Value);
    vcl::Extended GetRealPortion() const { return FValue.Real; }
    void SetRealPortion(vcl::Extended Value);
    vcl::Extended GetImaginaryPortion() const { return FValue.Imaginary; }
    void SetImaginaryPortion(vcl::Extended Value);
    vcl::Extended GetAmplitude() const { return ComplexAmp(FValue); }
    // Keeps the modulus.
    void SetAmplitude(vcl::Extended Value);
    vcl::Extended GetAbsValue() const { return ComplexAbs(FValue); }
    // Keeps the amplitude: the value is scaled.
    void SetAbsValue(vcl::Extended Value);
    // Arithmetic on the value; the null flag stays as it is.
    void Add(const TMoxComplex& C);
    void Subtract(const TMoxComplex& C);
    void Multiply(const TMoxComplex& C);
    void Divide(const TMoxComplex& C);
    void Conjugate();
    vcl::String XYStr() const { return Complex2XYStr(FValue, FDecimalPlaces); }
    vcl::String PairStr() const { return Complex2PairStr(FValue, FDecimalPlaces); }
    vcl::String PolarPairStr() const { return Complex2PolarStr(FValue, FDecimalPlaces); }
    bool GetIsNull() const { return FIsNull; }
    // A new null flag is passed to both edits.
    void SetNull(bool Value);
    // True only when both edits align right to left.
    bool UseRightToLeftAlignment() const;

protected:
    explicit TMoxComplexCore(TMoxCustomPanel& Panel) : FPanel(Panel) {}
    ~TMoxComplexCore() = default;

    // Builds the children, in the order "(", first edit, ",", second edit,
    // ")"; MakeFirst and MakeSecond create the edits (owned by the panel).
    // Then the value 0 + 0i, and the panel's size and frame.
    void AutoInitialize(const std::function<TMoxComplexPart&()>& MakeFirst,
                        const std::function<TMoxComplexPart&()>& MakeSecond);
    // Unhooks the panel from the edits' events before the parts go.
    void DetachParts();
    // The layout steps of Resize, before the inherited Resize.
    void Layout();
    // The value shown in the edits, in the display form: the edits change
    // their values as a program does (a data-aware edit marks its record).
    void UpdateEditFields();
    // The display form changed; by default the value is shown in it.
    virtual void DisplayChanged() { UpdateEditFields(); }
    // The edits' Enabled, which the panel's reads and writes.
    bool GetPartsEnabled() const { return FFirst->Control().GetEnabled(); }
    void SetPartsEnabled(bool Value);
    bool GetPartsColorDefaults() const { return FFirst->GetColor_Defaults(); }
    void SetPartsColorDefaults(bool Value);

    // Polar display. The edits show the modulus and the amplitude of a
    // number, remembered with what each edit made of it (its rounded
    // value); what they show as typed is that number with the component
    // the user changed replaced, so an untouched component keeps every
    // digit.
    void TakeShown(const TMoxComplex& Value);
    // Part's component of Value in polar form: the modulus for the first
    // edit, the amplitude for the second.
    vcl::Extended PolarComponent(const TMoxComplexPart& Part, const TMoxComplex& Value) const;
    // Part shows its component of Value, as read (ShowValue), or has just
    // read it itself (NoteShownPart).
    void ShowPolarPart(TMoxComplexPart& Part, const TMoxComplex& Value);
    void NoteShownPart(TMoxComplexPart& Part, const TMoxComplex& Value);
    TMoxComplex TypedComplex();

    TMoxComplexPart& First() const { return *FFirst; }
    TMoxComplexPart& Second() const { return *FSecond; }

private:
    // The edits' events.
    void DoChange(vcl::TObject* Sender);
    void ElementExit(vcl::TObject* Sender);
    void PartNull(vcl::TObject* Sender);
    // Both edits; with the labels, the three labels after them.
    void ForBoth(const std::function<void(TMoxComplexPart&)>& Action);
    void ForLabels(const std::function<void(vcl::TLabel&)>& Action);
    vcl::TLabel* MakeLabel(const vcl::String& Caption, vcl::Integer Left, vcl::Integer Top, vcl::Integer Width,
                           vcl::Integer Height);
    int IndexOf(const TMoxComplexPart& Part) const { return &Part == FFirst ? 0 : 1; }

    TMoxCustomPanel& FPanel;
    bool FAllowKbdNull = DefaultAllowKbdNull;
    vcl::TAlignment FAlignment = DefaultAlignment;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    bool FBlankWhenNull = DefaultBlankWhenNull;
    vcl::Byte FDecimalPlaces = DefaultDecimalPlaces;
    TMoxComplex FValue;
    TMoxComplexType FComplexDisplay = DefaultComplexDisplay;
    bool FIsNull = false;
    vcl::String FNullStr;
    bool FShowBrackets = DefaultShowBrackets;
    bool FReadOnly = DefaultReadOnly;
    bool FTabStop = DefaultTabStop;
    bool FFlat = DefaultFlat;
    TMoxChangeEvent FOnChange;
    vcl::TNotifyEvent FOnNull;
    vcl::TLabel* FComma = nullptr;
    TMoxComplexPart* FSecond = nullptr;
    vcl::TLabel* FOpen = nullptr;
    TMoxComplexPart* FFirst = nullptr;
    vcl::TLabel* FClose = nullptr;
    // The number the edits show in polar display, and each edit's value
    // for its component of it.
    TMoxComplex FShown;
    vcl::Extended FShownParts[2] = {0, 0};
};

// The published properties of the complex edits, for a control's
// RegisterProperties: the head (FullAccuracy to FlatBorder), then, after
// what the control publishes between them (a data-aware panel's fields and
// data source), the rest: the settings, the panel's republished
// properties and the events passed to the edits.
template <class T>
void PublishComplexHead(vcl::TypInfo::ClassBuilder<T>& c)
{
    using C = TMoxComplexCore;
    c.Property("FullAccuracy", &T::GetFullAccuracy, &T::SetFullAccuracy, C::DefaultFullAccuracy);
    c.Property("Flat", &T::GetFlat, &T::SetFlat, C::DefaultFlat);
    c.Property("LineEdit", &T::GetLineEdit, &T::SetLineEdit, C::DefaultLineEdit);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, C::DefaultFlatBorder);
}

template <class T>
void PublishComplexRest(vcl::TypInfo::ClassBuilder<T>& c)
{
    using namespace vcl;
    using C = TMoxComplexCore;
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, C::DefaultAlignment);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, C::DefaultAllowKbdNull);
    c.Property("BlankWhenZero", &T::GetBlankWhenZero, &T::SetBlankWhenZero, C::DefaultBlankWhenZero);
    c.Property("BlankWhenNull", &T::GetBlankWhenNull, &T::SetBlankWhenNull, C::DefaultBlankWhenNull);
    // Stored only once they stopped following the suite settings.
    c.Property("ColorBorderFocus", &T::GetColorBorderFocus, &T::SetColorBorderFocus,
               TMoxColorSet::DefaultColorBorderFocus)
        .Stored(&T::IsEditColorStored);
    c.Property("ColorBorderUnfocus", &T::GetColorBorderUnfocus, &T::SetColorBorderUnfocus,
               TMoxColorSet::DefaultColorBorderUnfocus)
        .Stored(&T::IsEditColorStored);
    c.Property("ColorDisabled", &T::GetColorDisabled, &T::SetColorDisabled, TMoxColorSet::DefaultColorDisabled)
        .Stored(&T::IsEditColorStored);
    c.Property("ColorFocus", &T::GetColorFocus, &T::SetColorFocus, TMoxColorSet::DefaultColorFocus)
        .Stored(&T::IsEditColorStored);
    c.Property("ColorRO", &T::GetColorRO, &T::SetColorRO, TMoxColorSet::DefaultColorRO).Stored(&T::IsEditColorStored);
    c.Property("ColorRW", &T::GetColorRW, &T::SetColorRW, TMoxColorSet::DefaultColorRW).Stored(&T::IsEditColorStored);
    c.Property("ComplexDisplay", &T::GetComplexDisplay, &T::SetComplexDisplay, C::DefaultComplexDisplay);
    c.Property("DecimalPlaces", &T::GetDecimalPlaces, &T::SetDecimalPlaces, C::DefaultDecimalPlaces);
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, C::DefaultReadOnly);
    c.Property("ShowBrackets", &T::GetShowBrackets, &T::SetShowBrackets, C::DefaultShowBrackets);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, C::DefaultTabStop);
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
    c.Property("Height", &T::GetHeight, &T::SetHeight, C::DefaultHeight);
    c.Property("Width", &T::GetWidth, &T::SetWidth, C::DefaultWidth);
    // The panel's own, republished.
    c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    c.Property("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode, bdLeftToRight).Stored(&T::IsBiDiModeStored);
    c.Property("Color", &T::GetColor, &T::SetColor, clBtnFace).Stored(&TControl::IsColorStored);
    c.Property("Constraints", &T::GetConstraints, &T::SetConstraints);
    c.Property("DragCursor", &T::GetDragCursor, &T::SetDragCursor, crDrag).TypeName(CursorType);
    c.Property("DragKind", &T::GetDragKind, &T::SetDragKind, dkDrag);
    c.Property("DragMode", &T::GetDragMode, &T::SetDragMode, dmManual);
    c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    c.Property("FullRepaint", &T::GetFullRepaint, &T::SetFullRepaint, TCustomPanel::DefaultFullRepaint);
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    c.Property("ParentBiDiMode", &T::GetParentBiDiMode, &T::SetParentBiDiMode, true);
    c.Property("ParentColor", &T::GetParentColor, &T::SetParentColor, false);
    c.Property("ParentCtl3D", &T::GetParentCtl3D, &T::SetParentCtl3D, true);
    c.Property("ParentFont", &T::GetParentFont, &T::SetParentFont, true);
    c.Property("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint, true);
    c.Property("PopupMenu", &T::GetPopupMenu, &T::SetPopupMenu);
    c.Property("ShowHint", &T::GetShowHint, &T::SetShowHint, false).Stored(&T::IsShowHintStored);
    c.Property("TabOrder", &T::GetTabOrder, &T::SetTabOrder, -1);
    c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    c.Property("OnCanResize", &T::GetOnCanResize, &T::SetOnCanResize);
    c.Property("OnConstrainedResize", &T::GetOnConstrainedResize, &T::SetOnConstrainedResize);
    c.Property("OnContextPopup", &T::GetOnContextPopup, &T::SetOnContextPopup);
    c.Property("OnDragDrop", &T::GetOnDragDrop, &T::SetOnDragDrop).TypeName(DragDropEventType);
    c.Property("OnEnter", &T::GetOnEnter, &T::SetOnEnter);
    c.Property("OnExit", &T::GetOnExit, &T::SetOnExit);
    c.Property("OnResize", &T::GetOnResize, &T::SetOnResize);
    // Passed on to the edits (and labels).
    c.Property("OnKeyDown", &T::GetOnKeyDown, &T::SetOnKeyDown);
    c.Property("OnKeyUp", &T::GetOnKeyUp, &T::SetOnKeyUp);
    c.Property("OnKeyPress", &T::GetOnKeyPress, &T::SetOnKeyPress);
    c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    c.Property("OnDblClick", &T::GetOnDblClick, &T::SetOnDblClick);
    c.Property("OnMouseDown", &T::GetOnMouseDown, &T::SetOnMouseDown);
    c.Property("OnMouseMove", &T::GetOnMouseMove, &T::SetOnMouseMove);
    c.Property("OnMouseUp", &T::GetOnMouseUp, &T::SetOnMouseUp);
}

}  // namespace moxlyr
