// The suite's repeating speed button and the button glyphs it draws in code:
// the up and down arrows of the spin edits, two calculator pictures and a
// calendar page.
#pragma once

#include "sibling/MoxTypes.h"
#include "vcl/controls/Buttons.h"

namespace moxlyr {

// A speed button that repeats its click while it is held: with AutoRepeat,
// a press held RepeatDelay milliseconds of the platform clock clicks, and
// then every RepeatInterval milliseconds again while the pointer stays on
// the button; the release on the button clicks once more, as it does on any
// speed button. The repeat stops on release, when the capture is lost, the
// button is disabled or hidden, its form loses the activation, and when the
// button is freed (its own click handler may free it).
class TMoxSpeedBtn : public vcl::TSpeedButton {
public:
    using inherited = vcl::TSpeedButton;

    static constexpr bool DefaultAutoRepeat = false;
    static constexpr vcl::Cardinal DefaultRepeatDelay = 400;
    static constexpr vcl::Cardinal DefaultRepeatInterval = 100;

    explicit TMoxSpeedBtn(vcl::TComponent* AOwner);

    bool GetAutoRepeat() const { return FAutoRepeat; }
    void SetAutoRepeat(bool Value);
    // The first delay; 0 counts as 1 ms.
    vcl::Cardinal GetRepeatDelay() const { return FRepeatDelay; }
    void SetRepeatDelay(vcl::Cardinal Value) { FRepeatDelay = Value; }
    // The interval between repeated clicks; 0 counts as 1 ms.
    vcl::Cardinal GetRepeatInterval() const { return FRepeatInterval; }
    void SetRepeatInterval(vcl::Cardinal Value) { FRepeatInterval = Value; }

    static void RegisterProperties(vcl::TypInfo::ClassBuilder<TMoxSpeedBtn>& c);

protected:
    ~TMoxSpeedBtn() override = default;

    void BeforeDestruction() override;
    void MouseDown(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X, vcl::Integer Y) override;
    void MouseUp(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::Integer X, vcl::Integer Y) override;
    void CMEnabledChanged(vcl::TMessage& Message) override;
    void CMVisibleChanged(vcl::TMessage& Message) override;
    void CMCancelMode(vcl::TMessage& Message) override;

private:
    void StartTimer(vcl::Cardinal Milliseconds);
    void StopRepeat();
    void RepeatTick();
    bool StillHeld();
    static void TimerProc(vcl::HWND Wnd, vcl::UINT Msg, vcl::UINT_PTR Id, vcl::DWORD Time);

    bool FAutoRepeat = DefaultAutoRepeat;
    vcl::Cardinal FRepeatDelay = DefaultRepeatDelay;
    vcl::Cardinal FRepeatInterval = DefaultRepeatInterval;
    vcl::UINT_PTR FTimerId = 0;
};

// Fill Glyph with one of the built-in pictures (any previous image is
// replaced). The arrows are 9 x 6 pixels, the others 16 x 16; the
// bottom-left pixel is the background, which buttons show as transparent.
void LoadUpBtn(vcl::TBitmap* Glyph);
void LoadDownBtn(vcl::TBitmap* Glyph);
void LoadCalc1Btn(vcl::TBitmap* Glyph);
void LoadCalc2Btn(vcl::TBitmap* Glyph);
void LoadCalendarBtn(vcl::TBitmap* Glyph);

}  // namespace moxlyr
