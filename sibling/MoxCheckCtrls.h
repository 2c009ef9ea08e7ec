// The suite's choice controls: an owner-drawn check box, a radio button and
// a group box, and the radio and check groups built on them. Each can be
// made read-only (the user cannot change it; a program still can) and the
// groups know a null state (no choice at all).
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"

#include <vector>

namespace moxlyr {

// A check box that draws itself: the box with its check or grey mark, the
// caption beside it (right of the box with taRightJustify), a focus frame
// round the caption. A click or Space toggles it (unless read-only); every
// change of State, by the user or by program, fires OnClick and then
// OnChange. The window answers BM_GETCHECK and BM_SETCHECK as a native
// three-state box does (BM_SETCHECK changes the state silently).
class TMoxCustomCheckBox : public vcl::TCustomControl {
public:
    using inherited = vcl::TCustomControl;

    static constexpr vcl::TLeftRight DefaultAlignment = vcl::taRightJustify;
    static constexpr bool DefaultAllowGrayed = false;
    static constexpr vcl::TCheckBoxState DefaultState = vcl::cbUnchecked;
    static constexpr bool DefaultReadOnly = false;
    static constexpr vcl::Integer DefaultWidth = 97;
    static constexpr vcl::Integer DefaultHeight = 17;
    // The side of the drawn box, in pixels.
    static constexpr vcl::Integer BoxSize = 13;

    explicit TMoxCustomCheckBox(vcl::TComponent* AOwner);

    vcl::TLeftRight GetAlignment() const { return FAlignment; }
    void SetAlignment(vcl::TLeftRight Value);
    bool GetAllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
    bool GetChecked() const { return FState == vcl::cbChecked; }
    void SetChecked(bool Value) { SetState(Value ? vcl::cbChecked : vcl::cbUnchecked); }
    vcl::TCheckBoxState GetState() const { return FState; }
    virtual void SetState(vcl::TCheckBoxState Value);
    virtual bool GetReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool Value) { FReadOnly = Value; }
    const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }

    // Unchecked -> (Grayed when AllowGrayed) -> Checked -> Unchecked.
    virtual void Toggle();
    // Paints the box in the current state now (the caption is left alone).
    void DrawCheckBox();
    // Where the box is drawn, in client coordinates.
    vcl::TRect GetBoxRect();

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomCheckBox>& c);

protected:
    ~TMoxCustomCheckBox() override = default;

    // The key a user typed (after OnKeyPress): Space toggles when the user
    // may. Descendants act on other keys first.
    virtual void KeyProcess(char& Key);
    // Whether the user may toggle the box now: not while it is read-only.
    virtual bool CanToggle() { return !GetReadOnly(); }
    // Whether Toggle passes through the grayed state: AllowGrayed.
    virtual bool GrayedAllowed() const { return FAllowGrayed; }
    // Fires OnChange.
    virtual void Change();

    void WndProc(vcl::TMessage& Message) override;
    void KeyPress(char& Key) override;
    void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X, vcl::Integer Y) override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X, vcl::Integer Y) override;
    void Paint() override;
    void CMEnter(vcl::TMessage& Message) override;
    void CMExit(vcl::TMessage& Message) override;
    void CMTextChanged(vcl::TMessage& Message) override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;
    void CMDialogChar(vcl::TMessage& Message) override;
    void CMCancelMode(vcl::TMessage& Message) override;

    vcl::TCheckBoxState FState = DefaultState;

private:
    // Where the caption goes, measured on the canvas.
    vcl::TRect CaptionRect();
    void UserToggle();

    vcl::TLeftRight FAlignment = DefaultAlignment;
    bool FAllowGrayed = DefaultAllowGrayed;
    bool FReadOnly = DefaultReadOnly;
    bool FPressed = false;  // the left button went down on the box
    vcl::TNotifyEvent FOnChange;
};

// A radio button that can be made read-only: it then refuses clicks and
// keys, and only a program changes it.
class TMoxRadioBtn : public vcl::TRadioButton {
public:
    using inherited = vcl::TRadioButton;

    static constexpr bool DefaultReadOnly = false;

    explicit TMoxRadioBtn(vcl::TComponent* AOwner);

    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxRadioBtn>& c);

protected:
    ~TMoxRadioBtn() override = default;
    void CNCommand(vcl::TMessage& Message) override;

private:
    bool FReadOnly = DefaultReadOnly;
};

// The suite's group box: the platform's, published.
class TMoxGroupBox : public vcl::TGroupBox {
public:
    using inherited = vcl::TGroupBox;
    explicit TMoxGroupBox(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxGroupBox>& c);

protected:
    ~TMoxGroupBox() override = default;
};

// A radio group that can be read-only (its buttons refuse clicks and keys
// and leave the tab order) and null (no choice; choosing a button ends it).
// It publishes the radio group's properties, which its data-aware
// descendant extends.
class TMoxCustomRadioGroup : public vcl::TRadioGroup {
public:
    using inherited = vcl::TRadioGroup;

    static constexpr bool DefaultReadOnly = false;

    explicit TMoxCustomRadioGroup(vcl::TComponent* AOwner);

    virtual bool GetReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool Value);
    void SetItemIndex(vcl::Integer Value) override;
    // What each button stands for where it is not its caption (see
    // GetButtonValue).
    vcl::TStrings* GetValues() const { return FValues; }
    virtual void SetValues(vcl::TStrings* Value) { FValues->Assign(Value); }
    // The value of the choice: the chosen button's value, or a value that no
    // button has (then no button is chosen).
    const vcl::String& GetValue() const { return FValue; }
    // Chooses the first button whose value is exactly Value (none when no
    // button has it), without OnClick, and keeps Value whether or not a
    // button matched; a different value fires OnChange.
    void SetValue(const vcl::String& Value);
    const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }

    // Values[Index] when it exists and is not empty, else Items[Index];
    // empty beyond both lists.
    vcl::String GetButtonValue(vcl::Integer Index) const;
    bool GetIsNull() const { return FIsNull && GetItemIndex() < 0; }
    // True clears the choice and the value; False only ends the null state.
    virtual void SetNull(bool Value);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomRadioGroup>& c);

protected:
    ~TMoxCustomRadioGroup() override;
    bool CanModify() override { return !GetReadOnly(); }
    // A choice (by the user, or a program's ItemIndex) fires OnClick and
    // takes the chosen button's value; a choice made by SetValue does
    // neither.
    void Click() override;
    // Fires OnChange.
    virtual void Change();
    void Loaded() override;
    // SetValue is choosing its button.
    bool IsSettingValue() const { return FSettingValue; }
    // SetValue also when Value is the value already: chooses its button
    // again, after the buttons or their values changed.
    void ChooseValue(const vcl::String& Value);

private:
    // A read-only group is no stop on the way; otherwise its checked button is.
    void UpdateTabStops();

    vcl::TStringList* FValues;
    vcl::String FValue;
    bool FReadOnly = DefaultReadOnly;
    bool FIsNull = false;
    bool FSettingValue = false;
    vcl::TNotifyEvent FOnChange;
};

class TMoxCustomCheckGroup;

// One box of a check group: it asks its group before the user changes it
// and passes its keys to the group.
class TMoxGroupCheckBox : public TMoxCustomCheckBox {
public:
    using inherited = TMoxCustomCheckBox;
    explicit TMoxGroupCheckBox(TMoxCustomCheckGroup* Group);

protected:
    ~TMoxGroupCheckBox() override = default;
    void KeyPress(char& Key) override;
    void KeyDown(vcl::Word& Key, vcl::TShiftState Shift) override;
    bool CanToggle() override;

private:
    TMoxCustomCheckGroup* FGroup;
};

// A group box of check boxes, one per line of Items (boxes for the first
// 32). Its Value holds the checked boxes as bits: bit i is box i; bits
// without a box are kept as they are. Null shows every box grey with Value
// 0; a value, or the user changing a box, ends it. A user's change fires
// OnClick.
class TMoxCustomCheckGroup : public TMoxGroupBox {
public:
    using inherited = TMoxGroupBox;

    static constexpr vcl::Integer DefaultColumns = 1;
    static constexpr vcl::Integer MaxColumns = 16;
    static constexpr vcl::Cardinal DefaultValue = 0;
    static constexpr bool DefaultReadOnly = false;
    // The bits of Value.
    static constexpr vcl::Integer MaxItems = 32;

    explicit TMoxCustomCheckGroup(vcl::TComponent* AOwner);

    vcl::Integer GetColumns() const { return FColumns; }
    void SetColumns(vcl::Integer Value);
    vcl::TStrings* GetItems() const { return FItems; }
    void SetItems(vcl::TStrings* Value) { FItems->Assign(Value); }
    vcl::Cardinal GetValue() const { return FValue; }
    virtual void SetValue(vcl::Cardinal Value);
    virtual bool GetReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool Value) { FReadOnly = Value; }

    bool GetChecked(vcl::Integer Index) const;
    void SetChecked(vcl::Integer Index, bool Value);
    bool GetIsNull() const { return FIsNull; }
    virtual void SetNull(bool Value);
    const vcl::TNotifyEvent& GetOnChange() const { return FOnChange; }
    void SetOnChange(const vcl::TNotifyEvent& Value) { FOnChange = Value; }

    vcl::Integer GetBoxCount() const { return vcl::Integer(FBoxes.size()); }
    TMoxCustomCheckBox* GetBoxes(vcl::Integer Index) const;
    // The boxes come from Items, not from the form file.
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc, vcl::TComponent* Root) override;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomCheckGroup>& c);

protected:
    ~TMoxCustomCheckGroup() override;

    // Whether a user may change the boxes now; a refusal swallows the click
    // or key.
    virtual bool CanModify() { return !GetReadOnly(); }
    // Fires OnChange: Value or the null state changed, by the user or by
    // program.
    virtual void Change();
    void Loaded() override;
    void Resize() override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMFontChanged(vcl::TMessage& Message) override;

private:
    friend class TMoxGroupCheckBox;

    void ItemsChanged(vcl::TObject* Sender);
    void BoxClick(vcl::TObject* Sender);
    void UpdateBoxes();
    // Shows Value (or the null state) in the boxes, without clicks.
    void ShowValue();
    void ArrangeBoxes();

    vcl::TStringList* FItems;
    std::vector<TMoxGroupCheckBox*> FBoxes;
    vcl::Integer FColumns = DefaultColumns;
    vcl::Cardinal FValue = DefaultValue;
    bool FReadOnly = DefaultReadOnly;
    bool FIsNull = false;
    bool FUpdating = false;
    vcl::TNotifyEvent FOnChange;
};

// ---------------------------------------------------------------- the published choice controls

// The suite's check box: State (or Checked) is its value; OnClick and
// OnChange follow every change.
class TMoxCheckBox : public TMoxCustomCheckBox {
public:
    using inherited = TMoxCustomCheckBox;
    explicit TMoxCheckBox(vcl::TComponent* AOwner) : TMoxCustomCheckBox(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCheckBox>&) {}

protected:
    ~TMoxCheckBox() override = default;
};

// The suite's radio group: ItemIndex is the choice, Value what it stands for
// (Values, else the caption).
class TMoxRadioGroup : public TMoxCustomRadioGroup {
public:
    using inherited = TMoxCustomRadioGroup;
    explicit TMoxRadioGroup(vcl::TComponent* AOwner) : TMoxCustomRadioGroup(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxRadioGroup>& c);

protected:
    ~TMoxRadioGroup() override = default;

private:
    // A chosen button's value comes back with ItemIndex; only a value that no
    // button has needs the form file.
    bool IsValueStored() const { return GetItemIndex() < 0; }
};

// The suite's check group: Value is its checked boxes as bits.
class TMoxCheckGroup : public TMoxCustomCheckGroup {
public:
    using inherited = TMoxCustomCheckGroup;
    explicit TMoxCheckGroup(vcl::TComponent* AOwner) : TMoxCustomCheckGroup(AOwner) {}
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCheckGroup>&) {}

protected:
    ~TMoxCheckGroup() override = default;
};

}  // namespace moxlyr
