#include "vcl/controls/Buttons.h"

#include "vcl/controls/Forms.h"

#include <algorithm>
#include <cstring>

namespace vcl {

namespace {

const auto& kButtonLayout =
    TypInfo::RegisterEnum<TButtonLayout>("TButtonLayout", {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"});
const auto& kBitBtnKind = TypInfo::RegisterEnum<TBitBtnKind>(
    "TBitBtnKind",
    {"bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose", "bkAbort", "bkRetry", "bkIgnore", "bkAll"});

TNumGlyphs ClampGlyphs(TNumGlyphs n) { return std::clamp(n, 1, 4); }

bool IsInk(COLORREF c)
{
    // Light pixels (white, button face) vanish from the disabled picture;
    // everything darker is embossed, as the VCL's monochrome conversion does.
    const int luminance = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
    return luminance < 0xC0;
}

// The disabled look of a one-image glyph: its ink in the highlight colour
// one pixel down and right, then in the shadow colour on top.
void DrawEmbossed(HDC dc, TBitmap* glyph, const TRect& image, TPoint at, COLORREF transparent)
{
    const COLORREF light = ColorToRGB(clBtnHighlight), dark = ColorToRGB(clBtnShadow);
    for (int pass = 0; pass < 2; ++pass)
        for (int32_t y = image.Top; y < image.Bottom; ++y)
            for (int32_t x = image.Left; x < image.Right; ++x) {
                const COLORREF c = glyph->GetPixel(x, y);
                if (c == transparent || !IsInk(c))
                    continue;
                const int32_t dx = at.X + x - image.Left + (pass == 0 ? 1 : 0);
                const int32_t dy = at.Y + y - image.Top + (pass == 0 ? 1 : 0);
                SetPixel(dc, dx, dy, pass == 0 ? light : dark);
            }
}

// The checkered face of a button held down as part of a group.
void FillChecker(HDC dc, const TRect& r)
{
    const COLORREF face = ColorToRGB(clBtnFace), light = ColorToRGB(clBtnHighlight);
    for (int32_t y = r.Top; y < r.Bottom; ++y)
        for (int32_t x = r.Left; x < r.Right; ++x)
            SetPixel(dc, x, y, ((x + y) & 1) ? face : light);
}

}  // namespace

// ---------------------------------------------------------------- TButtonFace

TButtonFace::TButtonFace()
    : Glyph(new TBitmap)
{
}

TButtonFace::~TButtonFace()
{
    Glyph->Free();
}

void TButtonFace::SetGlyph(TBitmap* Value)
{
    Glyph->Assign(Value);
    if (Value && Value->GetHeight() > 0 && Value->GetWidth() % Value->GetHeight() == 0) {
        const int32_t n = Value->GetWidth() / Value->GetHeight();
        NumGlyphs = n > 4 ? 1 : std::max(n, 1);
    }
}

void TButtonFace::Draw(TCanvas* Canvas, const TRect& Client, TPoint Offset, const String& Caption,
                       TButtonState State)
{
    HDC dc = Canvas->GetHandle();
    const TSize client{Client.Width(), Client.Height()};
    const bool hasGlyph = !Glyph->GetEmpty();
    const TSize glyph = hasGlyph ? TSize{Glyph->GetWidth() / NumGlyphs, Glyph->GetHeight()} : TSize{};
    TRect textBounds{};
    if (!Caption.empty()) {
        textBounds = {0, 0, client.cx, 0};
        DrawText(dc, Caption.c_str(), -1, &textBounds, DT_CALCRECT | DT_SINGLELINE);
    }
    const TSize text{textBounds.Width(), textBounds.Height()};

    // Glyph and text side by side are centred vertically, stacked ones
    // horizontally; Margin and Spacing place them along the other axis.
    const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
    TPoint glyphPos{}, textPos{};
    if (horizontal) {
        glyphPos.Y = (client.cy - glyph.cy + 1) / 2;
        textPos.Y = (client.cy - text.cy + 1) / 2;
    } else {
        glyphPos.X = (client.cx - glyph.cx + 1) / 2;
        textPos.X = (client.cx - text.cx + 1) / 2;
    }
    int32_t margin = Margin, spacing = Spacing;
    if (text.cx == 0 || glyph.cx == 0)
        spacing = 0;
    const int32_t room = horizontal ? client.cx : client.cy;
    const int32_t glyphLen = horizontal ? glyph.cx : glyph.cy;
    const int32_t textLen = horizontal ? text.cx : text.cy;
    if (margin == -1) {
        if (spacing == -1) {
            margin = (room - (glyphLen + textLen)) / 3;
            spacing = margin;
        } else {
            margin = (room - (glyphLen + spacing + textLen) + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (room - (margin + glyphLen) - textLen) / 2;
    }
    switch (Layout) {
    case blGlyphLeft:
        glyphPos.X = margin;
        textPos.X = glyphPos.X + glyph.cx + spacing;
        break;
    case blGlyphRight:
        glyphPos.X = client.cx - margin - glyph.cx;
        textPos.X = glyphPos.X - spacing - text.cx;
        break;
    case blGlyphTop:
        glyphPos.Y = margin;
        textPos.Y = glyphPos.Y + glyph.cy + spacing;
        break;
    case blGlyphBottom:
        glyphPos.Y = client.cy - margin - glyph.cy;
        textPos.Y = glyphPos.Y - spacing - text.cy;
        break;
    }
    glyphPos = {glyphPos.X + Client.Left + Offset.X, glyphPos.Y + Client.Top + Offset.Y};
    textBounds = {textPos.X + Client.Left + Offset.X, textPos.Y + Client.Top + Offset.Y,
                  textPos.X + Client.Left + Offset.X + text.cx, textPos.Y + Client.Top + Offset.Y + text.cy};

    if (hasGlyph) {
        // A state without its own image shows the first one; the disabled
        // one is embossed from it.
        int32_t index = int32_t(State);
        if (index >= NumGlyphs)
            index = 0;
        const COLORREF transparent = ColorToRGB(Glyph->GetTransparentColor());
        const TRect image{index * glyph.cx, 0, (index + 1) * glyph.cx, glyph.cy};
        if (State == bsDisabled && index == 0)
            DrawEmbossed(dc, Glyph, image, glyphPos, transparent);
        else
            TransparentBlt(dc, glyphPos.X, glyphPos.Y, glyph.cx, glyph.cy, Glyph->GetCanvas()->GetHandle(),
                           image.Left, 0, glyph.cx, glyph.cy, transparent);
    }
    if (!Caption.empty()) {
        // Disabled text is embossed like the glyph: highlight below right,
        // shadow on top.
        const UINT flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
        Canvas->GetBrush()->SetStyle(bsClear);
        if (State == bsDisabled) {
            TRect shadow{textBounds.Left + 1, textBounds.Top + 1, textBounds.Right + 1, textBounds.Bottom + 1};
            Canvas->GetFont()->SetColor(clBtnHighlight);
            DrawText(Canvas->GetHandle(), Caption.c_str(), -1, &shadow, flags);
            Canvas->GetFont()->SetColor(clBtnShadow);
        }
        DrawText(Canvas->GetHandle(), Caption.c_str(), -1, &textBounds, flags);
    }
}

// ---------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner)
{
    SetBounds(0, 0, DefaultWidth, DefaultHeight);
    FControlStyle = {csCaptureMouse, csDoubleClicks};
    SetColor(clBtnFace);
    SetParentFont(true);
    FFace.Glyph->SetOnChange(TNotifyEvent(this, &TSpeedButton::GlyphChanged));
}

void TSpeedButton::GlyphChanged(TObject*)
{
    Invalidate();
}

void TSpeedButton::SetGlyph(TBitmap* Value)
{
    FFace.SetGlyph(Value);
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(TNumGlyphs Value)
{
    Value = ClampGlyphs(Value);
    if (Value == FFace.NumGlyphs)
        return;
    FFace.NumGlyphs = Value;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout Value)
{
    if (Value == FFace.Layout)
        return;
    FFace.Layout = Value;
    Invalidate();
}

void TSpeedButton::SetMargin(int32_t Value)
{
    if (Value == FFace.Margin || Value < -1)
        return;
    FFace.Margin = Value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int32_t Value)
{
    if (Value == FFace.Spacing)
        return;
    FFace.Spacing = Value;
    Invalidate();
}

void TSpeedButton::SetFlat(bool Value)
{
    if (Value == FFlat)
        return;
    FFlat = Value;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool Value)
{
    if (Value == FTransparent)
        return;
    FTransparent = Value;
    Invalidate();
}

void TSpeedButton::SetDown(bool Value)
{
    // Only a grouped button stays down; the last one down in a group stays
    // down unless AllowAllUp.
    if (FGroupIndex == 0)
        Value = false;
    if (Value == FDown)
        return;
    if (FDown && !FAllowAllUp)
        return;
    FDown = Value;
    FState = Value ? bsExclusive : bsUp;
    Invalidate();
    if (Value)
        UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int32_t Value)
{
    if (Value == FGroupIndex)
        return;
    FGroupIndex = Value;
    UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool Value)
{
    if (Value == FAllowAllUp)
        return;
    FAllowAllUp = Value;
    UpdateExclusive();
}

void TSpeedButton::UpdateExclusive()
{
    if (FGroupIndex == 0 || !GetParent())
        return;
    TMessage m{CM_BUTTONPRESSED, WPARAM(FGroupIndex), reinterpret_cast<LPARAM>(this), 0};
    GetParent()->Broadcast(m);
}

void TSpeedButton::ButtonPressed(TSpeedButton* Sender)
{
    if (Sender == this)
        return;
    if (Sender->GetDown() && FDown) {
        FDown = false;
        FState = bsUp;
        Invalidate();
    }
    FAllowAllUp = Sender->GetAllowAllUp();
}

void TSpeedButton::WndProc(TMessage& Message)
{
    // The group notice has no slot in the message table; it is the speed
    // button's own, as CM_BUTTONPRESSED is in the VCL.
    if (Message.Msg == CM_BUTTONPRESSED) {
        auto* sender = reinterpret_cast<TSpeedButton*>(Message.LParam);
        if (int32_t(Message.WParam) == FGroupIndex && sender)
            ButtonPressed(sender);
        return;
    }
    TGraphicControl::WndProc(Message);
}

void TSpeedButton::CMEnabledChanged(TMessage& Message)
{
    TGraphicControl::CMEnabledChanged(Message);
    Invalidate();
}

void TSpeedButton::CMTextChanged(TMessage& Message)
{
    TGraphicControl::CMTextChanged(Message);
    Invalidate();
}

void TSpeedButton::CMMouseEnter(TMessage& Message)
{
    TGraphicControl::CMMouseEnter(Message);
    if (!FMouseInControl && GetEnabled()) {
        FMouseInControl = true;
        if (FFlat)
            Invalidate();
    }
}

void TSpeedButton::CMMouseLeave(TMessage& Message)
{
    TGraphicControl::CMMouseLeave(Message);
    if (FMouseInControl) {
        FMouseInControl = false;
        if (FFlat)
            Invalidate();
    }
}

void TSpeedButton::CMCancelMode(TMessage& Message)
{
    TGraphicControl::CMCancelMode(Message);
    if (!FDragging)
        return;
    FDragging = false;
    FState = FDown ? bsExclusive : bsUp;
    Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !GetEnabled())
        return;
    if (!FDown) {
        FState = bsDown;
        Invalidate();
    }
    FDragging = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int32_t X, int32_t Y)
{
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!FDragging)
        return;
    // Dragging off the button shows it up again, back on shows it down.
    const bool inside = X >= 0 && X < GetClientWidth() && Y >= 0 && Y < GetClientHeight();
    const TButtonState next = inside ? (FDown ? bsExclusive : bsDown) : (FDown ? bsExclusive : bsUp);
    if (next != FState) {
        FState = next;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int32_t X, int32_t Y)
{
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!FDragging)
        return;
    FDragging = false;
    const bool click = X >= 0 && X < GetClientWidth() && Y >= 0 && Y < GetClientHeight();
    if (FGroupIndex == 0) {
        FState = bsUp;
        FMouseInControl = false;
        Invalidate();
    } else if (click) {
        SetDown(!FDown);
        Invalidate();
    } else {
        if (FDown)
            FState = bsExclusive;
        Invalidate();
    }
    if (click)
        Click();
}

void TSpeedButton::Click()
{
    TGraphicControl::Click();
}

void TSpeedButton::Paint()
{
    if (!GetEnabled()) {
        FState = bsDisabled;
        FDragging = false;
    } else if (FState == bsDisabled) {
        FState = FDown && FGroupIndex != 0 ? bsExclusive : bsUp;
    }
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    HDC dc = canvas->GetHandle();
    TRect face{0, 0, GetWidth(), GetHeight()};
    const bool pressed = FState == bsDown || FState == bsExclusive;
    if (!FFlat) {
        DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (pressed ? DFCS_PUSHED : 0));
    } else {
        // A flat button shows an edge only when pressed, under the mouse or
        // being designed.
        const bool designing = GetComponentState().Contains(csDesigning);
        if (pressed || (FMouseInControl && FState != bsDisabled) || designing) {
            TRect edge = face;
            DrawEdge(dc, &edge, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER,
                     BF_RECT | (FTransparent ? 0 : BF_MIDDLE));
        } else if (!FTransparent) {
            canvas->GetBrush()->SetColor(GetColor());
            canvas->FillRect(face);
        }
        face = {face.Left + 1, face.Top + 1, face.Right - 1, face.Bottom - 1};
    }
    TPoint offset{0, 0};
    if (pressed) {
        if (FState == bsExclusive && (!FFlat || !FMouseInControl))
            FillChecker(canvas->GetHandle(), face);
        offset = {1, 1};
    }
    FFace.Draw(canvas, face, offset, GetCaption(), FState);
}

void TSpeedButton::RegisterProperties(TypInfo::ClassBuilder<TSpeedButton>& c)
{
    c.Property("AllowAllUp", &TSpeedButton::GetAllowAllUp, &TSpeedButton::SetAllowAllUp, false);
    c.Property("GroupIndex", &TSpeedButton::GetGroupIndex, &TSpeedButton::SetGroupIndex, 0);
    c.Property("Down", &TSpeedButton::GetDown, &TSpeedButton::SetDown, false);
    c.Property("Flat", &TSpeedButton::GetFlat, &TSpeedButton::SetFlat, false);
    c.Property("Glyph", &TSpeedButton::GetGlyph, &TSpeedButton::SetGlyph);
    c.Property("Layout", &TSpeedButton::GetLayout, &TSpeedButton::SetLayout, TButtonFace::DefaultLayout);
    c.Property("Margin", &TSpeedButton::GetMargin, &TSpeedButton::SetMargin, TButtonFace::DefaultMargin);
    c.Property("NumGlyphs", &TSpeedButton::GetNumGlyphs, &TSpeedButton::SetNumGlyphs, TButtonFace::DefaultNumGlyphs)
        .TypeName(NumGlyphsType);
    c.Property("Spacing", &TSpeedButton::GetSpacing, &TSpeedButton::SetSpacing, TButtonFace::DefaultSpacing);
    c.Property("Transparent", &TSpeedButton::GetTransparent, &TSpeedButton::SetTransparent, true);
    c.Property("Enabled", &TSpeedButton::GetEnabled, &TSpeedButton::SetEnabled, true);
    c.Property("Font", &TSpeedButton::GetFont, &TSpeedButton::SetFont).Stored(&TSpeedButton::IsFontStored);
    c.Property("ParentFont", &TSpeedButton::GetParentFont, &TSpeedButton::SetParentFont, true);
    c.Property("Visible", &TSpeedButton::GetVisible, &TSpeedButton::SetVisible, true);
    c.Property("OnClick", &TSpeedButton::GetOnClick, &TSpeedButton::SetOnClick);
    c.Property("OnDblClick", &TSpeedButton::GetOnDblClick, &TSpeedButton::SetOnDblClick);
    c.Property("OnMouseDown", &TSpeedButton::GetOnMouseDown, &TSpeedButton::SetOnMouseDown);
    c.Property("OnMouseMove", &TSpeedButton::GetOnMouseMove, &TSpeedButton::SetOnMouseMove);
    c.Property("OnMouseUp", &TSpeedButton::GetOnMouseUp, &TSpeedButton::SetOnMouseUp);
}

// ---------------------------------------------------------------- TBitBtn

namespace {

struct KindInfo {
    const char* Caption;
    TModalResult Result;
};

// The VCL's captions and modal results of the standard kinds.
constexpr KindInfo kKinds[] = {
    {"", mrNone},           {"OK", mrOk},          {"Cancel", mrCancel}, {"&Help", mrNone},
    {"&Yes", mrYes},        {"&No", mrNo},         {"&Close", mrNone},   {"Abort", mrAbort},
    {"&Retry", mrRetry},    {"&Ignore", mrIgnore}, {"&All", mrAll},
};

constexpr int32_t kGlyphSize = 18;

// Draws the picture of a kind into one 18 x 18 cell of the glyph, on the
// transparent background colour.
void DrawKindPicture(TCanvas* c, TBitBtnKind kind)
{
    auto pen = [c](TColor color, int32_t width) {
        c->GetPen()->SetColor(color);
        c->GetPen()->SetWidth(width);
    };
    auto line = [c](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        c->MoveTo(x1, y1);
        c->LineTo(x2, y2);
    };
    auto check = [&](int32_t dx) {
        pen(clGreen, 3);
        line(3 + dx, 9, 7 + dx, 13);
        line(7 + dx, 13, 15 + dx, 4);
    };
    auto cross = [&](TColor color) {
        pen(color, 3);
        line(4, 4, 14, 14);
        line(14, 4, 4, 14);
    };
    c->GetBrush()->SetStyle(bsClear);
    switch (kind) {
    case bkOK:
    case bkYes:
        check(0);
        break;
    case bkAll:
        check(-2);
        check(2);
        break;
    case bkCancel:
        cross(clRed);
        break;
    case bkNo:
        pen(clRed, 2);
        c->Ellipse(2, 2, 16, 16);
        line(5, 13, 13, 5);
        break;
    case bkAbort:
        pen(clRed, 1);
        c->GetBrush()->SetColor(clRed);
        c->Ellipse(1, 1, 17, 17);
        cross(clWhite);
        break;
    case bkRetry:
        pen(clGreen, 2);
        c->Ellipse(3, 3, 15, 15);
        c->GetBrush()->SetColor(clGreen);
        c->Polygon({{11, 1}, {16, 4}, {11, 7}});
        break;
    case bkClose:
        pen(clMaroon, 1);
        c->GetBrush()->SetColor(clMaroon);
        c->Rectangle(4, 1, 14, 17);
        c->GetBrush()->SetColor(clYellow);
        c->Rectangle(10, 8, 12, 10);
        break;
    case bkHelp:
    case bkIgnore: {
        c->GetFont()->SetName("Arial");
        c->GetFont()->SetHeight(-16);
        c->GetFont()->SetStyle({fsBold});
        c->GetFont()->SetColor(kind == bkHelp ? clNavy : clMaroon);
        const String mark = kind == bkHelp ? "?" : "!";
        c->TextOut((kGlyphSize - c->TextWidth(mark)) / 2, (kGlyphSize - c->TextHeight(mark)) / 2, mark);
        break;
    }
    case bkCustom:
        break;
    }
}

// The standard two-image glyph of a kind: the picture and its disabled look.
void MakeKindGlyph(TBitmap* glyph, TBitBtnKind kind)
{
    Owned<TBitmap> picture(new TBitmap);
    picture->SetSize(kGlyphSize, kGlyphSize);
    TCanvas* pc = picture->GetCanvas();
    pc->GetBrush()->SetColor(clOlive);  // the transparent colour of the VCL's glyphs
    pc->FillRect(Rect(0, 0, kGlyphSize, kGlyphSize));
    DrawKindPicture(pc, kind);
    Owned<TBitmap> both(new TBitmap);
    both->SetSize(2 * kGlyphSize, kGlyphSize);
    TCanvas* bc = both->GetCanvas();
    bc->GetBrush()->SetColor(clOlive);
    bc->FillRect(Rect(0, 0, 2 * kGlyphSize, kGlyphSize));
    bc->Draw(0, 0, picture.get());
    DrawEmbossed(bc->GetHandle(), picture.get(), Rect(0, 0, kGlyphSize, kGlyphSize), {kGlyphSize, 0},
                 ColorToRGB(clOlive));
    glyph->Assign(both.get());
}

}  // namespace

TBitBtn::TBitBtn(TComponent* AOwner)
    : TButton(AOwner)
{
    FFace.Glyph->SetOnChange(TNotifyEvent(this, &TBitBtn::GlyphChanged));
}

void TBitBtn::GlyphChanged(TObject*)
{
    Invalidate();
}

void TBitBtn::SetGlyph(TBitmap* Value)
{
    FFace.SetGlyph(Value);
    FModifiedGlyph = true;
    Invalidate();
}

TBitBtnKind TBitBtn::GetKind() const
{
    if (FKind != bkCustom) {
        const bool isDefault = FKind == bkOK || FKind == bkYes;
        const bool isCancel = FKind == bkCancel || FKind == bkNo;
        if (isDefault != GetDefault() || isCancel != GetCancel() || GetModalResult() != kKinds[FKind].Result ||
            FModifiedGlyph)
            FKind = bkCustom;
    }
    return FKind;
}

void TBitBtn::SetKind(TBitBtnKind Value)
{
    if (Value == FKind && Value == GetKind())
        return;
    FKind = Value;
    if (Value == bkCustom)
        return;
    SetDefault(Value == bkOK || Value == bkYes);
    SetCancel(Value == bkCancel || Value == bkNo);
    // A caption read from a form file wins over the kind's.
    const bool loading = GetComponentState().Contains(csLoading);
    if (!loading || GetCaption().empty())
        SetCaption(kKinds[Value].Caption);
    SetModalResult(kKinds[Value].Result);
    MakeKindGlyph(FFace.Glyph, Value);
    FFace.NumGlyphs = 2;
    FModifiedGlyph = false;
    Invalidate();
}

void TBitBtn::SetNumGlyphs(TNumGlyphs Value)
{
    Value = ClampGlyphs(Value);
    if (Value == FFace.NumGlyphs)
        return;
    FFace.NumGlyphs = Value;
    Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout Value)
{
    if (Value == FFace.Layout)
        return;
    FFace.Layout = Value;
    Invalidate();
}

void TBitBtn::SetMargin(int32_t Value)
{
    if (Value == FFace.Margin || Value < -1)
        return;
    FFace.Margin = Value;
    Invalidate();
}

void TBitBtn::SetSpacing(int32_t Value)
{
    if (Value == FFace.Spacing)
        return;
    FFace.Spacing = Value;
    Invalidate();
}

void TBitBtn::Click()
{
    if (FKind == bkClose) {
        if (TCustomForm* form = GetParentForm(this)) {
            form->Close();
            return;
        }
    }
    TButton::Click();
}

void TBitBtn::CMEnabledChanged(TMessage& Message)
{
    TButton::CMEnabledChanged(Message);
    Invalidate();
}

void TBitBtn::CMTextChanged(TMessage& Message)
{
    TButton::CMTextChanged(Message);
    Invalidate();
}

void TBitBtn::WMPaint(TMessage& Message)
{
    // The face is the VCL's owner drawing, done here on WM_PAINT.
    PAINTSTRUCT ps;
    HDC dc = reinterpret_cast<HDC>(Message.WParam);
    const bool own = !dc;
    if (own)
        dc = BeginPaint(GetHandle(), &ps);
    try {
        DrawFace(dc);
    } catch (...) {
        if (own)
            EndPaint(GetHandle(), &ps);
        throw;
    }
    if (own)
        EndPaint(GetHandle(), &ps);
    Message.Result = 0;
}

void TBitBtn::DrawFace(HDC DC)
{
    Owned<TCanvas> canvas(new TCanvas);
    canvas->SetHandle(DC);
    TRect r = GetClientRect();
    const bool down = (SendMessage(GetHandle(), BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
    const bool focused = Focused();
    const bool framed = focused || GetDefault();
    // DrawFrameControl has no default-button look: a frame line goes round it.
    if (framed) {
        canvas->GetPen()->SetColor(clWindowFrame);
        canvas->GetBrush()->SetStyle(bsClear);
        canvas->Rectangle(r);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    if (down) {
        canvas->GetPen()->SetColor(clBtnShadow);
        canvas->GetBrush()->SetColor(clBtnFace);
        canvas->Rectangle(r);
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    } else {
        DrawFrameControl(canvas->GetHandle(), &r, DFC_BUTTON,
                         DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (GetEnabled() ? 0 : DFCS_INACTIVE));
    }
    canvas->SetFont(GetFont());
    const TPoint offset = down ? TPoint{1, 1} : TPoint{0, 0};
    FFace.Draw(canvas.get(), r, offset, GetCaption(), !GetEnabled() ? bsDisabled : down ? bsDown : bsUp);
    if (focused) {
        TRect f = GetClientRect();
        f = {f.Left + 4, f.Top + 4, f.Right - 4, f.Bottom - 4};
        DrawFocusRect(canvas->GetHandle(), &f);
    }
    canvas->SetHandle(nullptr);
}

void TBitBtn::RegisterProperties(TypInfo::ClassBuilder<TBitBtn>& c)
{
    c.Property("Glyph", &TBitBtn::GetGlyph, &TBitBtn::SetGlyph).Stored(&TBitBtn::IsCustomGlyph);
    c.Property("Kind", &TBitBtn::GetKind, &TBitBtn::SetKind, bkCustom);
    c.Property("Layout", &TBitBtn::GetLayout, &TBitBtn::SetLayout, TButtonFace::DefaultLayout);
    c.Property("Margin", &TBitBtn::GetMargin, &TBitBtn::SetMargin, TButtonFace::DefaultMargin);
    c.Property("NumGlyphs", &TBitBtn::GetNumGlyphs, &TBitBtn::SetNumGlyphs, TButtonFace::DefaultNumGlyphs)
        .TypeName(NumGlyphsType);
    c.Property("Spacing", &TBitBtn::GetSpacing, &TBitBtn::SetSpacing, TButtonFace::DefaultSpacing);
}

namespace {

// The form reader creates these classes by name.
[[maybe_unused]] const bool kClassesRegistered = [] {
    RegisterClass<TSpeedButton>();
    RegisterClass<TBitBtn>();
    return true;
}();

}  // namespace

}  // namespace vcl
