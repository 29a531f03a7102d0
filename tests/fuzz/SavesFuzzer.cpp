// Feeds any text to every reader of saved records. What it finds belongs in tests/robustness/ReadersTest.cpp.

#include <cstdint>

#include "tests/robustness/Dice.h"
#include "tests/robustness/Readers.h"
#include "tests/robustness/Records.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* a_data, size_t a_size, size_t a_room);

/// Random bytes are seldom JSON, so it also starts from healthy records, and swaps their members for absurd values.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* a_data, size_t a_size, size_t a_room, unsigned a_seed) {
    Dice dice(a_seed);
    if (dice.OneIn(3))
        return LLVMFuzzerMutate(a_data, a_size, a_room);

    std::string text(a_data, a_data + a_size);
    if (dice.OneIn(20))
        text = dice.Among(dice.OneIn(3) ? ProgressionRecords() : GameRecords()).text;
    else if (const size_t variants = CountAbsurdVariants(text))
        text = AbsurdVariant(text, dice.Below(variants));
    else
        return LLVMFuzzerMutate(a_data, a_size, a_room);
    return text.copy(reinterpret_cast<char*>(a_data), a_room);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* a_data, size_t a_size) {
    static Readers readers;
    readers.ReadAsEveryRecord({a_data, a_data + a_size});
    return 0;
}
