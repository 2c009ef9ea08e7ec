#include "Progress.h"

#include <algorithm>

namespace moxlyr::stats {

void TProgressLine::Show(const std::string& Text)
{
    // Padded to cover a longer text shown before.
    const size_t width = Text.size();
    FOut << "\rmoxlyr-stats: " << Text << std::string(FShownWidth > width ? FShownWidth - width : 0, ' ')
         << std::flush;
    FShownWidth = width;
    FShown = true;
}

void TProgressLine::Count(const std::string& Label, int64_t Done)
{
    // Every 65536 rows: often enough to see it move, rarely enough to cost nothing.
    if (FEnabled && Done >= Threshold && Done % 65536 == 0) {
        FLabel = Label;
        Show(Label + ": " + std::to_string(Done) + " rows");
    }
}

void TProgressLine::Start(const std::string& Label, int64_t Total)
{
    FLabel = Label;
    FTotal = Total;
    FDone = 0;
    FShownPercent = -1;
    Step();
}

void TProgressLine::Step()
{
    if (!FEnabled || FTotal < Threshold)
        return;
    const int percent = static_cast<int>(std::min<int64_t>(100, FDone * 100 / FTotal));
    ++FDone;
    if (percent == FShownPercent)
        return;
    FShownPercent = percent;
    Show(FLabel + ": " + std::to_string(percent) + "%");
}

void TProgressLine::Finish()
{
    if (!FShown)
        return;
    Show(FLabel + ": done");
    FOut << "\n" << std::flush;
    FShown = false;
    FShownWidth = 0;
    FTotal = 0;
}

}  // namespace moxlyr::stats
