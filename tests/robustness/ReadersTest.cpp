/*
 * Feeds damaged and extreme texts to one Readers object per test and expects that no reader
 * throws. The first test derives its texts from the healthy progression records, the second brings
 * fixed lists. A failure prints the text or its start, and the loop goes on to the next one.
 */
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

TEST(Readers, TakeTheTextsThatAreMostLikelyToTripThem) {
    // The brackets open 10,000 levels and close none, 1e999 is beyond a double, and midnight on
    // the first day of year 1 at +23:59 falls in the year before it in UTC.
    const std::string kRecords[] = {
        "",
        std::string(10'000, '['),
        R"({"continentsData": {"77": 0, "NONE": "NaN"}, "continentCode": 2147483647})",
        R"({"Data": {"Boost": {"SPEED": {"amount": 2147483647}, "INCOME": null}, "Resource": {"KEY": {"id": "x"}}}})",
        R"({"userBestTime": -2147483648, "startEventTime": "03/10/2026 00:00:00", "completedSectors": 1})",
        R"({"generalStart": "0001-01-01T00:00:00+23:59", "generalCooldownPlaytimeRemained": "NaN"})",
        R"({"prevSessionsPlaytime": 1e999})",
    };
    // 2147483648 is one more than a 32-bit int can hold, and the byte \xff never occurs in UTF-8.
    const std::string kCampaigns[] = {"ICD",
                                      "ICD_",
                                      "ICD_+-1",
                                      "ICD_2147483648",
                                      "ICD_-2147483648_-1",
                                      "ICD_2147483647\n9999-12-31 23:59:59.9999999",
                                      "ROFE_ROFS",
                                      "ROFSROFE",
                                      "ROFS_ROFS_\xff_ROFE",
                                      R"({"is_first_launch": true, "campaign": 7})"};

    Readers readers;
    for (const std::string& text : kRecords)
        EXPECT_NO_THROW(readers.ReadAsEveryRecord(text)) << text.substr(0, 200);
    for (const std::string& text : kCampaigns)
        EXPECT_NO_THROW(readers.ReadAsCampaign(text)) << text;
}

}  // namespace
