// Bevelled lines that set parts of a form apart: horizontal, vertical and
// diagonal, drawn etched into the form or raised from it in the button
// shadow and highlight colours.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/controls/Controls.h"
#include "vcl/controls/Graphics.h"

namespace moxlyr {

// Lowered: the shadow line first (above, or left), the highlight after it,
// so the line looks cut into the form; raised: the other way round.
enum TMoxLineStyle { lsLowered, lsRaised };
// Which corners a diagonal line joins: top left and bottom right ("\"), or
// bottom left and top right ("/").
enum TMoxLineDirection { ldDown, ldUp };

// What the three lines share: the style, the two colours, and a paint that
// hands them in the order the style draws them.
class TMoxCustomLine : public vcl::TGraphicControl {
public:
    using inherited = vcl::TGraphicControl;
    static constexpr TMoxLineStyle DefaultStyle = lsLowered;
    static constexpr vcl::TColor DefaultShadowColor = vcl::clBtnShadow;
    static constexpr vcl::TColor DefaultHighlightColor = vcl::clBtnHighlight;

    TMoxLineStyle GetStyle() const { return FStyle; }
    void SetStyle(TMoxLineStyle Value) { SetDrawing(FStyle, Value); }
    vcl::TColor GetShadowColor() const { return FShadowColor; }
    void SetShadowColor(vcl::TColor Value) { SetDrawing(FShadowColor, Value); }
    vcl::TColor GetHighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(vcl::TColor Value) { SetDrawing(FHighlightColor, Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxCustomLine>& c);

protected:
    TMoxCustomLine(vcl::TComponent* AOwner, vcl::Integer Width, vcl::Integer Height);
    ~TMoxCustomLine() override = default;

    void Paint() override;
    // Stores a drawing setting and repaints when it changed.
    template <class V>
    void SetDrawing(V& Field, V Value)
    {
        if (Field == Value)
            return;
        Field = Value;
        Invalidate();
    }
    // Draws the two one-pixel strokes of the line: First above or left of
    // Second.
    virtual void PaintLine(vcl::TCanvas* Canvas, vcl::TColor First, vcl::TColor Second) = 0;

private:
    TMoxLineStyle FStyle = DefaultStyle;
    vcl::TColor FShadowColor = DefaultShadowColor;
    vcl::TColor FHighlightColor = DefaultHighlightColor;
};

// A horizontal line across the control's width, in the middle of its height.
class TMoxHLine : public TMoxCustomLine {
public:
    using inherited = TMoxCustomLine;
    static constexpr vcl::Integer DefaultWidth = 150;
    static constexpr vcl::Integer DefaultHeight = 2;

    explicit TMoxHLine(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxHLine>& c);

protected:
    ~TMoxHLine() override = default;
    void PaintLine(vcl::TCanvas* Canvas, vcl::TColor First, vcl::TColor Second) override;
};

// A vertical line down the control's height, in the middle of its width.
class TMoxVLine : public TMoxCustomLine {
public:
    using inherited = TMoxCustomLine;
    static constexpr vcl::Integer DefaultWidth = 2;
    static constexpr vcl::Integer DefaultHeight = 150;

    explicit TMoxVLine(vcl::TComponent* AOwner);
    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxVLine>& c);

protected:
    ~TMoxVLine() override = default;
    void PaintLine(vcl::TCanvas* Canvas, vcl::TColor First, vcl::TColor Second) override;
};

// A diagonal line from corner to corner of the control.
class TMoxDLine : public TMoxCustomLine {
public:
    using inherited = TMoxCustomLine;
    static constexpr vcl::Integer DefaultWidth = 50;
    static constexpr vcl::Integer DefaultHeight = 50;
    static constexpr TMoxLineDirection DefaultDirection = ldDown;

    explicit TMoxDLine(vcl::TComponent* AOwner);

    TMoxLineDirection GetDirection() const { return FDirection; }
    void SetDirection(TMoxLineDirection Value) { SetDrawing(FDirection, Value); }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxDLine>& c);

protected:
    ~TMoxDLine() override = default;
    void PaintLine(vcl::TCanvas* Canvas, vcl::TColor First, vcl::TColor Second) override;

private:
    TMoxLineDirection FDirection = DefaultDirection;
};

}  // namespace moxlyr
