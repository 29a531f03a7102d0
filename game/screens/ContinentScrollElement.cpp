/*
 * Draws one continent's card from the profile and the running map, and reloads the scene on that
 * continent when it is chosen. Init has to come first, since the mode it stores decides everything
 * that is looked up later. OnShow then refreshes in a fixed order: progress first, because the
 * percentage text is read back from the slider, and the check for a new continent last, because it
 * overrides the lock and the button set before it.
 */
#include "game/screens/ContinentScrollElement.h"

#include "game/flow/Constants.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInstance.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/User.h"
#include "game/skymap/SkyMap.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/data/Locale.h"
#include "toolkit/ui/UILoaderBetween.h"

namespace Nerin {
namespace {

constexpr float kBounceDelay = 0.5f;
constexpr Color kFirstChoiceTint{0.27f, 1, 0.8f, 1};

const UserData& Profile() {
    return GameController::I().User().uData;
}

}  // namespace

void ContinentScrollElement::OnCreate() {
    m_selectButton->e_onClick.Add(this, &ContinentScrollElement::OnSelectButtonClick);
}

void ContinentScrollElement::Init(EGameMode a_gameMode) {
    m_gameMode = a_gameMode;
    const std::string name(EnumName(a_gameMode));
    Object().SetName(name);

    const std::string picture = Orlix::FormatText("{0}/{1}.psd", Constants::AssetAddresses::ContinentsImages, name);
    Orlix::LoadSpriteAsync(m_sliderBG, picture);
    Orlix::LoadSpriteAsync(m_sliderProgress, picture);
    m_continentTitle->SetText(Orlix::Locale::GetText("SID_" + name));
    RefreshProgress();
}

void ContinentScrollElement::OnShow() {
    RefreshProgress();
    CheckForCurrent();
    CheckNeedSelect();
}

bool ContinentScrollElement::IsCurrent() const {
    return m_gameMode == GameInstance::Mode();
}

void ContinentScrollElement::RefreshProgress() {
    // The map being played is measured live, as its stored figure may be behind. Other continents
    // use the stored figure, and one without an entry shows 0.
    const auto& stored = Profile().continentsData;
    if (IsCurrent())
        m_progressSlider->SetValue(GameController::I().SkyMap->CalculateProgressPercent());
    else
        m_progressSlider->SetValue(stored.contains(m_gameMode) ? stored.at(m_gameMode) : 0);
}

void ContinentScrollElement::CheckForCurrent() {
    // Having an entry is what counts as opened, even at 0 percent. The current map shows neither
    // lock nor button, only its sign.
    const bool bOpened = Profile().continentsData.contains(m_gameMode);
    m_lockIcon->Object().SetActive(!bOpened && !IsCurrent());
    m_selectButton->Object().SetActive(bOpened && !IsCurrent());
    m_currentSign->SetActive(IsCurrent());
    m_percenText->Object().SetActive(bOpened);
    // The slider runs to 100 but a fraction is passed on, so 45 goes in as 0.45.
    m_percenText->SetText(Orlix::ToPercent(m_progressSlider->Value() / 100, true));
}

void ContinentScrollElement::CheckNeedSelect() {
    if (!GameController::I().IsNeedToOpenNewContinent())
        return;

    // The condition does not depend on this card, so while a new continent is due, every card but
    // the current one can be chosen, whatever its lock said.
    m_lockIcon->Object().SetActive(false);
    m_selectButton->Object().SetActive(!IsCurrent());
}

void ContinentScrollElement::HideButton() {
    // In spite of the name, this leaves the button visible at full size, which undoes any scale
    // left by an earlier bounce.
    m_selectButton->Object().SetActive(true);
    m_selectButton->Object().SetLocalScale(1);
}

void ContinentScrollElement::DOAppearButton(Callback<> a_callback) {
    NerinExtra::DoDefaultPunchScale(m_selectButton->Object(), 1, kBounceDelay, {}, std::move(a_callback));
}

void ContinentScrollElement::ShowAtStart() {
    m_lockIcon->Object().SetActive(false);
    HideButton();
    m_sliderBG->m_color = kFirstChoiceTint;
}

void ContinentScrollElement::OnSelectButtonClick() {
    // The profile is reached through the controller, so its existence has to be tested first.
    if (GameController::Exist() && Profile().IsNew()) {
        TarvexAnalytics::AnalyticsManager::CustomEvent(Constants::Analytics::FirstContinent,
                                                       {{"continent", std::string(EnumName(m_gameMode))}}, true);
    }
    // Keeps a second tap from starting another reload while the loader is coming up.
    m_selectButton->SetInteractable(false);
    Orlix::UILoaderBetween::Show(Bind(this, [this] {
        // The mode is switched before the reload so that the new scene starts on the chosen map.
        // Both wait for the loader's callback, so the old scene keeps its own mode until then.
        GameInstance::I().SwitchGameMode(m_gameMode);
        GameInstance::I().ReloadScene();
    }));
}

}  // namespace Nerin
