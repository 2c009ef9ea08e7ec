#include "sibling/MoxLines.h"

#include "vcl/rtl/TypInfo.h"

namespace moxlyr {

using namespace vcl;

namespace {

const auto& kLineStyle = TypInfo::RegisterEnum<TMoxLineStyle>("TMoxLineStyle", {"lsLowered", "lsRaised"});
const auto& kLineDirection =
    TypInfo::RegisterEnum<TMoxLineDirection>("TMoxLineDirection", {"ldDown", "ldUp"});

// One-pixel stroke from (X1, Y1) to (X2, Y2), both ends drawn.
void Stroke(TCanvas* Canvas, TColor Color, Integer X1, Integer Y1, Integer X2, Integer Y2)
{
    Canvas->GetPen()->SetColor(Color);
    Canvas->GetPen()->SetWidth(1);
    Canvas->MoveTo(X1, Y1);
    Canvas->LineTo(X2, Y2);
    // LineTo leaves the last point out, as GDI does.
    Canvas->SetPixels(X2, Y2, Color);
}

}  // namespace

// ---------------------------------------------------------------- TMoxCustomLine

TMoxCustomLine::TMoxCustomLine(TComponent* AOwner, Integer Width, Integer Height) : TGraphicControl(AOwner)
{
    SetBounds(GetLeft(), GetTop(), Width, Height);
}

void TMoxCustomLine::Paint()
{
    if (FStyle == lsLowered)
        PaintLine(GetCanvas(), FShadowColor, FHighlightColor);
    else
        PaintLine(GetCanvas(), FHighlightColor, FShadowColor);
}

void TMoxCustomLine::RegisterProperties(TypInfo::ClassBuilder<TMoxCustomLine>& c)
{
    using T = TMoxCustomLine;
    c.Property("Style", &T::GetStyle, &T::SetStyle, DefaultStyle);
    c.Property("ShadowColor", &T::GetShadowColor, &T::SetShadowColor, DefaultShadowColor);
    c.Property("HighlightColor", &T::GetHighlightColor, &T::SetHighlightColor, DefaultHighlightColor);
    c.Property("Align", &T::GetAlign, &T::SetAlign, alNone);
    c.Property("Anchors", &T::GetAnchors, &T::SetAnchors, TAnchors{akLeft, akTop});
    c.Property("Constraints", &T::GetConstraints, &T::SetConstraints);
    c.Property("ParentShowHint", &T::GetParentShowHint, &T::SetParentShowHint, true);
    c.Property("ShowHint", &T::GetShowHint, &T::SetShowHint, false).Stored(&T::IsShowHintStored);
    c.Property("Visible", &T::GetVisible, &T::SetVisible, true);
    c.Version(MoxVersion);
}

// ---------------------------------------------------------------- the three lines

TMoxHLine::TMoxHLine(TComponent* AOwner) : TMoxCustomLine(AOwner, DefaultWidth, DefaultHeight) {}

void TMoxHLine::PaintLine(TCanvas* Canvas, TColor First, TColor Second)
{
    const Integer top = (GetHeight() - 2) / 2;
    const Integer right = GetWidth() - 1;
    Stroke(Canvas, First, 0, top, right, top);
    Stroke(Canvas, Second, 0, top + 1, right, top + 1);
}

void TMoxHLine::RegisterProperties(TypInfo::ClassBuilder<TMoxHLine>&) {}

TMoxVLine::TMoxVLine(TComponent* AOwner) : TMoxCustomLine(AOwner, DefaultWidth, DefaultHeight) {}

void TMoxVLine::PaintLine(TCanvas* Canvas, TColor First, TColor Second)
{
    const Integer left = (GetWidth() - 2) / 2;
    const Integer bottom = GetHeight() - 1;
    Stroke(Canvas, First, left, 0, left, bottom);
    Stroke(Canvas, Second, left + 1, 0, left + 1, bottom);
}

void TMoxVLine::RegisterProperties(TypInfo::ClassBuilder<TMoxVLine>&) {}

TMoxDLine::TMoxDLine(TComponent* AOwner) : TMoxCustomLine(AOwner, DefaultWidth, DefaultHeight) {}

void TMoxDLine::PaintLine(TCanvas* Canvas, TColor First, TColor Second)
{
    // The second stroke runs one pixel below the first, so the pair reads
    // as one line cut in (or raised) along the diagonal.
    const Integer right = GetWidth() - 1;
    const Integer bottom = GetHeight() - 2;
    const Integer y1 = FDirection == ldDown ? 0 : bottom;
    const Integer y2 = FDirection == ldDown ? bottom : 0;
    Stroke(Canvas, First, 0, y1, right, y2);
    Stroke(Canvas, Second, 0, y1 + 1, right, y2 + 1);
}

void TMoxDLine::RegisterProperties(TypInfo::ClassBuilder<TMoxDLine>& c)
{
    c.Property("Direction", &TMoxDLine::GetDirection, &TMoxDLine::SetDirection, DefaultDirection);
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TMoxHLine>();
    RegisterClass<TMoxVLine>();
    RegisterClass<TMoxDLine>();
    return true;
}();

}  // namespace

}  // namespace moxlyr
