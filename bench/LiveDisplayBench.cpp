// Typing into a form of twenty edits in a live window on the X server of
// ./dev bench (MOXLYR_TEST_DISPLAY, else DISPLAY): each key goes in as the
// desktop hands it to SDL (key down, its text, key up), through the
// platform's input path to the focused edit, which repaints; the loop then
// presents the changed rectangles. One key is one frame, timed from the
// key's arrival to the pixels handed to the X server.
//
// The baseline in the same run is a present of the whole window after a
// full repaint, what a display without damage tracking would send per
// frame; "ratio" is a key's time in those.
#include "vcl/controls/Forms.h"
#include "vcl/controls/StdCtrls.h"
#include "vcl/win32/display/Display.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

namespace {

using Clock = std::chrono::steady_clock;

const char* BenchDisplay()
{
    for (const char* name : {"MOXLYR_TEST_DISPLAY", "DISPLAY"})
        if (const char* value = std::getenv(name); value && *value)
            return value;
    return nullptr;
}

struct LiveForm {
    vcl::Owned<vcl::TForm> Form{new vcl::TForm(nullptr)};
    vcl::TEdit* First = nullptr;

    LiveForm()
    {
        Form->SetCaption("Typing bench");
        Form->SetBounds(40, 40, 660, 260);
        for (int i = 0; i < 20; ++i) {
            auto* edit = new vcl::TEdit(Form.get());
            edit->SetParent(Form.get());
            edit->SetBounds(12 + (i % 4) * 160, 12 + (i / 4) * 40, 150, 23);
            edit->SetText("Edit " + std::to_string(i));
            if (!First)
                First = edit;
        }
        Form->Show();
        First->SetFocus();
        vcl::Application->ProcessMessages();
    }
};

void PushKey(SDL_Keycode Sym, SDL_Scancode Code, const char* Text)
{
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(SDL_GetKeyboardFocus());
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = Sym;
    e.key.keysym.scancode = Code;
    SDL_PushEvent(&e);
    if (Text) {
        SDL_Event t{};
        t.type = SDL_TEXTINPUT;
        t.text.windowID = e.key.windowID;
        SDL_strlcpy(t.text.text, Text, sizeof t.text.text);
        SDL_PushEvent(&t);
    }
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    SDL_PushEvent(&e);
}

void BM_LiveTyping(benchmark::State& state)
{
    const char* display = BenchDisplay();
    if (!display) {
        state.SkipWithError("no display: ./dev bench starts Xvfb (install xvfb), or set DISPLAY");
        return;
    }
    setenv("DISPLAY", display, 1);
    try {
        vcl::display::Use(vcl::display::Backend::Sdl);
    } catch (const vcl::Exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    LiveForm f;
    // The keyboard is the window's once SDL has seen it focused.
    SDL_RaiseWindow(SDL_GetKeyboardFocus());
    for (int i = 0; i < 100 && !SDL_GetKeyboardFocus(); ++i) {
        vcl::Application->ProcessMessages();
        vcl::display::Current().WaitForInput(10);
    }
    if (!SDL_GetKeyboardFocus()) {
        state.SkipWithError("the window never got the keyboard");
        return;
    }

    // A key must reach the edit, or the figures would time nothing.
    f.First->SetText("");
    PushKey(SDLK_a, SDL_SCANCODE_A, "a");
    vcl::Application->ProcessMessages();
    if (f.First->GetText() != "a") {
        state.SkipWithError("the keys do not reach the focused edit");
        return;
    }
    PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, nullptr);
    vcl::Application->ProcessMessages();

    double typing = 0, whole = 0;
    int64_t keys = 0;
    bool type = true;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // A letter, then Backspace: the text stays short and every key
        // changes what the edit shows.
        if (type)
            PushKey(SDLK_a, SDL_SCANCODE_A, "a");
        else
            PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, nullptr);
        type = !type;
        vcl::Application->ProcessMessages();
        const auto t1 = Clock::now();
        vcl::PaintWindowTree(f.Form->GetHandle());
        vcl::PresentWindows();
        const auto t2 = Clock::now();
        typing += std::chrono::duration<double, std::micro>(t1 - t0).count();
        whole += std::chrono::duration<double, std::micro>(t2 - t1).count();
        ++keys;
    }
    state.counters["key_to_pixels_us"] = typing / double(keys);
    state.counters["frames_per_s"] = 1e6 * double(keys) / typing;
    state.counters["whole_window_us"] = whole / double(keys);
    state.counters["ratio"] = typing / whole;
    f.Form.reset();
    vcl::display::Use(vcl::display::Backend::Headless);
}
BENCHMARK(BM_LiveTyping)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
