// A lookup combo over a list dataset of 100,000 records: dropping the list
// down, typing a name's first six letters into it (each key searches) and
// accepting with Enter, and the same search typed into the closed combo, as
// a user does it through the message loop. The baseline is one Locate of
// the whole prefix from the first record, in the same run; each counter is a
// ratio to it. `from_first` is what six Locates from the first record (one
// per key, each for the prefix typed so far) cost: a search that starts
// again at the top on every key.
#include "vcl/controls/Forms.h"
#include "vcl/data/DBCtrls.h"
#include "vcl/data/MemDS.h"
#include "vcl/testing/Input.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

namespace {

constexpr int32_t kRecords = 100'000;
constexpr int32_t kTarget = 90'000;  // the record whose name is searched for
constexpr size_t kPrefix = 6;
const vcl::TLocateOptions kSearch{vcl::loCaseInsensitive, vcl::loPartialKey};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// Lower-case names of eight letters from a fixed seed: short prefixes match
// early records, longer ones only the target.
vcl::String NameOf(std::mt19937& random)
{
    vcl::String name(8, 'a');
    for (char& c : name)
        c = static_cast<char>('a' + random() % 26);
    return name;
}

struct LookupForm {
    vcl::Owned<vcl::TForm> Form{new vcl::TForm(nullptr)};
    vcl::TMemDataSet* List = nullptr;
    vcl::TMemDataSet* Orders = nullptr;
    vcl::TDBLookupComboBox* Combo = nullptr;
    vcl::String Target;

    LookupForm()
    {
        List = new vcl::TMemDataSet(Form.get());
        List->GetFieldDefs()->Add("Id", vcl::ftInteger);
        List->GetFieldDefs()->Add("Name", vcl::ftString, 8);
        List->CreateDataSet();
        std::mt19937 random(20240115);
        for (int32_t id = 1; id <= kRecords; ++id) {
            const vcl::String name = NameOf(random);
            if (id == kTarget)
                Target = name.substr(0, kPrefix);
            List->AppendRecord({id, name});
        }
        Orders = new vcl::TMemDataSet(Form.get());
        Orders->GetFieldDefs()->Add("CityId", vcl::ftInteger);
        Orders->CreateDataSet();
        Orders->AppendRecord({1});
        auto* listSource = new vcl::TDataSource(Form.get());
        listSource->SetDataSet(List);
        auto* orderSource = new vcl::TDataSource(Form.get());
        orderSource->SetDataSet(Orders);
        Combo = new vcl::TDBLookupComboBox(Form.get());
        Combo->SetParent(Form.get());
        Combo->SetListSource(listSource);
        Combo->SetKeyField("Id");
        Combo->SetListField("Name");
        Combo->SetDataSource(orderSource);
        Combo->SetDataField("CityId");
        Form->Show();
        Combo->SetFocus();
        vcl::Application->ProcessMessages();
    }
    // Back to the first record's key, unchosen, with a fresh search.
    void Reset()
    {
        Orders->Cancel();
        vcl::testing::Type("\b");
    }
    bool ChoseTarget() const { return Orders->FieldByName("CityId")->GetAsInteger() != 1 && Combo->GetText().rfind(Target, 0) == 0; }
    double LocateSeconds()
    {
        List->First();
        const auto t0 = Clock::now();
        const bool found = List->Locate("Name", Target, kSearch);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(found);
        return Seconds(t0, t1);
    }
    double FromFirstSeconds()
    {
        double total = 0;
        for (size_t n = 1; n <= kPrefix; ++n) {
            List->First();
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(List->Locate("Name", Target.substr(0, n), kSearch));
            total += Seconds(t0, Clock::now());
        }
        return total;
    }
};

void BM_LookupOpenAndSearch(benchmark::State& state)
{
    LookupForm form;
    double open = 0, search = 0, closed = 0, locate = 0, fromFirst = 0;
    for (auto _ : state) {
        form.Reset();
        const auto t0 = Clock::now();
        vcl::testing::Press(vcl::VK_DOWN, {vcl::ssAlt});
        const auto t1 = Clock::now();
        vcl::testing::Type(form.Target);
        vcl::testing::Press(vcl::VK_RETURN);
        const auto t2 = Clock::now();
        if (!form.ChoseTarget())
            state.SkipWithError("the open list did not choose the record searched for");
        form.Reset();
        const auto t3 = Clock::now();
        vcl::testing::Type(form.Target);
        const auto t4 = Clock::now();
        if (!form.ChoseTarget())
            state.SkipWithError("the closed combo did not choose the record searched for");
        open += Seconds(t0, t1);
        search += Seconds(t1, t2);
        closed += Seconds(t3, t4);
        locate += form.LocateSeconds();
        fromFirst += form.FromFirstSeconds();
        state.SetIterationTime(Seconds(t0, t2));
    }
    state.counters["locate_ms"] = locate / double(state.iterations()) * 1e3;
    state.counters["open"] = open / locate;
    state.counters["open_search"] = search / locate;
    state.counters["closed_search"] = closed / locate;
    state.counters["from_first"] = fromFirst / locate;
}

BENCHMARK(BM_LookupOpenAndSearch)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
