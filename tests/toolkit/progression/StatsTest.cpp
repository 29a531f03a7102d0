/*
 * Checks that typed statistics survive a restart and that nothing is stored without a record or an
 * id. Setters return the value as stored, so a default coming back means that the call was
 * refused.
 */
#include "toolkit/progression/Stats.h"

#include "tests/toolkit/progression/ProgressionFixture.h"

using namespace Orlix;
using Statistics = ProgressionFixture;

TEST_F(Statistics, SurviveARestart) {
    const DateTime created = DateTime::UtcNow();
    const DateTime lastWin = created.AddSeconds(0.5);
    Stats& before = Make<Stats>();
    before.BeginPlay("Stats");
    EXPECT_EQ(before.Set_INT("wins", 7), 7);
    EXPECT_EQ(before.Set_DT("lastWin", lastWin), lastWin);
    before.Set_STRING("name", "Вера");
    // A missing statistic counts from zero: two steps of 1.25 make 2.5, which reads as 2 when
    // asked for as an integer.
    before.data->DeltaStat("distance", 1.25f);
    before.data->DeltaStat("distance", 1.25f);
    before.Save();

    app.Restart(3600);
    Stats& after = Make<Stats>();
    after.BeginPlay("Stats");
    EXPECT_EQ(after.Get_INT("wins"), 7);
    EXPECT_EQ(after.Get_FLOAT("distance"), 2.5f);
    EXPECT_EQ(after.Get_INT("distance"), 2);
    EXPECT_EQ(after.Get_STR("name"), "Вера");
    EXPECT_EQ(after.Get_DT("lastWin"), lastWin);
    // The creation moment is stamped once; beginning play an hour later does not renew it.
    EXPECT_EQ(after.Get_DT("DateTime_Created"), created);
    // Text that is no date gives the default moment.
    EXPECT_EQ(after.Get_DT("name"), DateTime());
}

TEST_F(Statistics, StoreNothingWithoutARecordOrAnId) {
    Stats& stats = Make<Stats>();
    EXPECT_EQ(stats.Set_INT("wins", 7), 0);
    EXPECT_EQ(stats.Set_DT("lastWin", DateTime::UtcNow()), DateTime());

    stats.BeginPlay(std::nullopt);
    EXPECT_EQ(stats.Set_FLOAT("", 1), 0);
    EXPECT_EQ(stats.Set_STRING("", "text"), "");
    stats.Save();
    // Had the record been created on loading, its stamp would be a minute later.
    app.clock->Advance(60);
    EXPECT_EQ(ToJson(Stats::Load("DefaultStatsSaveKey")),
              R"({"fData":{"Placeholder":123.0},"sData":{"DateTime_Created":"2026-03-10T12:00:00Z"}})");
}
