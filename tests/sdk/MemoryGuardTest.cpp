/*
 * Sets the free and total memory of the scripted device and checks when the guard refuses an ad. A
 * refused request sends an event with both figures in megabytes. The banner is also checked at
 * intervals of game time and hidden or shown again without a request. The constructor launches, so
 * each test changes the figures under a running guard.
 */
#include "platform/Time.h"
#include "sdk/memory/DeviceAdsRamController.h"
#include "tests/sdk/SdkFixture.h"

using namespace testing;
using Sarnet::DeviceAdsRamController;

namespace {

constexpr int64_t kMb = 1024 * 1024;

class MemoryGuard : public SdkFixture {
protected:
    MemoryGuard() { LaunchAccepted(); }

    void SetFree(int64_t a_bytes, int64_t a_totalMb = 4096) { driver.device->memory = {a_bytes, a_totalMb * kMb}; }
};

TEST_F(MemoryGuard, AnAdNeedsATenthOfTheMemoryInWholeMegabytes) {
    // A tenth of 4096 is 409.6, so 410 is enough.
    SetFree(410 * kMb);
    EXPECT_TRUE(DeviceAdsRamController::HaveEnoughRamForAd(REWARDED));
    // Exactly a tenth is enough.
    SetFree(400 * kMb, 4000);
    EXPECT_TRUE(DeviceAdsRamController::HaveEnoughRamForAd(REWARDED));
    // One byte less than 410 MB counts as 409 whole megabytes, which is below 409.6.
    SetFree(410 * kMb - 1);
    EXPECT_FALSE(DeviceAdsRamController::HaveEnoughRamForAd(REWARDED));
    EXPECT_FALSE(DeviceAdsRamController::HaveEnoughRamForAd(INTER));

    EXPECT_THAT(events.Lines("not_enough"), ElementsAre(R"(not_enough_ram_rewarded {"freeRam":409,"totalRam":4096})",
                                                        R"(not_enough_ram_inter {"freeRam":409,"totalRam":4096})"));
}

TEST_F(MemoryGuard, FiguresThatCannotBeHadAllowTheAd) {
    // Neither missing figures nor a total of zero may hold an ad back.
    driver.device->memory.reset();
    EXPECT_TRUE(DeviceAdsRamController::HaveEnoughRamForAd(INTER));
    SetFree(0, 0);
    EXPECT_TRUE(DeviceAdsRamController::HaveEnoughRamForAd(INTER));
}

TEST_F(MemoryGuard, TheBannerGoesWhileMemoryIsShortAndComesBack) {
    SetFree(100 * kMb);
    // The interval of the check runs on game time, so six seconds at scale 0 leave the banner up.
    Time::SetScale(0);
    driver.Advance(6);
    EXPECT_TRUE(mediation.IsBannerVisible());
    Time::SetScale(1);
    driver.Advance(5);
    EXPECT_FALSE(mediation.IsBannerVisible());
    // Hiding the banner at the interval sends no event; only the refusal of a banner that becomes
    // available does, as below.
    EXPECT_THAT(events.Lines("not_enough"), IsEmpty());

    AdsManager::ToggleBanner(true);
    AdsManager::e_onAdAvailable->Raise({"top", BANNER});
    EXPECT_FALSE(mediation.IsBannerVisible());
    EXPECT_THAT(events.Lines("not_enough"), ElementsAre(StartsWith("not_enough_ram_banner ")));

    SetFree(2000 * kMb);
    // Just over one interval, so that one check falls within it.
    driver.Advance(5.1);
    EXPECT_TRUE(mediation.IsBannerVisible());

    // One that the game itself has hidden stays so.
    AdsManager::ToggleBanner(false);
    driver.Advance(5.1);
    EXPECT_FALSE(mediation.IsBannerVisible());
}

}  // namespace
