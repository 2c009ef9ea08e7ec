// The subject of bench/walk-instructions.py: walks an in-memory dataset with
// FindFirst/FindNext, as the statistics routines do, reading one float field
// by name on every record, while a data source and a field data link (what
// a bound control holds) hear every notification.
//
//     DataSetWalk RECORDS
//
// The walk runs in MoxlyrBenchWalk, so that callgrind's --toggle-collect can
// count its instructions alone. The program prints how many allocations the
// walk made per record, counted by its own operator new.
#include "vcl/data/DBCtrls.h"
#include "vcl/data/MemDS.h"

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

size_t gAllocations = 0;

}  // namespace

// libstdc++'s operator delete releases with free(), so only new is replaced.
void* operator new(size_t size)
{
    ++gAllocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

extern "C" __attribute__((noinline)) double MoxlyrBenchWalk(vcl::TDataSet* DataSet)
{
    double sum = 0;
    if (DataSet->FindFirst()) {
        do
            sum += DataSet->FieldByName("Amount")->GetAsFloat();
        while (DataSet->FindNext());
    }
    return sum;
}

int main(int argc, char** argv)
{
    const int records = argc > 1 ? std::atoi(argv[1]) : 100'000;
    vcl::Owned<vcl::TComponent> root(new vcl::TComponent(nullptr));
    auto* dataSet = new vcl::TMemDataSet(root.get());
    dataSet->GetFieldDefs()->Add("Id", vcl::ftInteger);
    dataSet->GetFieldDefs()->Add("Name", vcl::ftString, 20);
    dataSet->GetFieldDefs()->Add("Amount", vcl::ftFloat);
    dataSet->CreateDataSet();
    for (int i = 0; i < records; ++i)
        dataSet->AppendRecord({i, "item", i * 0.5});
    auto* source = new vcl::TDataSource(root.get());
    source->SetDataSet(dataSet);
    vcl::Owned<vcl::TFieldDataLink> link(new vcl::TFieldDataLink());
    link->SetFieldName("Amount");
    link->SetDataSource(source);

    const size_t before = gAllocations;
    const double sum = MoxlyrBenchWalk(dataSet);
    const size_t allocations = gAllocations - before;
    std::printf("records %d, sum %.1f, allocations per record %.3f\n", records, sum,
                static_cast<double>(allocations) / records);
    return 0;
}
