#include <gmock/gmock.h>

#include "tests/robustness/Readers.h"

namespace {

TEST(Readers, TakeAnAbsurdValueInAnyMemberOfTheProgressionRecords) {
    Readers readers;
    for (const Record& record : ProgressionRecords()) {
        for (size_t i = 0; i < CountAbsurdVariants(record.text); ++i) {
            const std::string text = AbsurdVariant(record.text, i);
            EXPECT_NO_THROW(readers.ReadAsEveryRecord(text)) << text.substr(0, 400);
        }
    }
}

}  // namespace
