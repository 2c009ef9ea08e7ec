// One progress line on standard error, rewritten in place, for a terminal
// only: a script reading the stream gets the reports' messages alone.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace moxlyr::stats {

class TProgressLine {
public:
    // Work shorter than this many rows shows no progress.
    static constexpr int64_t Threshold = 1'000'000;

    // Writes nothing unless Enabled (the stream is a terminal).
    TProgressLine(std::ostream& Out, bool Enabled) : FOut(Out), FEnabled(Enabled) {}

    // Rows read so far, of a number not known in advance.
    void Count(const std::string& Label, int64_t Done);
    // A walk over Total steps, shown as a percentage from step to step.
    void Start(const std::string& Label, int64_t Total);
    void Step();
    // Ends the line that is shown, if any.
    void Finish();

private:
    void Show(const std::string& Text);

    std::ostream& FOut;
    bool FEnabled;
    bool FShown = false;
    size_t FShownWidth = 0;
    std::string FLabel;
    int64_t FTotal = 0;
    int64_t FDone = 0;
    int FShownPercent = -1;
};

}  // namespace moxlyr::stats
