// The suite's panels: TMoxCustomPanel, the base of its panel-shaped
// controls, and TMoxCustomBtnPanel, the composite that hosts one edit and
// its buttons (the spin, calculator, calendar and button edits).
#pragma once

#include "sibling/MoxColors.h"
#include "sibling/MoxTypes.h"
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/StdCtrls.h"

#include <vector>

namespace moxlyr {

// A panel of the suite. It declares the colour-default switch, which panels
// that hold edits pass on to them.
class TMoxCustomPanel : public vcl::TCustomPanel {
public:
    using inherited = vcl::TCustomPanel;

    static constexpr bool DefaultColor_Defaults = true;

    explicit TMoxCustomPanel(vcl::TComponent* AOwner);

    virtual bool GetColor_Defaults() const { return FColor_Defaults; }
    virtual void SetColor_Defaults(bool Value) { FColor_Defaults = Value; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomPanel>& c);

protected:
    ~TMoxCustomPanel() override = default;

private:
    bool FColor_Defaults = DefaultColor_Defaults;
};

// A panel hosting one edit and its buttons: the edit fills the left, the
// buttons stand at the right at full height, and the focus passes on to the
// edit. The composites' common properties and editing methods are virtual:
// here they act on the edit as a plain edit (or, for the colours and
// borders, on a colour set and border settings of the panel's own, which
// start from the suite settings); a composite overrides them to reach its
// typed edit. The parts are made by the composite's
// AutoInitialize and handed over with AdoptEdit and AdoptButton, and freed
// by AutoDestroy.
class TMoxCustomBtnPanel : public TMoxCustomPanel {
public:
    using inherited = TMoxCustomPanel;

    static constexpr vcl::TColor DefaultColorFontNeg = vcl::clWindowText;
    static constexpr vcl::TColor DefaultColorFontPos = vcl::clWindowText;

    explicit TMoxCustomBtnPanel(vcl::TComponent* AOwner);

    // The edit's selection, text and modify flag.
    virtual vcl::Integer GetSelLength();
    virtual void SetSelLength(vcl::Integer Value);
    virtual vcl::Integer GetSelStart();
    virtual void SetSelStart(vcl::Integer Value);
    virtual vcl::String GetSelText();
    virtual void SetSelText(const vcl::String& Value);
    virtual bool GetModified();
    virtual void SetModified(bool Value);
    // The composite's Text is its edit's, not the panel's caption.
    virtual vcl::String GetText() const;
    virtual void SetText(const vcl::String& Value);

    virtual bool GetLineEdit() const { return FBorder.GetLineEdit(); }
    virtual void SetLineEdit(bool Value) { FBorder.SetLineEdit(Value); }
    virtual vcl::Integer GetFlatBorder() const { return FBorder.GetFlatBorder(); }
    virtual void SetFlatBorder(vcl::Integer Value) { FBorder.SetFlatBorder(Value); }
    bool GetColor_Defaults() const override { return FColors.GetColor_Defaults(); }
    void SetColor_Defaults(bool Value) override { FColors.SetColor_Defaults(Value); }
    virtual vcl::TColor GetColorFocus() const { return FColors.GetColorFocus(); }
    virtual void SetColorFocus(vcl::TColor Value) { FColors.SetColorFocus(Value); }
    virtual vcl::TColor GetColorRO() const { return FColors.GetColorRO(); }
    virtual void SetColorRO(vcl::TColor Value) { FColors.SetColorRO(Value); }
    virtual vcl::TColor GetColorRW() const { return FColors.GetColorRW(); }
    virtual void SetColorRW(vcl::TColor Value) { FColors.SetColorRW(Value); }
    virtual vcl::TColor GetColorBorderFocus() const { return FColors.GetColorBorderFocus(); }
    virtual void SetColorBorderFocus(vcl::TColor Value) { FColors.SetColorBorderFocus(Value); }
    virtual vcl::TColor GetColorBorderUnfocus() const { return FColors.GetColorBorderUnfocus(); }
    virtual void SetColorBorderUnfocus(vcl::TColor Value) { FColors.SetColorBorderUnfocus(Value); }
    virtual vcl::TColor GetColorDisabled() const { return FColors.GetColorDisabled(); }
    virtual void SetColorDisabled(vcl::TColor Value) { FColors.SetColorDisabled(Value); }
    // Kept here for composites whose edit has no sign colours.
    virtual vcl::TColor GetColorFontNeg() const { return FColorFontNeg; }
    virtual void SetColorFontNeg(vcl::TColor Value) { FColorFontNeg = Value; }
    virtual vcl::TColor GetColorFontPos() const { return FColorFontPos; }
    virtual void SetColorFontPos(vcl::TColor Value) { FColorFontPos = Value; }

    virtual void Clear();
    virtual void ClearSelection();
    virtual void CopyToClipboard();
    virtual void CutToClipboard();
    virtual void PasteFromClipboard();
    virtual void Undo();
    virtual void ClearUndo();
    virtual vcl::Integer GetSelTextBuf(char* Buffer, vcl::Integer BufSize);
    virtual void SelectAll();
    virtual void SetSelTextBuf(const char* Buffer);

    // Runs when the panel's font changes: an auto-sized edit has taken its
    // new height, and the panel takes it as its client height.
    virtual void DoFontChange();
    // Loads the button glyph again; a linked pop-up component calls it when
    // its own glyph changes. Composites without a glyph ignore it.
    virtual void RedrawGlyph() {}

    vcl::TCustomEdit* GetInnerEdit() const { return FEdit; }
    // The parts come from AutoInitialize, not from the form file.
    void GetChildren(const std::function<void(vcl::TComponent*)>& Proc, vcl::TComponent* Root) override;
    vcl::Integer GetButtonCount() const { return vcl::Integer(FButtons.size()); }
    vcl::TControl* GetButtons(vcl::Integer Index) const;

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomBtnPanel>& c);

protected:
    ~TMoxCustomBtnPanel() override = default;

    // Hand over the parts AutoInitialize made (owner and parent this panel).
    void AdoptEdit(vcl::TCustomEdit* Edit);
    void AdoptButton(vcl::TControl* Button);
    // The end of every AutoInitialize: a blank caption, no outer bevel, and
    // no tab stop of the panel's own (the edit has the keyboard).
    void FinishAutoInitialize();
    // Clears the events bound on the parts (the edit's change, key, enter
    // and exit events, the buttons' clicks), then frees the edit and the
    // buttons in creation order. It runs first thing when the panel is
    // freed, while all of it still exists and is marked as being destroyed;
    // a composite that registered elsewhere detaches and then calls it.
    virtual void AutoDestroy();

    void BeforeDestruction() override;
    void Notification(vcl::TComponent* AComponent, vcl::TOperation Operation) override;
    // The focus goes on to the edit, then OnEnter fires.
    void DoEnter() override;
    // Lays the parts out when the size changes.
    void Resize() override;
    void CMFontChanged(vcl::TMessage& Message) override;

private:
    vcl::TCustomEdit* FEdit = nullptr;
    std::vector<vcl::TControl*> FButtons;
    // Nothing of the panel itself shows these: no hooks.
    TMoxColorSet FColors{{}};
    TMoxFlatBorder FBorder;
    vcl::TColor FColorFontNeg = DefaultColorFontNeg;
    vcl::TColor FColorFontPos = DefaultColorFontPos;
};

}  // namespace moxlyr
