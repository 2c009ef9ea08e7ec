// Typing 10,000 characters into a float edit and into a currency edit that
// regroup thousands after every key, beside parsing the same kind of text
// once with Str2Float or Str2Currency. Each key passes the whole path a
// user's key takes (key down, character, key up through the message loop;
// filtering, conversion, regrouping, redisplay). The reported time is the
// typing's; the counters give the cost of one key, the cost of one parse
// and their ratio.
#include "db/MoxLyrDbCurrEdit.h"
#include "db/MoxLyrDbNumEdit.h"
#include "sibling/MoxCurrency.h"
#include "sibling/MoxNumStr.h"
#include "vcl/controls/Forms.h"
#include "vcl/data/MemDS.h"
#include "vcl/win32/WinApi.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kKeys = 10'000;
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

// An edit of class E, set up, bound to a field of the given type, focused
// on a shown form.
template <class E>
struct TypingForm {
    vcl::Owned<vcl::TForm> Form{new vcl::TForm(nullptr)};
    E* Edit = nullptr;

    template <class Setup>
    TypingForm(vcl::TFieldType Type, const Setup& Configure)
    {
        auto* dataSet = new vcl::TMemDataSet(Form.get());
        dataSet->GetFieldDefs()->Add("Amount", Type);
        dataSet->CreateDataSet();
        dataSet->AppendRecord({0.0});
        auto* source = new vcl::TDataSource(Form.get());
        source->SetDataSet(dataSet);
        Edit = new E(Form.get());
        Edit->SetParent(Form.get());
        Configure(*Edit);
        Edit->SetDataSource(source);
        Edit->SetDataField("Amount");
        Form->Show();
        Edit->SetFocus();
        vcl::Application->ProcessMessages();
    }
};

// Types Round (ten keys over the selected text) until kKeys keys went, then
// parses Shown kParses times with Parse; Shown is what the edit must show.
template <class E, class Parse>
void TypeBesideParsing(benchmark::State& state, TypingForm<E>& form, const char* Round, const vcl::String& Shown,
                       const Parse& ParseOnce)
{
    using Clock = std::chrono::steady_clock;
    const int roundLength = static_cast<int>(std::char_traits<char>::length(Round));
    double typingSeconds = 0, parseSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int round = 0; round < kKeys / roundLength; ++round) {
            form.Edit->SelectAll();
            for (const char* key = Round; *key; ++key)
                PressKey(*key);
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kParses; ++i)
            benchmark::DoNotOptimize(ParseOnce(Shown));
        const auto t2 = Clock::now();
        if (form.Edit->GetText() != Shown)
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
    state.counters["parse_ns"] = perParse * 1e9;
    state.counters["ratio"] = perKey / perParse;
}

// A minus over the selected text starts a new number, and the digits are
// regrouped as they come (-1,234,567.8 at the end); the baseline is
// Str2Float.
void BM_TypeWithLiveGrouping(benchmark::State& state)
{
    TypingForm<moxlyr::TMoxDbFloatEdit> form(vcl::ftFloat, [](moxlyr::TMoxDbFloatEdit& e) {
        e.SetThousandSeparators(moxlyr::sepLive);
        e.SetDecimalPlaces(1);
    });
    TypeBesideParsing(state, form, "-1234567.8", "-1,234,567.8",
                      [](const vcl::String& Text) { return moxlyr::Str2Float(Text); });
}

// The currency edit in the locale's currency layout, regrouping while
// typing (1,234,567.89 at the end, the symbol comes when the focus
// leaves); the baseline is Str2Currency of that text.
void BM_TypeCurrencyWithLiveGrouping(benchmark::State& state)
{
    TypingForm<moxlyr::TMoxDbCurrencyEdit> form(vcl::ftCurrency, [](moxlyr::TMoxDbCurrencyEdit& e) {
        e.SetFormatType(moxlyr::cftLocale);
        e.SetThousandSeparators(moxlyr::sepLive);
    });
    TypeBesideParsing(state, form, "1234567.89", "1,234,567.89",
                      [](const vcl::String& Text) { return moxlyr::Str2Currency(Text).Scaled(); });
}

BENCHMARK(BM_TypeWithLiveGrouping)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeCurrencyWithLiveGrouping)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
