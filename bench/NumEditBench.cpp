// Typing 10,000 characters into a float edit that regroups thousands after
// every key, beside parsing the same kind of text once with Str2Float. Each
// key passes the whole path a user's key takes (key down, character, key up
// through the message loop; filtering, conversion, regrouping, redisplay).
// The reported time is the typing's; the counters give the cost of one key,
// the cost of one Str2Float call and their ratio.
#include "db/MoxLyrDbNumEdit.h"
#include "sibling/MoxNumStr.h"
#include "vcl/controls/Forms.h"
#include "vcl/data/MemDS.h"
#include "vcl/win32/WinApi.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kKeys = 10'000;
// Ten keys per round: a minus over the selected text starts a new number,
// and the digits are regrouped as they come (-1,234,567.8 at the end).
constexpr const char* kRound = "-1234567.8";
constexpr int kRoundLength = 10;
constexpr int kParses = 100'000;

// A key as the keyboard sends it: down (the loop translates it into its
// character) and up. Only keys without modifiers are typed here.
void PressKey(char Ch)
{
    const vcl::HWND target = vcl::GetFocus();
    const auto vk = static_cast<vcl::WPARAM>(vcl::VkKeyScan(Ch) & 0xFF);
    vcl::PostMessage(target, vcl::WM_KEYDOWN, vk, 1);
    vcl::Application->ProcessMessages();
    vcl::PostMessage(target, vcl::WM_KEYUP, vk, vcl::LPARAM(0xC0000001));
    vcl::Application->ProcessMessages();
}

struct TypingForm {
    vcl::Owned<vcl::TForm> Form{new vcl::TForm(nullptr)};
    vcl::TMemDataSet* DataSet = nullptr;
    moxlyr::TMoxDbFloatEdit* Edit = nullptr;

    TypingForm()
    {
        DataSet = new vcl::TMemDataSet(Form.get());
        DataSet->GetFieldDefs()->Add("Amount", vcl::ftFloat);
        DataSet->CreateDataSet();
        DataSet->AppendRecord({0.0});
        auto* source = new vcl::TDataSource(Form.get());
        source->SetDataSet(DataSet);
        Edit = new moxlyr::TMoxDbFloatEdit(Form.get());
        Edit->SetParent(Form.get());
        Edit->SetThousandSeparators(moxlyr::sepLive);
        Edit->SetDecimalPlaces(1);
        Edit->SetDataSource(source);
        Edit->SetDataField("Amount");
        Form->Show();
        Edit->SetFocus();
        vcl::Application->ProcessMessages();
    }
};

void BM_TypeWithLiveGrouping(benchmark::State& state)
{
    TypingForm form;
    using Clock = std::chrono::steady_clock;
    double typingSeconds = 0, parseSeconds = 0;
    const vcl::String grouped = "-1,234,567.8";
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int round = 0; round < kKeys / kRoundLength; ++round) {
            form.Edit->SelectAll();
            for (const char* key = kRound; *key; ++key)
                PressKey(*key);
        }
        const auto t1 = Clock::now();
        vcl::Extended sum = 0;
        for (int i = 0; i < kParses; ++i)
            sum += moxlyr::Str2Float(grouped);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(sum);
        if (form.Edit->GetText() != grouped)
            state.SkipWithError("the edit does not show the regrouped number");
        const double typing = std::chrono::duration<double>(t1 - t0).count();
        typingSeconds += typing;
        parseSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(typing);
    }
    const double iterations = static_cast<double>(state.iterations());
    const double perKey = typingSeconds / (iterations * kKeys);
    const double perParse = parseSeconds / (iterations * kParses);
    state.SetItemsProcessed(state.iterations() * kKeys);
    state.counters["key_us"] = perKey * 1e6;
    state.counters["str2float_ns"] = perParse * 1e9;
    state.counters["ratio"] = perKey / perParse;
}

BENCHMARK(BM_TypeWithLiveGrouping)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
