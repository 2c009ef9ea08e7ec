// Painting a flat edit's border, which happens on every non-client paint,
// focus change and mouse enter or leave, beside the bare GDI work of one
// border (take the window DC, frame the rectangle once, give the DC back).
// FlattenControl adds the colour choice and two brushes per call; the
// counter "ratio" gives its cost in bare border paints.
#include "db/MoxLyrDbEdit.h"
#include "vcl/controls/Forms.h"
#include "vcl/win32/WinGdi.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct FlatForm {
    vcl::Owned<vcl::TForm> Form{new vcl::TForm(nullptr)};
    moxlyr::TMoxLyrDbEdit* Edit = nullptr;

    FlatForm()
    {
        Edit = new moxlyr::TMoxLyrDbEdit(Form.get());
        Edit->SetParent(Form.get());
        Edit->SetFlat(true);
        Form->Show();
        vcl::Application->ProcessMessages();
    }
};

void BareBorder(vcl::HWND Window, vcl::HBRUSH Brush)
{
    const vcl::HDC dc = vcl::GetWindowDC(Window);
    vcl::TRect r;
    vcl::GetWindowRect(Window, &r);
    vcl::OffsetRect(&r, -r.Left, -r.Top);
    vcl::FrameRect(dc, &r, Brush);
    vcl::ReleaseDC(Window, dc);
}

void BM_FlattenControl(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kPaints = 500;
    FlatForm f;
    const vcl::HWND window = f.Edit->GetHandle();
    const vcl::HBRUSH brush = vcl::CreateSolidBrush(vcl::RGB(0, 0, 255));
    double bare = 0;
    double flatten = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kPaints; ++i)
            BareBorder(window, brush);
        const auto t1 = Clock::now();
        for (int i = 0; i < kPaints; ++i)
            f.Edit->FlattenControl();
        const auto t2 = Clock::now();
        bare += std::chrono::duration<double, std::nano>(t1 - t0).count();
        flatten += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    vcl::DeleteObject(brush);
    const double paints = static_cast<double>(state.iterations()) * kPaints;
    state.counters["bare_ns"] = bare / paints;
    state.counters["flatten_ns"] = flatten / paints;
    state.counters["ratio"] = flatten / bare;
}
BENCHMARK(BM_FlattenControl);

}  // namespace

BENCHMARK_MAIN();
