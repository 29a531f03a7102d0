/*
 * Builds the start-up objects for ads, consent and analytics, and a button that reopens the
 * privacy options. AddSdkObjects sets the text lookup first, then adds the ads manager's object,
 * the analytics object and the memory guard to the scene. The terms panel takes another path: its
 * builder is handed to the consent flow as a function, along with the canvas that is to hold it.
 * Components are wired through their public fields right after they are added.
 */
#include "app/sdk/SdkObjects.h"

#include "app/ui/Buttons.h"
#include "platform/Content.h"
#include "platform/local/LocalServices.h"
#include "sdk/ads/MediationComp.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/AttributionComp.h"
#include "sdk/analytics/EventsAnalyticsComp.h"
#include "sdk/analytics/ImpressionsAnalyticsComp.h"
#include "sdk/analytics/PlaytimeDataSaver.h"
#include "sdk/consent/ConsentSettingsButton.h"
#include "sdk/consent/TermsAndPrivacyPolicyFlow.h"
#include "sdk/consent/UITermsPanel.h"
#include "sdk/memory/DeviceAdsRamController.h"
#include "toolkit/data/Locale.h"

namespace Nerin {
namespace {

/// Seconds. They hold for an install whose campaign sets none.
struct InterstitialCooldowns {
    int general = 0, session = 0, between = 0;

    JSON_RECORD(InterstitialCooldowns, general, session, between)
};

/// A row that leads to a web page.
Button& PageButton(SceneObject& a_parent, std::string a_name, std::string_view a_sid, float a_y, float a_width) {
    SceneObject& row = Ui::Card(a_parent, std::move(a_name), Ui::At({0, a_y}, {a_width, 108}));
    // The right margin of 100 keeps the text off the icon, which reaches 36 + 48 = 84 in from that
    // edge, so 16 stay free.
    Ui::Translated(row, "Label", a_sid, Ui::Fill({40, 0, 100, 0}), 38).SingleLine().Align(Anchor::kLeft);
    Ui::Picture(row, "Icon", "Icons[OpenPage]", Ui::Docked(Anchor::kRight, {-36, 0}, {48, 48}), Theme::kMutedText);
    // A card's plate is made to ignore the pointer. MakeClickable finds that Image and turns the
    // pointer on, so the whole row answers.
    return Ui::MakeClickable(row);
}

void BuildTermsPanel(SceneObject& a_root) {
    // 900 - 2 * 56 = 788, the width between the window's paddings.
    constexpr float kWidth = Theme::kPopupWidth - 2 * Theme::kPadding;

    a_root.Rect().Stretch();
    Ui::Group(a_root, "Background").Add<Image>().Gradient(Theme::kPanel, Theme::kNight);
    const SpriteRef stars = Assets::GetSprite("Sky[FarStars1]");
    // How often the sprite's width goes into the canvas width of 1080: a sprite 540 wide gives 2.
    Ui::Group(a_root, "Stars").Add<Image>(stars).Tiled(Theme::kCanvasSize.x / stars->Size().x);
    SceneObject& window = Ui::Window(a_root, "Window", Ui::At({0, -70}, {Theme::kPopupWidth, 1040}));
    Ui::Halo(window, Ui::At({0, 540}, {620, 620}), Theme::kSky);
    // The window's top edge is 1040 / 2 = 520 above its middle, so at 540 about half the mascot
    // stands out over it. The halo is added before, to lie behind.
    Ui::Picture(window, "Mascot", "Placeholder[Mascot]", Ui::At({0, 540}, {520, 520}));
    Ui::Translated(window, "Title", "SID_GATE_TITLE", Ui::At({0, 330}, {kWidth, 110}), Theme::kTitleSize);
    Ui::Translated(window, "Text", "SID_GATE_DESC", Ui::At({0, 150}, {kWidth, 250}), Theme::kBodySize,
                   Theme::kMutedText);

    auto& panel = a_root.Add<Tarvex::UITermsPanel>();
    panel.PrivacyLink = Setting("termsAndPrivacyUrl");
    // The two rows are 108 high with their middles 128 apart, which leaves 20 between them.
    panel.TermsButton = PageButton(window, "Terms", "SID_GATE_TERMS", -60, kWidth);
    panel.PrivacyButton = PageButton(window, "Privacy", "SID_GATE_PRIVACY", -188, kWidth);
    panel.AcceptButton =
        Ui::TextButton(window, "Accept", "SID_GATE_ACCEPT", Ui::EButton::MAIN,
                       Ui::Docked(Anchor::kBottom, {0, Theme::kPadding}, {kWidth, Theme::kButtonHeight}));
}

void AddAdsManager(SceneObject& a_scene) {
    SceneObject& object = a_scene.AddChild("AdsManager");

    const auto cooldowns = Service<Content>().Setting<InterstitialCooldowns>("interstitialCooldowns");
    object.Add<Tarvex::AdsManager>().m_icd = {.cooldownGeneral = cooldowns.general,
                                              .cooldownSession = cooldowns.session,
                                              .cooldownBetween = cooldowns.between};
    object.Add<Tarvex::MediationComp>();

    auto& flow = object.Add<Tarvex::TermsAndPrivacyPolicyFlow>();
    flow.m_termsPanelPrefab = {"TermsPanel", BuildTermsPanel};
    // 400 is the highest value in Theme::Order, so the terms cover even the loading screen at 300.
    // The canvas is a child of the ads manager's object and shares its lifetime.
    flow.m_termsPanelParentCanvas = Ui::ScreenCanvas(object, "TermsCanvas", Theme::Order::kTerms);
}

void AddAnalyticsManager(SceneObject& a_scene) {
    using namespace TarvexAnalytics;

    SceneObject& object = a_scene.AddChild("AnalyticsManager");
    object.Add<AnalyticsManager>();
    object.Add<EventsAnalyticsComp>();
    object.Add<PlaytimeDataSaver>();
    object.Add<AttributionComp>();
    object.Add<ImpressionsAnalyticsComp>();
}

}  // namespace

void AddSdkObjects(SceneObject& a_scene) {
    SetLocalTextLookup(Orlix::Locale::GetText);
    AddAdsManager(a_scene);
    AddAnalyticsManager(a_scene);
    // After the ads manager, or it would leave the banner unguarded.
    a_scene.AddChild("DeviceAdsRamController").Add<Sarnet::DeviceAdsRamController>();
}

SceneObject& AddConsentSettingsButton(SceneObject& a_parent) {
    // Object() steps from the Button back to the object that carries it, so the component that
    // hides it sits beside the Button itself.
    SceneObject& button = Ui::LinkButton(a_parent, "PrivacyOptions", "SID_CONSENT_OPTIONS").Object();
    button.Add<Tarvex::ConsentSettingsButton>();
    return button;
}

}  // namespace Nerin
