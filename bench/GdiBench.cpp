// Painting costs beside a raw fill of the same pixels: FillRect through a
// memory DC, a line of text through TextOut, and the full repaint of a form
// holding a grid of panels. Each iteration runs the raw std::fill of the
// pixel count first; the reported time is the GDI work's, and the "ratio"
// counter is GDI time / raw fill time.
#include "vcl/controls/ExtCtrls.h"
#include "vcl/controls/Forms.h"
#include "vcl/win32/WinGdi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using vcl::HBITMAP;
using vcl::HBRUSH;
using vcl::HDC;
using vcl::HGDIOBJ;
using vcl::HWND;

// Runs work and a raw fill of pixels values per iteration and reports both.
template <class Work>
void AgainstRawFill(benchmark::State& state, size_t pixels, Work work)
{
    std::vector<uint32_t> raw(pixels);
    double rawSeconds = 0, workSeconds = 0;
    uint32_t colour = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::fill(raw.begin(), raw.end(), ++colour);
        benchmark::DoNotOptimize(raw.data());
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        work();
        const auto t2 = Clock::now();
        rawSeconds += std::chrono::duration<double>(t1 - t0).count();
        workSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    state.counters["ratio"] = rawSeconds > 0 ? workSeconds / rawSeconds : 0;
}

struct MemoryTarget {
    HDC Dc = vcl::CreateCompatibleDC(nullptr);
    HBITMAP Bitmap = vcl::CreateCompatibleBitmap(Dc, 400, 300);
    HGDIOBJ Old = vcl::SelectObject(Dc, Bitmap);
    ~MemoryTarget()
    {
        vcl::SelectObject(Dc, Old);
        vcl::DeleteObject(Bitmap);
        vcl::DeleteDC(Dc);
    }
};

void BM_FillRect(benchmark::State& state)
{
    MemoryTarget t;
    HBRUSH brush = vcl::CreateSolidBrush(vcl::RGB(10, 20, 30));
    const vcl::TRect all{0, 0, 400, 300};
    AgainstRawFill(state, 400 * 300, [&] { vcl::FillRect(t.Dc, &all, brush); });
    vcl::DeleteObject(brush);
}
BENCHMARK(BM_FillRect)->UseManualTime();

void BM_TextOut(benchmark::State& state)
{
    MemoryTarget t;
    vcl::SetBkMode(t.Dc, vcl::TRANSPARENT);
    const char text[] = "The quick brown fox 12.50";
    vcl::TSize extent;
    vcl::GetTextExtentPoint32(t.Dc, text, int(sizeof text - 1), &extent);
    AgainstRawFill(state, size_t(extent.cx) * size_t(extent.cy),
                   [&] { vcl::TextOut(t.Dc, 4, 4, text, int(sizeof text - 1)); });
}
BENCHMARK(BM_TextOut)->UseManualTime();

void BM_PaintFormOfPanels(benchmark::State& state)
{
    vcl::Owned<vcl::TForm> form(new vcl::TForm(nullptr));
    form->SetBounds(0, 0, 400, 300);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col) {
            auto* p = new vcl::TPanel(form.get());
            p->SetParent(form.get());
            p->SetBounds(8 + col * 96, 8 + row * 56, 88, 48);
            p->SetCaption("Panel");
        }
    form->Show();
    HWND hwnd = form->GetHandle();
    AgainstRawFill(state, 400 * 300, [&] { vcl::PaintWindowTree(hwnd); });
}
BENCHMARK(BM_PaintFormOfPanels)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
