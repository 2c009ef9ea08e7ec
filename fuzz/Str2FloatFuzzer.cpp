// libFuzzer entry point; build with fuzz/run-libfuzzer.sh.
#include "fuzz/NumberFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return moxlyr::fuzz::FuzzStr2Float(data, size);
}
