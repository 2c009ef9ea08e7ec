// The composite edits' common part: a button panel that owns one typed
// edit and its buttons and stands for the edit towards its user. The edit's
// look, colours, null display, read-only state, selection and editing
// commands are reached through the composite; the edit's change, key,
// enter, exit and null events are routed to the composite's handlers; the
// focus given to the composite goes on to the edit. The spin, calculator,
// calendar and button edits, plain and data-aware, all stand on it.
//
// The edit is any of the suite's edit classes: TMoxInnerEditOf<E> reaches
// the members an edit class E has, so that one composite serves a plain
// edit and its data-aware twin alike.
#pragma once

#include "sibling/MoxPanels.h"
#include "sibling/MoxSettings.h"
#include "vcl/controls/Buttons.h"
#include "vcl/rtl/SysUtils.h"

#include <memory>

namespace vcl {
class TDataSource;
class TField;
}  // namespace vcl

namespace moxlyr {

// ---------------------------------------------------------------- TMoxInnerEdit

// What a composite reads and sets on its edit. Members an edit class lacks
// (a text edit has no sign colours, a plain edit no data source) read as
// their defaults and ignore writes; a composite publishes only what its
// edit has.
class TMoxInnerEdit {
public:
    virtual ~TMoxInnerEdit() = default;

    virtual vcl::TCustomEdit& Control() const = 0;

    // The look.
    virtual void SetFlat(bool Value) = 0;
    virtual bool GetLineEdit() const = 0;
    virtual void SetLineEdit(bool Value) = 0;
    virtual vcl::Integer GetFlatBorder() const = 0;
    virtual void SetFlatBorder(vcl::Integer Value) = 0;
    virtual void SetAlignment(vcl::TAlignment Value) = 0;
    // The colour set.
    virtual bool GetColor_Defaults() const = 0;
    virtual void SetColor_Defaults(bool Value) = 0;
    virtual bool IsColorStored() const = 0;
    virtual vcl::TColor GetColorFocus() const = 0;
    virtual void SetColorFocus(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorRO() const = 0;
    virtual void SetColorRO(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorRW() const = 0;
    virtual void SetColorRW(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorBorderFocus() const = 0;
    virtual void SetColorBorderFocus(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorBorderUnfocus() const = 0;
    virtual void SetColorBorderUnfocus(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorDisabled() const = 0;
    virtual void SetColorDisabled(vcl::TColor Value) = 0;
    // The sign colours of the typed edits.
    virtual bool HasSignColors() const = 0;
    virtual vcl::TColor GetColorFontNeg() const = 0;
    virtual void SetColorFontNeg(vcl::TColor Value) = 0;
    virtual vcl::TColor GetColorFontPos() const = 0;
    virtual void SetColorFontPos(vcl::TColor Value) = 0;
    // The null display, the keyboard null and read-only.
    virtual void SetAllowKbdNull(bool Value) = 0;
    virtual void SetBlankWhenNull(bool Value) = 0;
    virtual void SetBlankWhenZero(bool Value) = 0;
    virtual void SetNullStr(const vcl::String& Value) = 0;
    virtual void SetReadOnly(bool Value) = 0;
    virtual bool GetIsNull() const = 0;
    virtual void SetNull(bool Value) = 0;
    virtual void SetOnNull(const vcl::TNotifyEvent& Value) = 0;
    // The number formats of the number edits.
    virtual bool GetZeroPad() const = 0;
    virtual void SetZeroPad(bool Value) = 0;
    virtual TMoxSeparatorStyle GetThousandSeparators() const = 0;
    virtual void SetThousandSeparators(TMoxSeparatorStyle Value) = 0;
    virtual bool GetShowThousandSeparators() const = 0;
    virtual void SetShowThousandSeparators(bool Value) = 0;
    virtual vcl::Byte GetDecimalPlaces() const = 0;
    virtual void SetDecimalPlaces(vcl::Byte Value) = 0;
    virtual bool GetFullAccuracy() const = 0;
    virtual void SetFullAccuracy(bool Value) = 0;
    // The text as the edit's value sees it, and the clearing helpers.
    virtual vcl::String GetAsString() const = 0;
    virtual void SetAsString(const vcl::String& Value) = 0;
    virtual bool IsClear() const = 0;
    virtual void SelectNone() = 0;
    // The binding of a data-aware edit.
    virtual vcl::TDataSource* GetDataSource() const = 0;
    virtual void SetDataSource(vcl::TDataSource* Value) = 0;
    virtual vcl::String GetDataField() const = 0;
    virtual void SetDataField(const vcl::String& Value) = 0;
    virtual vcl::TField* GetField() const = 0;
    // Puts the dataset of the edit's data source into edit mode; nothing
    // for a plain edit, or without a data source or dataset.
    virtual void EditDataSet() = 0;
    virtual bool UseRightToLeftAlignment() const = 0;
    // The tidying of a text edit.
    virtual bool GetTrimTrailing() const = 0;
    virtual void SetTrimTrailing(bool Value) = 0;
    virtual bool GetTrimLeading() const = 0;
    virtual void SetTrimLeading(bool Value) = 0;
    virtual bool GetProperAdjust() const = 0;
    virtual void SetProperAdjust(bool Value) = 0;
    virtual vcl::String LowerText() const = 0;
    virtual vcl::String UpperText() const = 0;
    virtual vcl::String ProperText() const = 0;
    virtual vcl::String TrimmedText() const = 0;
};

template <class E>
class TMoxInnerEditOf final : public TMoxInnerEdit {
public:
    explicit TMoxInnerEditOf(E& Edit) : FEdit(Edit) {}

    vcl::TCustomEdit& Control() const override { return FEdit; }

    void SetFlat(bool Value) override { FEdit.SetFlat(Value); }
    bool GetLineEdit() const override { return FEdit.GetLineEdit(); }
    void SetLineEdit(bool Value) override { FEdit.SetLineEdit(Value); }
    vcl::Integer GetFlatBorder() const override { return FEdit.GetFlatBorder(); }
    void SetFlatBorder(vcl::Integer Value) override { FEdit.SetFlatBorder(Value); }
    void SetAlignment(vcl::TAlignment Value) override { FEdit.SetAlignment(Value); }
    bool GetColor_Defaults() const override { return FEdit.GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) override { FEdit.SetColor_Defaults(Value); }
    bool IsColorStored() const override { return FEdit.IsColorStored(); }
    vcl::TColor GetColorFocus() const override { return FEdit.GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) override { FEdit.SetColorFocus(Value); }
    vcl::TColor GetColorRO() const override { return FEdit.GetColorRO(); }
    void SetColorRO(vcl::TColor Value) override { FEdit.SetColorRO(Value); }
    vcl::TColor GetColorRW() const override { return FEdit.GetColorRW(); }
    void SetColorRW(vcl::TColor Value) override { FEdit.SetColorRW(Value); }
    vcl::TColor GetColorBorderFocus() const override { return FEdit.GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) override { FEdit.SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const override { return FEdit.GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) override { FEdit.SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const override { return FEdit.GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) override { FEdit.SetColorDisabled(Value); }

    bool HasSignColors() const override { return requires(E& e) { e.GetColorFontNeg(); }; }
    vcl::TColor GetColorFontNeg() const override
    {
        if constexpr (requires(E& e) { e.GetColorFontNeg(); })
            return FEdit.GetColorFontNeg();
        return vcl::clWindowText;
    }
    void SetColorFontNeg(vcl::TColor Value) override
    {
        if constexpr (requires(E& e) { e.SetColorFontNeg(Value); })
            FEdit.SetColorFontNeg(Value);
    }
    vcl::TColor GetColorFontPos() const override
    {
        if constexpr (requires(E& e) { e.GetColorFontPos(); })
            return FEdit.GetColorFontPos();
        return vcl::clWindowText;
    }
    void SetColorFontPos(vcl::TColor Value) override
    {
        if constexpr (requires(E& e) { e.SetColorFontPos(Value); })
            FEdit.SetColorFontPos(Value);
    }

    void SetAllowKbdNull(bool Value) override { FEdit.SetAllowKbdNull(Value); }
    void SetBlankWhenNull(bool Value) override { FEdit.SetBlankWhenNull(Value); }
    void SetBlankWhenZero(bool Value) override
    {
        if constexpr (requires(E& e) { e.SetBlankWhenZero(Value); })
            FEdit.SetBlankWhenZero(Value);
    }
    void SetNullStr(const vcl::String& Value) override { FEdit.SetNullStr(Value); }
    void SetReadOnly(bool Value) override { FEdit.SetReadOnly(Value); }
    bool GetIsNull() const override { return FEdit.GetIsNull(); }
    void SetNull(bool Value) override { FEdit.SetNull(Value); }
    void SetOnNull(const vcl::TNotifyEvent& Value) override { FEdit.SetOnNull(Value); }

    bool GetZeroPad() const override
    {
        if constexpr (requires(E& e) { e.GetZeroPad(); })
            return FEdit.GetZeroPad();
        return false;
    }
    void SetZeroPad(bool Value) override
    {
        if constexpr (requires(E& e) { e.SetZeroPad(Value); })
            FEdit.SetZeroPad(Value);
    }
    TMoxSeparatorStyle GetThousandSeparators() const override
    {
        if constexpr (requires(E& e) { e.GetThousandSeparators(); })
            return FEdit.GetThousandSeparators();
        return sepNone;
    }
    void SetThousandSeparators(TMoxSeparatorStyle Value) override
    {
        if constexpr (requires(E& e) { e.SetThousandSeparators(Value); })
            FEdit.SetThousandSeparators(Value);
    }
    bool GetShowThousandSeparators() const override
    {
        if constexpr (requires(E& e) { e.GetShowThousandSeparators(); })
            return FEdit.GetShowThousandSeparators();
        return false;
    }
    void SetShowThousandSeparators(bool Value) override
    {
        if constexpr (requires(E& e) { e.SetShowThousandSeparators(Value); })
            FEdit.SetShowThousandSeparators(Value);
    }
    vcl::Byte GetDecimalPlaces() const override
    {
        if constexpr (requires(E& e) { e.GetDecimalPlaces(); })
            return FEdit.GetDecimalPlaces();
        return 0;
    }
    void SetDecimalPlaces(vcl::Byte Value) override
    {
        if constexpr (requires(E& e) { e.SetDecimalPlaces(Value); })
            FEdit.SetDecimalPlaces(Value);
    }
    bool GetFullAccuracy() const override
    {
        if constexpr (requires(E& e) { e.GetFullAccuracy(); })
            return FEdit.GetFullAccuracy();
        return false;
    }
    void SetFullAccuracy(bool Value) override
    {
        if constexpr (requires(E& e) { e.SetFullAccuracy(Value); })
            FEdit.SetFullAccuracy(Value);
    }

    vcl::String GetAsString() const override { return FEdit.GetAsString(); }
    void SetAsString(const vcl::String& Value) override { FEdit.SetAsString(Value); }
    bool IsClear() const override { return FEdit.IsClear(); }
    void SelectNone() override { FEdit.SelectNone(); }

    vcl::TDataSource* GetDataSource() const override
    {
        if constexpr (requires(E& e) { e.GetDataSource(); })
            return FEdit.GetDataSource();
        return nullptr;
    }
    void SetDataSource(vcl::TDataSource* Value) override
    {
        if constexpr (requires(E& e) { e.SetDataSource(Value); })
            FEdit.SetDataSource(Value);
    }
    vcl::String GetDataField() const override
    {
        if constexpr (requires(E& e) { e.GetDataField(); })
            return FEdit.GetDataField();
        return {};
    }
    void SetDataField(const vcl::String& Value) override
    {
        if constexpr (requires(E& e) { e.SetDataField(Value); })
            FEdit.SetDataField(Value);
    }
    vcl::TField* GetField() const override
    {
        if constexpr (requires(E& e) { e.GetField(); })
            return FEdit.GetField();
        return nullptr;
    }
    bool UseRightToLeftAlignment() const override
    {
        // A data-aware edit asks its field; a plain edit reads right to left
        // exactly when the locale does.
        if constexpr (requires(const E& e) { e.UseRightToLeftAlignment(); })
            return FEdit.UseRightToLeftAlignment();
        return vcl::SysLocale.MiddleEast;
    }
    void EditDataSet() override
    {
        if constexpr (requires(E& e) { e.GetDataSource()->GetDataSet()->Edit(); })
            if (auto* source = FEdit.GetDataSource())
                if (auto* dataSet = source->GetDataSet())
                    dataSet->Edit();
    }

    bool GetTrimTrailing() const override
    {
        if constexpr (requires(E& e) { e.GetTrimTrailing(); })
            return FEdit.GetTrimTrailing();
        return false;
    }
    void SetTrimTrailing(bool Value) override
    {
        if constexpr (requires(E& e) { e.SetTrimTrailing(Value); })
            FEdit.SetTrimTrailing(Value);
    }
    bool GetTrimLeading() const override
    {
        if constexpr (requires(E& e) { e.GetTrimLeading(); })
            return FEdit.GetTrimLeading();
        return false;
    }
    void SetTrimLeading(bool Value) override
    {
        if constexpr (requires(E& e) { e.SetTrimLeading(Value); })
            FEdit.SetTrimLeading(Value);
    }
    bool GetProperAdjust() const override
    {
        if constexpr (requires(E& e) { e.GetProperAdjust(); })
            return FEdit.GetProperAdjust();
        return false;
    }
    void SetProperAdjust(bool Value) override
    {
        if constexpr (requires(E& e) { e.SetProperAdjust(Value); })
            FEdit.SetProperAdjust(Value);
    }
    vcl::String LowerText() const override
    {
        if constexpr (requires(const E& e) { e.LowerText(); })
            return FEdit.LowerText();
        return FEdit.GetText();
    }
    vcl::String UpperText() const override
    {
        if constexpr (requires(const E& e) { e.UpperText(); })
            return FEdit.UpperText();
        return FEdit.GetText();
    }
    vcl::String ProperText() const override
    {
        if constexpr (requires(const E& e) { e.ProperText(); })
            return FEdit.ProperText();
        return FEdit.GetText();
    }
    vcl::String TrimmedText() const override
    {
        if constexpr (requires(const E& e) { e.TrimmedText(); })
            return FEdit.TrimmedText();
        return FEdit.GetText();
    }

private:
    E& FEdit;
};

// ---------------------------------------------------------------- TMoxCompositeEdit

// The composite contract. The composite keeps its own copy of each simple
// setting it passes on (alignment, null display, read-only, tab stop, the
// flat look, the null flag) and passes a write on only when it changes the
// copy; the colours, borders, selection and text are the edit's. OnChange
// and OnNull fire with the composite as sender when the edit's fire; the
// composite's OnKeyDown and OnKeyPress see the keys typed into the edit
// (EditKeyDown, EditKeyPress), OnKeyUp is the edit's own. A click or mouse
// handler written to the composite goes to the edit and the panel, a mouse
// move handler also to the buttons. Enabled is the parts': the buttons'
// and the edit's.
//
// A descendant's constructor makes the parts (MakeEdit, then MakeButton for
// each button), then FinishAutoInitialize; the panel frees them, events
// first, before it goes.
class TMoxCompositeEdit : public TMoxCustomBtnPanel {
public:
    using inherited = TMoxCustomBtnPanel;

    static constexpr bool DefaultAutoSize = true;
    static constexpr vcl::Integer DefaultHeight = 21;
    static constexpr bool DefaultReadOnly = false;
    static constexpr bool DefaultTabStop = true;
    static constexpr bool DefaultFlatEdit = false;
    static constexpr bool DefaultAllowKbdNull = true;
    static constexpr bool DefaultBlankWhenZero = false;
    static constexpr bool DefaultBlankWhenNull = false;
    static constexpr bool DefaultEditorEnabled = true;
    static constexpr bool DefaultZeroPad = false;

    // The own copies, passed on when they change.
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value);
    bool GetTabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    vcl::TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(vcl::TAlignment Value);
    bool GetAllowKbdNull() const { return FAllowKbdNull; }
    void SetAllowKbdNull(bool Value);
    bool GetBlankWhenZero() const { return FBlankWhenZero; }
    void SetBlankWhenZero(bool Value);
    bool GetBlankWhenNull() const { return FBlankWhenNull; }
    void SetBlankWhenNull(bool Value);
    bool GetFlatEdit() const { return FFlatEdit; }
    void SetFlatEdit(bool Value);
    const vcl::String& GetNullStr() const { return FNullStr; }
    void SetNullStr(const vcl::String& Value);
    // Stored only when it differs from MoxNullStr and BlankWhenNull is off.
    bool IsNullStrStored() const { return !FBlankWhenNull && FNullStr != MoxNullStr; }
    bool GetIsNull() const { return FIsNull; }
    void SetNull(bool Value);
    // False: typed characters (code 32 and above) are refused; control
    // keys still reach the edit.
    bool GetEditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }

    // The edit's look and colours. LineEdit True also sets the own copy of
    // FlatEdit, without passing it on (a line edit is flat already).
    bool GetLineEdit() const override { return FInner->GetLineEdit(); }
    void SetLineEdit(bool Value) override;
    vcl::Integer GetFlatBorder() const override { return FInner->GetFlatBorder(); }
    void SetFlatBorder(vcl::Integer Value) override { FInner->SetFlatBorder(Value); }
    bool GetColor_Defaults() const override { return FInner->GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) override { FInner->SetColor_Defaults(Value); }
    vcl::TColor GetColorFocus() const override { return FInner->GetColorFocus(); }
    void SetColorFocus(vcl::TColor Value) override { FInner->SetColorFocus(Value); }
    vcl::TColor GetColorRO() const override { return FInner->GetColorRO(); }
    void SetColorRO(vcl::TColor Value) override { FInner->SetColorRO(Value); }
    vcl::TColor GetColorRW() const override { return FInner->GetColorRW(); }
    void SetColorRW(vcl::TColor Value) override { FInner->SetColorRW(Value); }
    vcl::TColor GetColorBorderFocus() const override { return FInner->GetColorBorderFocus(); }
    void SetColorBorderFocus(vcl::TColor Value) override { FInner->SetColorBorderFocus(Value); }
    vcl::TColor GetColorBorderUnfocus() const override { return FInner->GetColorBorderUnfocus(); }
    void SetColorBorderUnfocus(vcl::TColor Value) override { FInner->SetColorBorderUnfocus(Value); }
    vcl::TColor GetColorDisabled() const override { return FInner->GetColorDisabled(); }
    void SetColorDisabled(vcl::TColor Value) override { FInner->SetColorDisabled(Value); }
    // The edit's sign colours where it has them, else the panel's own.
    vcl::TColor GetColorFontNeg() const override;
    void SetColorFontNeg(vcl::TColor Value) override;
    vcl::TColor GetColorFontPos() const override;
    void SetColorFontPos(vcl::TColor Value) override;
    // Stored once the edit's colours stopped following the suite settings.
    bool IsColorStored() const { return FInner->IsColorStored(); }
    vcl::Integer GetMaxLength() const { return Edit().GetMaxLength(); }
    void SetMaxLength(vcl::Integer Value) { Edit().SetMaxLength(Value); }

    // The number formats of a number edit.
    bool GetZeroPad() const { return FInner->GetZeroPad(); }
    void SetZeroPad(bool Value) { FInner->SetZeroPad(Value); }
    TMoxSeparatorStyle GetThousandSeparators() const { return FInner->GetThousandSeparators(); }
    void SetThousandSeparators(TMoxSeparatorStyle Value) { FInner->SetThousandSeparators(Value); }
    bool GetShowThousandSeparators() const { return FInner->GetShowThousandSeparators(); }
    void SetShowThousandSeparators(bool Value) { FInner->SetShowThousandSeparators(Value); }

    // The composite's Text is the edit's value as text (its AsString).
    vcl::String GetText() const override { return FInner->GetAsString(); }
    void SetText(const vcl::String& Value) override { FInner->SetAsString(Value); }
    bool IsClear() const { return FInner->IsClear(); }
    void SelectNone() { FInner->SelectNone(); }

    // The height follows the edit's while AutoSize is on.
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    vcl::Integer GetHeight() const { return vcl::TControl::GetHeight(); }
    void SetHeight(vcl::Integer Value);
    bool GetEnabled() const override;
    void SetEnabled(bool Value) override;

    // The composite's own events.
    const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }
    const vcl::TNotifyEvent& GetOnNull() const { return FOnNull; }
    void SetOnNull(const vcl::TNotifyEvent& Value) { FOnNull = Value; }
    // The mouse events are the edit's as well as the panel's.
    const vcl::TNotifyEvent& GetOnClick() const { return Edit().GetOnClick(); }
    void SetOnClick(const vcl::TNotifyEvent& Value);
    const vcl::TNotifyEvent& GetOnDblClick() const { return Edit().GetOnDblClick(); }
    void SetOnDblClick(const vcl::TNotifyEvent& Value);
    const vcl::TMouseEvent& GetOnMouseDown() const { return Edit().GetOnMouseDown(); }
    void SetOnMouseDown(const vcl::TMouseEvent& Value);
    const vcl::TMouseEvent& GetOnMouseUp() const { return Edit().GetOnMouseUp(); }
    void SetOnMouseUp(const vcl::TMouseEvent& Value);
    const vcl::TMouseMoveEvent& GetOnMouseMove() const { return Edit().GetOnMouseMove(); }
    void SetOnMouseMove(const vcl::TMouseMoveEvent& Value);
    const vcl::TKeyEvent& GetOnKeyUp() const { return Edit().GetOnKeyUp(); }
    void SetOnKeyUp(const vcl::TKeyEvent& Value) { Edit().SetOnKeyUp(Value); }

    // The edit answers actions and the reading order.
    bool ExecuteAction(vcl::TBasicAction* Action) override { return Edit().ExecuteAction(Action); }
    bool UpdateAction(vcl::TBasicAction* Action) override { return Edit().UpdateAction(Action); }
    bool UseRightToLeftAlignment() const { return FInner->UseRightToLeftAlignment(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCompositeEdit>&) {}

    // The parts' handlers, in slot order: the edit's change, keys, enter
    // and exit.
protected:
    // Fires OnChange with the composite as sender.
    virtual void DoChange(vcl::TObject* Sender);
    // Read-only: nothing, not even OnKeyDown. Otherwise OnKeyDown with the
    // edit as sender; descendants then act on the key as it leaves it.
    virtual void EditKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    // OnKeyPress first; then, with EditorEnabled off, typed characters are
    // refused.
    virtual void EditKeyPress(vcl::TObject* Sender, char& Key);
    virtual void EditEnter(vcl::TObject*) {}
    virtual void EditExit(vcl::TObject*) {}

    // Only a composite that makes its parts can be made.
    explicit TMoxCompositeEdit(vcl::TComponent* AOwner);
    ~TMoxCompositeEdit() override = default;

    // Makes the edit, owned and parented by the composite, at the left
    // with the given width and the stored height, with tab order 0 and the
    // composite's handlers on its events.
    template <class E>
    E* MakeEdit(vcl::Integer Width);
    // Makes a button (owned and parented by the composite) with the
    // composite's handler OnClick.
    template <class B, class C>
    B* MakeButton(void (C::*OnClick)(vcl::TObject*));

    TMoxInnerEdit& Inner() const { return *FInner; }
    vcl::TCustomEdit& Edit() const { return FInner->Control(); }
    // The buttons' Enabled while the composite's is Value: a read-only
    // button edit keeps its button off.
    virtual bool ButtonsEnabled(bool Value) const { return Value; }
    // After the read-only flag changed and went to the edit.
    virtual void ReadOnlyChanged() {}

    // The binding of a data-aware edit, for the data-aware composites to
    // publish.
    vcl::TDataSource* GetDataSource() const { return FInner->GetDataSource(); }
    void SetDataSource(vcl::TDataSource* Value) { FInner->SetDataSource(Value); }
    vcl::String GetDataField() const { return FInner->GetDataField(); }
    void SetDataField(const vcl::String& Value) { FInner->SetDataField(Value); }
    vcl::TField* GetField() const { return FInner->GetField(); }

    void AutoDestroy() override;
    void Loaded() override;

    // The stored height, as the layout of a descendant reads it.
    vcl::Integer StoredHeight() const { return FHeight; }
    void StoreHeight(vcl::Integer Value) { FHeight = Value; }

private:
    void BindEdit(std::unique_ptr<TMoxInnerEdit> Inner);
    void EditChange(vcl::TObject*) { DoChange(this); }
    void EditNull(vcl::TObject*);
    void EditEntered(vcl::TObject* Sender) { EditEnter(Sender); }
    void EditExited(vcl::TObject* Sender) { EditExit(Sender); }
    void KeyDownOfEdit(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift) { EditKeyDown(Sender, Key, Shift); }
    void KeyPressOfEdit(vcl::TObject* Sender, char& Key) { EditKeyPress(Sender, Key); }

    std::unique_ptr<TMoxInnerEdit> FInner;
    bool FReadOnly = DefaultReadOnly;
    bool FTabStop = DefaultTabStop;
    vcl::TAlignment FAlignment = vcl::taRightJustify;
    bool FAllowKbdNull = DefaultAllowKbdNull;
    bool FBlankWhenZero = DefaultBlankWhenZero;
    bool FBlankWhenNull = DefaultBlankWhenNull;
    bool FFlatEdit = DefaultFlatEdit;
    vcl::String FNullStr;
    bool FIsNull = false;
    bool FEditorEnabled = DefaultEditorEnabled;
    bool FAutoSize = DefaultAutoSize;
    vcl::Integer FHeight = DefaultHeight;
    vcl::TNotifyEvent FOnChange;
    vcl::TNotifyEvent FOnNull;
};

template <class E>
E* TMoxCompositeEdit::MakeEdit(vcl::Integer Width)
{
    auto* edit = new E(this);
    edit->SetParent(this);
    edit->SetBounds(0, 0, Width, FHeight);
    edit->SetTabOrder(0);
    BindEdit(std::make_unique<TMoxInnerEditOf<E>>(*edit));
    return edit;
}

template <class B, class C>
B* TMoxCompositeEdit::MakeButton(void (C::*OnClick)(vcl::TObject*))
{
    auto* button = new B(this);
    button->SetParent(this);
    button->SetOnClick(vcl::TNotifyEvent(static_cast<C*>(this), OnClick));
    AdoptButton(button);
    return button;
}

}  // namespace moxlyr

namespace moxlyr {

// The edit's six colours, stored once they stopped following the suite
// settings (Color_Defaults is public, not published).
template <class T>
void PublishCompositeColors(vcl::TypInfo::ClassBuilder<T>& c)
{
    c.Property("ColorBorderFocus", &T::GetColorBorderFocus, &T::SetColorBorderFocus,
               TMoxColorSet::DefaultColorBorderFocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorBorderUnfocus", &T::GetColorBorderUnfocus, &T::SetColorBorderUnfocus,
               TMoxColorSet::DefaultColorBorderUnfocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorDisabled", &T::GetColorDisabled, &T::SetColorDisabled, TMoxColorSet::DefaultColorDisabled)
        .Stored(&T::IsColorStored);
    c.Property("ColorFocus", &T::GetColorFocus, &T::SetColorFocus, TMoxColorSet::DefaultColorFocus)
        .Stored(&T::IsColorStored);
    c.Property("ColorRO", &T::GetColorRO, &T::SetColorRO, TMoxColorSet::DefaultColorRO).Stored(&T::IsColorStored);
    c.Property("ColorRW", &T::GetColorRW, &T::SetColorRW, TMoxColorSet::DefaultColorRW).Stored(&T::IsColorStored);
}

// What every composite republishes of its panel, with the mouse and key
// events that reach its edit, after its own properties.
template <class T>
void PublishCompositePanel(vcl::TypInfo::ClassBuilder<T>& c)
{
    using namespace vcl;
    c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    c.Property("BiDiMode", &T::GetBiDiMode, &T::SetBiDiMode, bdLeftToRight).Stored(&T::IsBiDiModeStored);
    c.Property("Color", &T::GetColor, &T::SetColor, clBtnFace).Stored(&TControl::IsColorStored);
    c.Property("Constraints", &T::GetConstraints, &T::SetConstraints);
    c.Property("DragCursor", &T::GetDragCursor, &T::SetDragCursor, crDrag).TypeName(CursorType);
    c.Property("DragKind", &T::GetDragKind, &T::SetDragKind, dkDrag);
    c.Property("DragMode", &T::GetDragMode, &T::SetDragMode, dmManual);
    c.Property("Enabled", &T::GetEnabled, &T::SetEnabled, true);
    c.Property("Font", &T::GetFont, &T::SetFont).Stored(&TControl::IsFontStored);
    c.Property("FullRepaint", &T::GetFullRepaint, &T::SetFullRepaint, TCustomPanel::DefaultFullRepaint);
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
    c.Property("OnKeyDown", &T::GetOnKeyDown, &T::SetOnKeyDown);
    c.Property("OnKeyPress", &T::GetOnKeyPress, &T::SetOnKeyPress);
    c.Property("OnKeyUp", &T::GetOnKeyUp, &T::SetOnKeyUp);
    c.Property("OnClick", &T::GetOnClick, &T::SetOnClick);
    c.Property("OnDblClick", &T::GetOnDblClick, &T::SetOnDblClick);
    c.Property("OnMouseDown", &T::GetOnMouseDown, &T::SetOnMouseDown);
    c.Property("OnMouseMove", &T::GetOnMouseMove, &T::SetOnMouseMove);
    c.Property("OnMouseUp", &T::GetOnMouseUp, &T::SetOnMouseUp);
    c.Version(MoxVersion);
}

}  // namespace moxlyr
