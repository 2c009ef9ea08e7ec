// The VCL's Buttons unit: the windowless speed button with a glyph, flat
// look, and grouped down states, and the push button with a glyph and a
// standard kind.
#pragma once

#include "vcl/controls/Controls.h"
#include "vcl/controls/StdCtrls.h"

#include <memory>

namespace vcl {

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// The order is the order of the images in a multi-image glyph.
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };
using TNumGlyphs = int32_t;  // 1 to 4
inline constexpr TypInfo::TypeAlias<TNumGlyphs> NumGlyphsType{"TNumGlyphs"};

// A glyph and a caption laid out on a button face, shared by both buttons.
struct TButtonFace {
    static constexpr TButtonLayout DefaultLayout = blGlyphLeft;
    static constexpr int32_t DefaultMargin = -1;
    static constexpr int32_t DefaultSpacing = 4;
    static constexpr TNumGlyphs DefaultNumGlyphs = 1;

    TBitmap* Glyph;  // owned
    TNumGlyphs NumGlyphs = DefaultNumGlyphs;
    TButtonLayout Layout = DefaultLayout;
    int32_t Margin = DefaultMargin;
    int32_t Spacing = DefaultSpacing;

    TButtonFace();
    ~TButtonFace();
    TButtonFace(const TButtonFace&) = delete;
    TButtonFace& operator=(const TButtonFace&) = delete;

    // Takes a copy of the bitmap; a width that is a whole multiple (up to
    // four) of the height sets NumGlyphs, as the VCL does.
    void SetGlyph(TBitmap* Value);
    // Draws the glyph image of the state and the caption inside Client
    // moved by Offset: with Margin -1 the pair is centred, with Spacing -1
    // the space is shared out evenly.
    void Draw(TCanvas* Canvas, const TRect& Client, TPoint Offset, const String& Caption, TButtonState State);
};

// A button without a window, drawn by its parent. With a GroupIndex it
// stays down when clicked and releases the other buttons of its group.
class TSpeedButton : public TGraphicControl {
public:
    using inherited = TGraphicControl;

    static constexpr int32_t DefaultWidth = 23;
    static constexpr int32_t DefaultHeight = 22;

    explicit TSpeedButton(TComponent* AOwner);

    bool GetAllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    bool GetDown() const { return FDown; }
    void SetDown(bool Value);
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool Value);
    TBitmap* GetGlyph() const { return FFace.Glyph; }
    void SetGlyph(TBitmap* Value);
    int32_t GetGroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int32_t Value);
    TButtonLayout GetLayout() const { return FFace.Layout; }
    void SetLayout(TButtonLayout Value);
    int32_t GetMargin() const { return FFace.Margin; }
    void SetMargin(int32_t Value);
    TNumGlyphs GetNumGlyphs() const { return FFace.NumGlyphs; }
    void SetNumGlyphs(TNumGlyphs Value);
    int32_t GetSpacing() const { return FFace.Spacing; }
    void SetSpacing(int32_t Value);
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    void Click() override;

    static void RegisterProperties(TypInfo::ClassBuilder<TSpeedButton>& c);

protected:
    ~TSpeedButton() override = default;

    void WndProc(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    void CMTextChanged(TMessage& Message) override;
    void CMMouseEnter(TMessage& Message) override;
    void CMMouseLeave(TMessage& Message) override;
    // Losing the mouse mode mid-press shows the button up again, without a
    // click (notes S.11).
    void CMCancelMode(TMessage& Message) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void MouseMove(TShiftState Shift, int32_t X, int32_t Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y) override;
    void Paint() override;

    TButtonState FState = bsUp;
    bool FMouseInControl = false;

private:
    // Tells the other buttons of the group that this one went down.
    void UpdateExclusive();
    void ButtonPressed(TSpeedButton* Sender);
    // A font taken from the parent is not written, as in the VCL.
    bool IsFontStored() const { return !GetParentFont(); }
    void GlyphChanged(TObject* Sender);

    TButtonFace FFace;
    int32_t FGroupIndex = 0;
    bool FDown = false;
    bool FDragging = false;
    bool FAllowAllUp = false;
    bool FFlat = false;
    bool FTransparent = true;
};

// A push button with a glyph; a Kind other than bkCustom gives it the
// standard caption, glyph, modal result and default or cancel role.
class TBitBtn : public TButton {
public:
    using inherited = TButton;

    explicit TBitBtn(TComponent* AOwner);

    TBitmap* GetGlyph() const { return FFace.Glyph; }
    void SetGlyph(TBitmap* Value);
    // Reads bkCustom once caption role, modal result or glyph no longer
    // match the kind, as the VCL does.
    TBitBtnKind GetKind() const;
    void SetKind(TBitBtnKind Value);
    TButtonLayout GetLayout() const { return FFace.Layout; }
    void SetLayout(TButtonLayout Value);
    int32_t GetMargin() const { return FFace.Margin; }
    void SetMargin(int32_t Value);
    TNumGlyphs GetNumGlyphs() const { return FFace.NumGlyphs; }
    void SetNumGlyphs(TNumGlyphs Value);
    int32_t GetSpacing() const { return FFace.Spacing; }
    void SetSpacing(int32_t Value);

    // bkClose closes the form; the others click as a button does.
    void Click() override;

    static void RegisterProperties(TypInfo::ClassBuilder<TBitBtn>& c);

protected:
    ~TBitBtn() override = default;

    void WMPaint(TMessage& Message) override;
    void CMEnabledChanged(TMessage& Message) override;
    void CMTextChanged(TMessage& Message) override;

private:
    void DrawFace(HDC DC);
    // The glyph is written to a form only when the kind does not supply it.
    bool IsCustomGlyph() const { return GetKind() == bkCustom; }
    void GlyphChanged(TObject* Sender);

    TButtonFace FFace;
    mutable TBitBtnKind FKind = bkCustom;
    bool FModifiedGlyph = false;
};

}  // namespace vcl
