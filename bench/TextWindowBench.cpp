// Typing one character into a memo and into a rich edit that each hold
// 20,000 characters in 400 lines (every keystroke lays the rows out again
// and reports the view to the scroll bar), beside the same keystroke into
// an empty memo. The counters give each in empty-memo keystrokes.
#include "vcl/controls/ComCtrls.h"
#include "vcl/controls/Forms.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

vcl::String Text()
{
    vcl::String text;
    for (int i = 0; i < 400; ++i)
        text += "A line of fifty characters or so, typed in a memo.\r\n";
    return text;
}

void Key(vcl::TWinControl& control)
{
    vcl::SendMessage(control.GetHandle(), vcl::WM_CHAR, 'x', 0);
}

void BM_Keystroke(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    vcl::Owned<vcl::TForm> form(new vcl::TForm(nullptr));
    auto* empty = new vcl::TMemo(form.get());
    auto* memo = new vcl::TMemo(form.get());
    auto* rich = new vcl::TCustomRichEdit(form.get());
    for (vcl::TWinControl* c : {static_cast<vcl::TWinControl*>(empty), static_cast<vcl::TWinControl*>(memo),
                                static_cast<vcl::TWinControl*>(rich)}) {
        c->SetParent(form.get());
        c->SetBounds(0, 0, 300, 200);
    }
    memo->SetScrollBars(vcl::ssVertical);
    memo->SetText(Text());
    rich->SetText(Text());
    form->Show();
    double base = 0, inMemo = 0, inRich = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        Key(*empty);
        const auto t1 = Clock::now();
        Key(*memo);
        const auto t2 = Clock::now();
        Key(*rich);
        const auto t3 = Clock::now();
        base += std::chrono::duration<double, std::nano>(t1 - t0).count();
        inMemo += std::chrono::duration<double, std::nano>(t2 - t1).count();
        inRich += std::chrono::duration<double, std::nano>(t3 - t2).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["memo_us"] = inMemo / n / 1000;
    state.counters["rich_us"] = inRich / n / 1000;
    state.counters["memo_ratio"] = inMemo / base;
    state.counters["rich_ratio"] = inRich / base;
}
BENCHMARK(BM_Keystroke)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
