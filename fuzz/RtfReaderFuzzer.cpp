// libFuzzer entry point; build with fuzz/run-libfuzzer.sh.
#include "fuzz/RtfFuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return moxlyr::fuzz::FuzzReadRtf(data, size);
}
