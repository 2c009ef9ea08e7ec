#include "sibling/MoxButtons.h"

#include "vcl/controls/Forms.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <unordered_map>

namespace moxlyr {

using namespace vcl;

// ---------------------------------------------------------------- TMoxSpeedBtn

namespace {

// The buttons whose repeat timer runs, by timer id.
std::unordered_map<UINT_PTR, TMoxSpeedBtn*>& RepeatingButtons()
{
    static std::unordered_map<UINT_PTR, TMoxSpeedBtn*> buttons;
    return buttons;
}

}  // namespace

TMoxSpeedBtn::TMoxSpeedBtn(TComponent* AOwner)
    : TSpeedButton(AOwner)
{
}

void TMoxSpeedBtn::SetAutoRepeat(bool Value)
{
    FAutoRepeat = Value;
    if (!Value)
        StopRepeat();
}

void TMoxSpeedBtn::StartTimer(Cardinal Milliseconds)
{
    StopRepeat();
    FTimerId = SetTimer(nullptr, 0, std::max<Cardinal>(Milliseconds, 1), &TMoxSpeedBtn::TimerProc);
    if (!FTimerId)
        throw EOutOfResources("Not enough timers available");
    RepeatingButtons()[FTimerId] = this;
}

void TMoxSpeedBtn::StopRepeat()
{
    if (!FTimerId)
        return;
    KillTimer(nullptr, FTimerId);
    RepeatingButtons().erase(FTimerId);
    FTimerId = 0;
}

void TMoxSpeedBtn::TimerProc(HWND, UINT, UINT_PTR Id, DWORD)
{
    const auto it = RepeatingButtons().find(Id);
    if (it != RepeatingButtons().end())
        it->second->RepeatTick();
}

bool TMoxSpeedBtn::StillHeld()
{
    // The press is ours while the capture is, and while the form it is on
    // stays active.
    if (!GetMouseCapture())
        return false;
    TCustomForm* form = GetParentForm(this);
    return !form || form->GetActive();
}

void TMoxSpeedBtn::RepeatTick()
{
    if (!StillHeld()) {
        StopRepeat();
        return;
    }
    StartTimer(FRepeatInterval);
    // With the pointer off the button the timer keeps running, so that
    // coming back resumes at the repeat rate.
    if (FState != bsDown)
        return;
    const UINT_PTR id = FTimerId;
    try {
        Click();
    } catch (...) {
        // Stopped first (unless the handler freed the button, which stops
        // it too); the application's handler reports the exception.
        const auto it = RepeatingButtons().find(id);
        if (it != RepeatingButtons().end())
            it->second->StopRepeat();
        throw;
    }
}

void TMoxSpeedBtn::BeforeDestruction()
{
    StopRepeat();
    inherited::BeforeDestruction();
}

void TMoxSpeedBtn::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y)
{
    inherited::MouseDown(Button, Shift, X, Y);
    if (FAutoRepeat && Button == mbLeft && GetEnabled() && FState == bsDown
        && !GetComponentState().Contains(csDesigning))
        StartTimer(FRepeatDelay);
}

void TMoxSpeedBtn::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y)
{
    // Stopped before the release clicks, so that no tick can follow it.
    if (Button == mbLeft)
        StopRepeat();
    inherited::MouseUp(Button, Shift, X, Y);
}

void TMoxSpeedBtn::CMEnabledChanged(TMessage& Message)
{
    StopRepeat();
    inherited::CMEnabledChanged(Message);
}

void TMoxSpeedBtn::CMVisibleChanged(TMessage& Message)
{
    StopRepeat();
    inherited::CMVisibleChanged(Message);
}

void TMoxSpeedBtn::CMCancelMode(TMessage& Message)
{
    StopRepeat();
    inherited::CMCancelMode(Message);
}

void TMoxSpeedBtn::RegisterProperties(TypInfo::ClassBuilder<TMoxSpeedBtn>& c)
{
    c.Property("AutoRepeat", &TMoxSpeedBtn::GetAutoRepeat, &TMoxSpeedBtn::SetAutoRepeat, DefaultAutoRepeat);
    c.Property("RepeatDelay", &TMoxSpeedBtn::GetRepeatDelay, &TMoxSpeedBtn::SetRepeatDelay, DefaultRepeatDelay);
    c.Property("RepeatInterval", &TMoxSpeedBtn::GetRepeatInterval, &TMoxSpeedBtn::SetRepeatInterval,
               DefaultRepeatInterval);
    c.Version(MoxVersion);
}

// ---------------------------------------------------------------- glyphs

namespace {

// The colours of the pictures below, by the letter that stands for them.
COLORREF PictureColor(char c)
{
    switch (c) {
    case '#': return RGB(0, 0, 0);
    case 'g': return RGB(192, 192, 192);
    case 'd': return RGB(158, 200, 150);
    case 'k': return RGB(96, 96, 96);
    case 'r': return RGB(208, 0, 0);
    case 'w': return RGB(255, 255, 255);
    case 'b': return RGB(0, 0, 128);
    default: return RGB(128, 128, 0);  // '.', the background
    }
}

// Draws a picture given as rows of letters, one pixel each, and hands it
// to Glyph in one change.
void LoadPicture(TBitmap* Glyph, std::initializer_list<const char*> Rows)
{
    Owned<TBitmap> picture(new TBitmap);
    const auto width = Integer(std::strlen(*Rows.begin()));
    picture->SetSize(width, Integer(Rows.size()));
    Integer y = 0;
    for (const char* row : Rows) {
        for (Integer x = 0; x < width; ++x)
            picture->SetPixel(x, y, PictureColor(row[x]));
        ++y;
    }
    Glyph->Assign(picture.get());
}

}  // namespace

void LoadUpBtn(TBitmap* Glyph)
{
    LoadPicture(Glyph, {
                           ".........",
                           "....#....",
                           "...###...",
                           "..#####..",
                           ".#######.",
                           ".........",
                       });
}

void LoadDownBtn(TBitmap* Glyph)
{
    LoadPicture(Glyph, {
                           ".........",
                           ".#######.",
                           "..#####..",
                           "...###...",
                           "....#....",
                           ".........",
                       });
}

// A desk calculator: display, two columns of grey keys, a red one.
void LoadCalc1Btn(TBitmap* Glyph)
{
    LoadPicture(Glyph, {
                           "................",
                           "..############..",
                           "..#gggggggggg#..",
                           "..#gddddddddg#..",
                           "..#gddddddddg#..",
                           "..#gggggggggg#..",
                           "..#gkkgkkgrrg#..",
                           "..#gkkgkkgrrg#..",
                           "..#gggggggggg#..",
                           "..#gkkgkkgrrg#..",
                           "..#gkkgkkgrrg#..",
                           "..#gggggggggg#..",
                           "..#gkkgkkgrrg#..",
                           "..#gkkgkkgrrg#..",
                           "..#gggggggggg#..",
                           "..############..",
                       });
}

// The four operations on a white key: plus, minus, times, equals.
void LoadCalc2Btn(TBitmap* Glyph)
{
    LoadPicture(Glyph, {
                           "................",
                           ".##############.",
                           ".#wwwwwwwwwwww#.",
                           ".#wwwbwwwwwwww#.",
                           ".#wwwbwwwwwwww#.",
                           ".#wbbbbbwbbbbb#.",
                           ".#wwwbwwwwwwww#.",
                           ".#wwwbwwwwwwww#.",
                           ".#wwwwwwwwwwww#.",
                           ".#wbwwwbwwwwww#.",
                           ".#wwbwbwwbbbbb#.",
                           ".#wwwbwwwwwwww#.",
                           ".#wwbwbwwbbbbb#.",
                           ".#wbwwwbwwwwww#.",
                           ".##############.",
                           "................",
                       });
}

// A calendar page: rings, a red head, rows of days with today in red.
void LoadCalendarBtn(TBitmap* Glyph)
{
    LoadPicture(Glyph, {
                           "................",
                           "...k..k..k..k...",
                           ".##k##k##k##k##.",
                           ".#rrrrrrrrrrrr#.",
                           ".#rrrrrrrrrrrr#.",
                           ".##############.",
                           ".#wwwwwwwwwwww#.",
                           ".#wkkwkkwkkwkk#.",
                           ".#wwwwwwwwwwww#.",
                           ".#wkkwkkwrrwkk#.",
                           ".#wwwwwwwwwwww#.",
                           ".#wkkwkkwkkwkk#.",
                           ".#wwwwwwwwwwww#.",
                           ".#wkkwkkwwwwww#.",
                           ".##############.",
                           "................",
                       });
}

namespace {

[[maybe_unused]] const bool kClassesRegistered = (RegisterClass<TMoxSpeedBtn>(), true);

}  // namespace

}  // namespace moxlyr
