/*
 * Checks how a campaign name turns into cooldown rules, read after "ICD_", and into a revenue
 * filter, the networks between "ROFS" and "ROFE". The first two tests call the parsers directly.
 * The others feed conversion data through the scripted attribution service, restart to see what
 * was saved, and watch its effect on interstitials and on the reports of ad revenue.
 */
#include "platform/Content.h"
#include "platform/Json.h"
#include "sdk/ads/AFAttributionSetup.h"
#include "tests/sdk/SdkFixture.h"
#include "toolkit/core/XOREncryption.h"

using namespace testing;
using Tarvex::AFAttributionSetup;
using Tarvex::ROFData;

namespace {

// Each name is paired with the text that the parsed rules report, or "none" if nothing was parsed.
TEST(CampaignName, GivesTheCooldownRules) {
    const RecordedLog log;
    const DateTime installed(2026, 3, 10, 12);
    // The marker may stand anywhere, and one without a number after it is passed over:
    // "ICDx_ICD_5_6" gives 5 and 6. Missing or unreadable later figures become 0, and so does
    // 2147483648, one above the largest int. A first figure that cannot be read gives no rules at
    // all. The report stops before a negative second or third figure, while -1 is accepted as the
    // first.
    const std::pair<std::string, const char*> cases[] = {
        {"promo_ICD_300_60_120_ROFS_netA_ROFE", "ICD_300_60_120"},
        {"ICD_7200_30_90", "ICD_7200_30_90"},
        {"ICD_-1_0_45", "ICD_-1_0_45"},
        {"xICD_+100", "ICD_100_0_0"},
        {"ICDx_ICD_5_6", "ICD_5_6_0"},
        {"ICD_100_x_50", "ICD_100_0_0"},
        {"ICD_100_-5_50", "ICD_100"},
        {"ICD_100_5_-50", "ICD_100_5"},
        {"ICD_2147483647_2147483647_2147483648", "ICD_2147483647_2147483647_0"},
        {"ICD_-2147483648", "Error"},
        {"", "none"},
        {"ICD", "none"},
        {"ICD__5", "none"},
        {"ICDx_5", "none"},
        {"ICD_abc", "none"},
        {"ICD_5x", "none"},
        {"ICD_+-5", "none"},
        {"ICD_" + std::string(100'000, '9'), "none"},
    };
    for (const auto& [name, report] : cases) {
        // The install time is needed twice: a general cooldown above an hour is kept as a start
        // date, and the report works the figure out again from that date.
        const auto rules = AFAttributionSetup::ParseICDData(name, installed);
        // The last name has over 100,000 characters, so a failure prints only its first 50.
        EXPECT_EQ(rules ? rules->GetCampaignString("ICD", installed) : "none", report) << name.substr(0, 50);
    }
    EXPECT_EQ(log.Count("Parsing Error! cooldownGeneral = -2147483648"), 1);

    // 3601 is above one hour, so it becomes a date: 12:00:00 plus 3601 s is 13:00:01, with no
    // playtime left to wait. Exactly 3600 is still counted in playtime, as the last check shows.
    EXPECT_EQ(
        ToJson(AFAttributionSetup::ParseICDData("ICD_3601_1_2", installed)),
        R"({"cooldownGeneral":0,"cooldownSession":1,"cooldownBetween":2,"tutorialRequired":false,)"
        R"("generalStart":"2026-03-10T13:00:01","generalCooldownPlaytimeRemained":0.0,"tutorialCompleted":false})");
    EXPECT_EQ(AFAttributionSetup::ParseICDData("ICD_3600", installed).value().generalCooldownPlaytimeRemained, 3600);
}

TEST(CampaignName, GivesTheRevenueFilter) {
    const RecordedLog log;
    // Empty names between underscores are dropped, and the first "ROFE" ends the list, so netC is
    // not taken. The underscores next to the markers are optional. An end marker ahead of the
    // start gives no filter, even if a complete pair follows.
    const std::pair<const char*, const char*> cases[] = {
        {"x_ROFS_netA__netB_ROFE_netC_ROFE", "ROFS_netA_netB_ROFE"},
        {"ROFSnetAROFE", "ROFS_netA_ROFE"},
        {"ROFS_ROFE", "null"},
        {"ROFSROFE", "null"},
        {"ROFS_netA", "null"},
        {"netA_ROFE", "null"},
        {"ROFE_ROFS_netA_ROFE", "null"},
        {"", "null"},
    };
    for (const auto& [name, report] : cases)
        EXPECT_EQ(ROFData::ParseDataFromCampaignName(name).GetCampaignString(), report) << name;
}

class Campaign : public SdkFixture {
protected:
    // Launches with this campaign as the answer of the attribution service. The values go into the
    // JSON unescaped, so they must not contain quotes. The answer stays set for later launches
    // until a test resets it.
    void InstallFrom(std::string_view a_campaign, std::string_view a_time = "2026-03-10 12:00:00.000") {
        attribution.conversionData =
            fmt::format(R"({{"is_first_launch":true,"media_source":"moon","install_time":"{}","campaign":"{}"}})",
                        a_time, a_campaign);
        LaunchAccepted();
    }

    // Raises an impression as the mediation would. The event carries a pointer to a local, which
    // is valid only during the call.
    void Earn(std::optional<double> a_revenue, std::string a_network, std::string a_country = "PT") {
        const ImpressionData data{a_revenue, a_country, a_network, "rewarded", "unit-7", "Boosts"};
        mediation.e_onImpressionData.Raise(&data);
    }

    ScriptedAttribution& attribution = *vendors.attribution;
};

TEST_F(Campaign, AStartDateHoldsInterstitialsBackAlsoAfterARestart) {
    // The install time is in UTC, so a local offset of five hours must not move the start date.
    driver.clock->SetUtcOffset(std::chrono::hours(5));
    InstallFrom("ICD_7200_0_0_ROFS_netA_ROFE");
    EXPECT_THAT(
        events.Lines("af_campaign"),
        ElementsAre(R"(af_campaign {"icd_data":"ICD_7200_0_0","media_source":"moon","rof_data":"ROFS_netA_ROFE"})"));
    EXPECT_EQ(AdsManager::ShowInter("break"), ON_COOLDOWN);

    // This answer denies a first launch, so its ICD_0 must not replace the saved rules.
    attribution.conversionData = R"({"is_first_launch":false,"campaign":"ICD_0"})";
    driver.Kill();
    // Leaves two seconds of the 7200. The frames of the two launches use up part of them, and the
    // Advance(2) below passes the rest.
    driver.clock->Advance(7198);
    LaunchAccepted();
    EXPECT_EQ(AdsManager::ShowInter("break"), ON_COOLDOWN);
    driver.Advance(2);
    EXPECT_EQ(AdsManager::ShowInter("break"), OK);
}

TEST_F(Campaign, MinusOneWaitsForTheTutorial) {
    InstallFrom("ICD_-1_0_0");
    EXPECT_EQ(AdsManager::ShowInter("break"), ON_COOLDOWN);
    // With -1 no amount of time ends the general cooldown here; the completed tutorial does.
    AdsManager::Instance().SetTutorialComplete(true);
    EXPECT_EQ(AdsManager::ShowInter("break"), OK);
}

TEST_F(Campaign, OnlyTheFirstAnswerThatTellsOfTheLaunchIsExamined) {
    rules.cooldownBetween = 45;
    LaunchAccepted();
    // Unreadable or incomplete answers do not use up the single examination. An answer with
    // "promo" does, although it carries no rules, so the ICD_1_1_1 at the end comes too late and
    // the cooldown stays at 45. All nine are still handed on to the events service.
    for (const char* data : {"", "{", "[1]", "null", R"({"campaign":"ICD_1_1_1"})", R"({"is_first_launch":"yes"})",
                             R"({"is_first_launch":true,"campaign":"promo","install_time":1e999})",
                             R"({"is_first_launch":true,"campaign":"promo","install_time":7})",
                             R"({"is_first_launch":true,"campaign":"ICD_1_1_1"})"})
        attribution.receiver->onConversionDataSuccess(data);

    EXPECT_THAT(events.Lines("af_campaign"),
                ElementsAre(R"(af_campaign {"icd_data":"not_set","media_source":null,"rof_data":"null"})"));
    EXPECT_EQ(AdsManager::GetCooldownBetweenInters(), 45);
    EXPECT_THAT(events.externalAttributions, SizeIs(9));
    EXPECT_THAT(attribution.log, SizeIs(9));
}

TEST_F(Campaign, ExtremeNumbersAndDatesSurviveARestart) {
    // Adding 2147483647 s to the first date would pass the year 9999, the offset of the second
    // puts it before the year 1 in UTC, and the third is no date.
    for (const char* time : {"9999-12-31 23:59:59", "0001-01-01T00:00:00+14:00", "tomorrow"}) {
        InstallFrom("ICD_2147483647_2147483647_-2147483648", time);
        // Without conversion data the second launch has only the saved record to go by.
        attribution.conversionData.reset();
        LaunchAccepted();
        EXPECT_EQ(AdsManager::GetSessionCooldown(), 2147483647) << time;
        EXPECT_EQ(AdsManager::ShowInter("break"), ON_COOLDOWN);
    }
    EXPECT_THAT(driver.log.Errors(), IsEmpty());
}

TEST_F(Campaign, AnInstallFromAClockFarAheadHoldsInterstitialsBackFromNow) {
    // The install time lies ten years ahead of the clock. Counting from it would block
    // interstitials for all that time, so the 7200 s run from the present moment, and the
    // correction is logged once.
    InstallFrom("ICD_7200_0_0", "2036-03-10 12:00:00.000");
    EXPECT_THAT(events.Lines("af_campaign"), ElementsAre(HasSubstr(R"("icd_data":"ICD_7200_0_0")")));
    EXPECT_EQ(AdsManager::ShowInter("break"), ON_COOLDOWN);
    driver.clock->Shift(7200);
    EXPECT_EQ(AdsManager::ShowInter("break"), OK);
    EXPECT_EQ(driver.log.Count("The stored moment install_time lies"), 1);
}

TEST_F(Campaign, AStoredStartFurtherAheadThanACampaignCanSetIsCutBack) {
    // A campaign sets the start at most the largest figure that its name can hold after the install.
    constexpr double kLatest = std::numeric_limits<int>::max();
    const auto now = [&] { return DateTime::FromTimePoint(driver.clock->UtcNow()); };
    struct Kept {
        DateTime start, launchedFrom, launchedTo;
    };
    // Stores a start, starts again on it and saves: what is kept, and the clock on either side of the start.
    const auto startAgainOn = [&](DateTime a_stored) {
        Tarvex::ICDData saved;
        saved.generalStart = a_stored;
        AFAttributionSetup::SetICD_SAVED(saved);
        driver.Step();
        driver.Kill();
        // The clock moves during the launch, so the moment at which the start is cut is known only
        // to lie between these two readings.
        Kept kept{.launchedFrom = now()};
        LaunchAccepted();
        kept.launchedTo = now();
        EXPECT_EQ(AdsManager::ShowInter("break"), ON_COOLDOWN);
        // Losing focus makes the SDK save the rules in force, which the next line reads back.
        driver.LoseFocus();
        kept.start = AFAttributionSetup::ICD_SAVED().value().generalStart;
        driver.GainFocus();
        return kept;
    };
    LaunchAccepted();

    const Kept cut = startAgainOn(DateTime(9999, 12, 31));
    // 2147483647 s are about 68 years, so the year 9999 is cut back to 2094.
    EXPECT_THAT(cut.start, AllOf(Ge(cut.launchedFrom.AddSeconds(kLatest)), Le(cut.launchedTo.AddSeconds(kLatest))));
    EXPECT_EQ(driver.log.Count("The stored moment afattrdataset.generalStart lies"), 1);

    // A start 60 s inside the limit must come back unchanged, without a second log entry.
    const DateTime withinTheBound = now().AddSeconds(kLatest - 60);
    EXPECT_EQ(startAgainOn(withinTheBound).start, withinTheBound);
    EXPECT_EQ(driver.log.Count("The stored moment afattrdataset.generalStart lies"), 1);
}

TEST_F(Campaign, ARecordOfAnotherShapeIsKeptBeforeItIsWrittenOverUnread) {
    const std::string key = std::string(AFAttributionSetup::AF_ROF_DATA_SAVEKEY);
    const std::string sdkKey = driver.ContentFiles().Setting<std::string>("sdkRecordKey");
    // The flag tells whether the old value must be copied aside. An object with a field of the
    // wrong type, an array and a bare number are all valid JSON but not this record; the last case
    // is.
    const std::pair<const char*, bool> cases[] = {
        {R"({"monetizationNetworks":"netA"})", true},
        {R"(["netA"])", true},
        {"7", true},
        {R"({"monetizationNetworks":["netA"]})", false},
    };
    for (const auto& [json, bKept] : cases) {
        driver.Kill();
        // Encrypted with the SDK's own key, so decryption succeeds and only the shape can be at
        // fault.
        const PreferenceValue stored = XOREncryption::Encrypt(json, sdkKey);
        driver.Prefs().SetString(key, std::get<std::string>(stored));
        // Removes the copy left by the previous case, which would otherwise hide a missing one.
        driver.Prefs().Delete(key + ".unreadable");
        driver.Start([] {});  // A run without the SDK's objects, which would read it first.
        AFAttributionSetup::SetROF_SAVED(ROFData::ParseDataFromCampaignName("ROFS_netB_ROFE"));
        driver.Step();
        EXPECT_EQ(driver.StoredValues().contains(key + ".unreadable"), bKept) << json;
        // The copy must equal the encrypted value as it was stored, not a decoded or rewritten
        // form.
        if (bKept)
            EXPECT_EQ(driver.StoredValues().at(key + ".unreadable"), stored) << json;
    }
}

TEST_F(Campaign, WithoutAFilterEveryPaidImpressionIsReported) {
    LaunchAccepted();
    // Zero revenue, absent revenue and a null pointer must produce no report in either service.
    Earn(0, "netA");
    Earn(std::nullopt, "netA");
    mediation.e_onImpressionData.Raise(nullptr);
    Earn(0.25, "netA");
    // An impression from "CN" reaches the impressions service but not attribution, which therefore
    // has a single report.
    Earn(0.5, "netB", "CN");

    EXPECT_THAT(
        attribution.reports,
        ElementsAre(R"(revenue netA scripted 0.25 USD {"custom_AdUnitIdentifier":"unit-7","ad_type":"rewarded"})"));
    EXPECT_THAT(vendors.impressions->events,
                ElementsAre(R"(ad_impression {"ad_platform":"scripted","ad_source":"netA","ad_unit_name":"Boosts",)"
                            R"("ad_format":"rewarded","value":0.25,"currency":"USD"})",
                            HasSubstr("netB")));
}

TEST_F(Campaign, ASavedFilterLimitsTheRevenueReportsAndAddsCustomEvents) {
    InstallFrom("ROFS_netA_ROFE");
    // The filter must now come from the saved record.
    attribution.conversionData.reset();
    LaunchAccepted();
    Earn(0.25, "netA");
    // The revenue report compares names by exact case, so "neta" gets none. It still gets a custom
    // event, under the spelling of the impression. The one from "CN" gets neither.
    Earn(0.5, "neta");
    Earn(0.5, "netA", "CN");

    EXPECT_THAT(attribution.reports, ElementsAre(StartsWith("revenue netA "),
                                                 R"(ad_revenue_custom_netA {"ad_type":"rewarded","netA":"0.25"})",
                                                 R"(ad_revenue_custom_neta {"ad_type":"rewarded","neta":"0.5"})"));
}

}  // namespace
