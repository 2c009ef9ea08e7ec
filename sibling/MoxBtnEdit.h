// The button edit: a text edit with a button at its right that has no
// action of its own. Pressing it, or Alt+Down in the edit, fires
// OnBtnClick, for the application to open a picker or a dialog, and gives
// the edit the focus back. TMoxCustomBtnEdit is the behaviour, over the
// plain text edit here (TMoxBtnEdit) and the data-aware one in
// MoxLyrDbBtnEdit.
#pragma once

#include "sibling/MoxComposite.h"
#include "sibling/MoxEditCore.h"

namespace moxlyr {

class TMoxCustomBtnEdit : public TMoxCompositeEdit {
public:
    using inherited = TMoxCompositeEdit;

    static constexpr vcl::Integer DefaultWidth = 92;
    static constexpr vcl::Integer EditWidth = 71;
    static constexpr vcl::Integer ButtonWidth = 21;
    static constexpr bool DefaultFlatBtn = true;
    static constexpr vcl::TAlignment DefaultAlignment = vcl::taLeftJustify;

    // The text edit's tidying.
    bool GetTrimTrailing() const { return Inner().GetTrimTrailing(); }
    void SetTrimTrailing(bool Value) { Inner().SetTrimTrailing(Value); }
    bool GetTrimLeading() const { return Inner().GetTrimLeading(); }
    void SetTrimLeading(bool Value) { Inner().SetTrimLeading(Value); }
    bool GetProperAdjust() const { return Inner().GetProperAdjust(); }
    void SetProperAdjust(bool Value) { Inner().SetProperAdjust(Value); }
    // The button's look; the glyph is the application's.
    bool GetFlatBtn() const { return FButton->GetFlat(); }
    void SetFlatBtn(bool Value) { FButton->SetFlat(Value); }
    vcl::TBitmap* GetGlyph() const { return FButton->GetGlyph(); }
    void SetGlyph(vcl::TBitmap* Value) { FButton->SetGlyph(Value); }
    vcl::TNumGlyphs GetNumGlyphs() const { return FButton->GetNumGlyphs(); }
    void SetNumGlyphs(vcl::TNumGlyphs Value) { FButton->SetNumGlyphs(Value); }
    const vcl::TNotifyEvent& GetOnBtnClick() const { return FOnBtnClick; }
    void SetOnBtnClick(const vcl::TNotifyEvent& Value) { FOnBtnClick = Value; }

    // Public.
    vcl::TSpeedButton* GetButton() const { return FButton; }
    vcl::String LowerText() const { return Inner().LowerText(); }
    vcl::String UpperText() const { return Inner().UpperText(); }
    vcl::String ProperText() const { return Inner().ProperText(); }
    vcl::String TrimmedText() const { return Inner().TrimmedText(); }
    // The button's click (Sender the button, or the edit for Alt+Down):
    // nothing while read-only; else OnBtnClick, then the focus to the edit.
    void BtnClick(vcl::TObject* Sender);
    // The edit speaks for the parts.
    bool GetEnabled() const override { return Edit().GetEnabled(); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomBtnEdit>&) {}

protected:
    explicit TMoxCustomBtnEdit(vcl::TComponent* AOwner) : TMoxCompositeEdit(AOwner) {}
    ~TMoxCustomBtnEdit() override = default;

    // The parts: the text edit E at the left, the button at its right.
    template <class E>
    E* AutoInitialize();

    // Alt+Down clicks the button.
    void EditKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift) override;
    // A read-only button edit keeps its button off.
    bool ButtonsEnabled(bool Value) const override { return Value && !GetReadOnly(); }
    void ReadOnlyChanged() override { FButton->SetEnabled(!GetReadOnly()); }

private:
    void FinishParts();
    void ButtonClick(vcl::TObject* Sender) { BtnClick(Sender); }

    vcl::TSpeedButton* FButton = nullptr;
    vcl::TNotifyEvent FOnBtnClick;
};

template <class E>
E* TMoxCustomBtnEdit::AutoInitialize()
{
    E* edit = MakeEdit<E>(EditWidth);
    FButton = MakeButton<vcl::TSpeedButton>(&TMoxCustomBtnEdit::ButtonClick);
    FinishParts();
    return edit;
}

// The button edit's published properties; a data-aware one publishes its
// binding after AutoSize.
template <class T>
void PublishBtnEdit(vcl::TypInfo::ClassBuilder<T>& c)
{
    using B = TMoxCustomBtnEdit;
    using X = TMoxTextCore;
    c.Property("AutoSize", &T::GetAutoSize, &T::SetAutoSize, B::DefaultAutoSize);
    if constexpr (requires(T& t) { t.GetDataSource(); }) {
        c.Property("DataField", &T::GetDataField, &T::SetDataField);
        c.Property("DataSource", &T::GetDataSource, &T::SetDataSource);
    }
    c.Property("TrimTrailing", &T::GetTrimTrailing, &T::SetTrimTrailing, X::DefaultTrimTrailing);
    c.Property("TrimLeading", &T::GetTrimLeading, &T::SetTrimLeading, X::DefaultTrimLeading);
    c.Property("ProperAdjust", &T::GetProperAdjust, &T::SetProperAdjust, X::DefaultProperAdjust);
    c.Property("FlatEdit", &T::GetFlatEdit, &T::SetFlatEdit, B::DefaultFlatEdit);
    c.Property("Alignment", &T::GetAlignment, &T::SetAlignment, B::DefaultAlignment);
    c.Property("AllowKbdNull", &T::GetAllowKbdNull, &T::SetAllowKbdNull, B::DefaultAllowKbdNull);
    c.Property("BlankWhenNull", &T::GetBlankWhenNull, &T::SetBlankWhenNull, B::DefaultBlankWhenNull);
    PublishCompositeColors(c);
    c.Property("EditorEnabled", &T::GetEditorEnabled, &T::SetEditorEnabled, B::DefaultEditorEnabled);
    c.Property("FlatBtn", &T::GetFlatBtn, &T::SetFlatBtn, B::DefaultFlatBtn);
    c.Property("LineEdit", &T::GetLineEdit, &T::SetLineEdit, TMoxFlatBorder::DefaultLineEdit);
    c.Property("FlatBorder", &T::GetFlatBorder, &T::SetFlatBorder, TMoxFlatBorder::DefaultFlatBorder);
    c.Property("MaxLength", &T::GetMaxLength, &T::SetMaxLength, vcl::TCustomEdit::DefaultMaxLength);
    c.Property("NullStr", &T::GetNullStr, &T::SetNullStr).Stored(&T::IsNullStrStored);
    c.Property("ReadOnly", &T::GetReadOnly, &T::SetReadOnly, B::DefaultReadOnly);
    c.Property("TabStop", &T::GetTabStop, &T::SetTabStop, B::DefaultTabStop);
    c.Property("Glyph", &T::GetGlyph, &T::SetGlyph);
    c.Property("NumGlyphs", &T::GetNumGlyphs, &T::SetNumGlyphs, vcl::TButtonFace::DefaultNumGlyphs)
        .TypeName(vcl::NumGlyphsType);
    c.Property("OnChange", &T::GetOnChange, &T::SetOnChange);
    c.Property("OnBtnClick", &T::GetOnBtnClick, &T::SetOnBtnClick);
    c.Property("OnNull", &T::GetOnNull, &T::SetOnNull);
    c.Property("Height", &T::GetHeight, &T::SetHeight, B::DefaultHeight);
    c.Property("Width", &T::GetWidth, &T::SetWidth, B::DefaultWidth);
    PublishCompositePanel(c);
}

// ---------------------------------------------------------------- TMoxBtnEdit

// The plain button edit: its value is its text.
class TMoxBtnEdit : public TMoxCustomBtnEdit {
public:
    using inherited = TMoxCustomBtnEdit;

    explicit TMoxBtnEdit(vcl::TComponent* AOwner);

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxBtnEdit>& c);

protected:
    ~TMoxBtnEdit() override = default;
};

}  // namespace moxlyr
