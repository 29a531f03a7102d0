// Feeds any text to the SDK as an install campaign. What it finds belongs in tests/robustness/ReadersTest.cpp.

#include <cstdint>

#include "tests/robustness/Readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size) {
    static Readers readers;
    readers.ReadAsCampaign({a_data, a_data + a_size});
    return 0;
}
