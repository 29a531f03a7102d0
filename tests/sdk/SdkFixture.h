#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "sdk/ads/AdsManager.h"
#include "tests/support/Driver.h"
#include "tests/support/ScriptedVendors.h"

/// The SDK's objects as the start-up scene holds them, on scripted services, with a terms panel of bare buttons.
class SdkFixture : public testing::Test {
protected:
    using AdsManager = Tarvex::AdsManager;
    using enum Tarvex::EAdType;
    using enum Tarvex::EResultCode;
    using EEnding = ScriptedAd::EEnding;

    /// Starts, or starts again, and runs until the flow is over or waits for the player.
    void Launch();
    /// The same for a player who has accepted the terms, so that the ads are loaded.
    void LaunchAccepted();

    /// Replaces a piece of the text of settings.json.
    void ChangeSettings(const std::string& a_from, const std::string& a_to);
    /// Adds what an ad's callback hears to `answers`.
    Callback<bool> Answer();

    Driver driver;
    ScriptedVendors vendors{driver.services};
    ScriptedMediation& mediation = *vendors.mediation;
    ScriptedEventsAnalytics& events = *vendors.events;

    // Authored values, for the next launch.
    Tarvex::ICDData rules;
    bool bDebug = false;

    /// An object that asks for ads.
    Ref<SceneObject> asker;
    std::vector<bool> answers;

private:
    void BuildScene(SceneObject& a_scene);
};
