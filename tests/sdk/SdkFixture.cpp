/*
 * Builds the SDK's scene and starts the driver on it, as often as a test asks. Launch registers
 * BuildScene as the start scene, loads it and runs a few frames; LaunchAccepted first ends the
 * current run and stores the accepted terms. The authored values in `rules` and `bDebug` are read
 * while the scene is built, so a change takes effect at the next launch.
 */
#include "tests/sdk/SdkFixture.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "platform/Scenes.h"
#include "sdk/ads/MediationComp.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/AttributionComp.h"
#include "sdk/analytics/EventsAnalyticsComp.h"
#include "sdk/analytics/ImpressionsAnalyticsComp.h"
#include "sdk/analytics/PlaytimeDataSaver.h"
#include "sdk/consent/TermsAndPrivacyPolicyFlow.h"
#include "sdk/consent/UITermsPanel.h"
#include "sdk/memory/DeviceAdsRamController.h"

using namespace Tarvex;
using namespace TarvexAnalytics;

namespace {

// Serves as the builder of the panel's prefab and fills the given root. Tests tap the buttons by
// the names given here, so renaming one breaks them.
void BuildTermsPanel(SceneObject& a_root) {
    const auto addButton = [&](const char* a_name, float a_y) -> Button& {
        SceneObject& button = a_root.AddChild(a_name);
        button.Rect().Place(Anchor::kCenter, {0, a_y}, {400, 100});
        button.Add<Image>();
        return button.Add<Button>();
    };
    auto& panel = a_root.Add<UITermsPanel>();
    panel.AcceptButton = addButton("Accept", 0);
    panel.PrivacyButton = addButton("Privacy", 200);
    panel.PrivacyLink = "https://example.com/privacy";
}

}  // namespace

void SdkFixture::BuildScene(SceneObject& a_scene) {
    a_scene.AddChild("Screen").Add<Canvas>();
    // Points to the new scene's object after each launch; a plain reference taken from it earlier
    // must not be used any more.
    asker = a_scene.AddChild("Asker");

    SceneObject& ads = a_scene.AddChild("Ads");
    // Copies the authored rules, so what the SDK does to its own does not change the fixture's.
    ads.Add<AdsManager>().m_icd = rules;
    auto& wrapper = ads.Add<MediationComp>();
    wrapper.m_debugLogsOn = wrapper.m_debugTestSuiteOn = bDebug;
    ads.Add<TermsAndPrivacyPolicyFlow>().m_termsPanelPrefab = {"TermsPanel", BuildTermsPanel};

    SceneObject& analytics = a_scene.AddChild("Analytics");
    analytics.Add<AnalyticsManager>();
    analytics.Add<EventsAnalyticsComp>().m_debugLogsOnDevice = bDebug;
    analytics.Add<PlaytimeDataSaver>();
    analytics.Add<AttributionComp>();
    analytics.Add<ImpressionsAnalyticsComp>();

    a_scene.AddChild("Guard").Add<Sarnet::DeviceAdsRamController>();
}

void SdkFixture::Launch() {
    driver.Start([this] {
        Scenes::Register("Start", [this](SceneObject& a_scene) { BuildScene(a_scene); });
        Scenes::Load("Start");
    });
    // Twelve frames, not a fixed time: with frames of 0.25 s they last 3 s.
    driver.Step(12);
}

void SdkFixture::LaunchAccepted() {
    driver.Quit();
    // Stored between the end of the old run and the start of the new one, so the terms flow
    // already finds it.
    driver.Prefs().SetInt("UserAcceptTerms", 1);
    Launch();
}

void SdkFixture::ChangeSettings(const std::string& a_from, const std::string& a_to) {
    std::string text = driver.ContentFiles().Read("settings.json").value();
    // Replaces the first match only. If `a_from` is missing, find gives npos and replace throws
    // std::out_of_range, so a misspelt piece fails the test. Changes add up, because the text read
    // is the one last overridden.
    driver.ContentFiles().Override("settings.json", text.replace(text.find(a_from), a_from.size(), a_to));
}

Callback<bool> SdkFixture::Answer() {
    // Captures the fixture, so the callback must not be called after the test has ended. Results
    // of several ads go into one list in the order they arrive.
    return Unowned([this](bool a_bResult) { answers.push_back(a_bResult); });
}
