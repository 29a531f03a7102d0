/*
 * Connects the top bar's buttons to their panels, starts the screens for a scene, and passes the
 * game's requests on to the panel or effect concerned. BeginPlay has to run before requests that
 * rely on a started screen; the choice of a first continent instead activates the UI by itself.
 * Panels that are already in the scene are called directly, while the first-continent panel and
 * the flying rewards are instantiated from an address and may turn out to be null. Separately,
 * each frame checks whether saves are failing.
 */
#include "game/screens/GameUI.h"

#include "game/events/UIEventButton.h"
#include "game/flow/Constants.h"
#include "game/screens/LobbyUI.h"
#include "game/screens/UIContinentPanel.h"
#include "game/screens/UIGalleryPanel.h"
#include "game/screens/UIKeyVFXAsync.h"
#include "game/screens/UIOflineIncomePanel.h"
#include "game/screens/UIResView.h"
#include "game/screens/UISettingsPanel.h"
#include "game/screens/UISoftResView.h"
#include "game/screens/UpgradeCanvas.h"
#include "game/screens/VibroController.h"
#include "game/skymap/CostCanvas.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/PerApp.h"
#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "toolkit/data/Audio.h"
#include "toolkit/ui/UILoaderBetween.h"
#include "toolkit/ui/UIPopUps.h"
#include "toolkit/ui/UIPopupMessage.h"

namespace Nerin {
namespace {

constexpr float kRewardToastSeconds = 2;
/// Long enough to read two sentences.
constexpr float kSaveFailedToastSeconds = 4;

/// The player has been told that the saves are failing, and none has held since. It outlives the scenes.
PerApp<bool> s_bToldOfFailingSaves;
// Both reward tasks wait this long after starting their effect, so a caller that awaits one
// resumes when the time is up.
constexpr double kFlyInTaskSeconds = 2.5;

}  // namespace

void GameUI::OnCreate() {
    m_closeEventButton->e_onClick.Add(this, &GameUI::OnCloseEventClick);
    m_settingsButton->e_onClick.Add(this, &GameUI::OnSettingsClick);
    m_spaceButton->e_onClick.Add(this, &GameUI::OnSpaceClick);
    m_galleryButton->e_onClick.Add(this, &GameUI::OnGalleryClick);
}

void GameUI::OnFrame() {
    // The flag belongs to the application, so reloading the scene during one spell of failures
    // does not repeat the message.
    bool& bTold = *s_bToldOfFailingSaves;
    if (!Service<Preferences>().IsFailing()) {
        bTold = false;
    } else if (!bTold && InfoPanels) {
        // The flag is set only once the message has been shown. While InfoPanels is null it stays
        // false, and the next frame tries again.
        InfoPanels->ShowInfoPanel(Constants::SIDS::SAVE_FAILED, kSaveFailedToastSeconds);
        bTold = true;
    }
}

void GameUI::BeginPlay(std::shared_ptr<const Orlix::BigNum> a_bigNum) {
    m_lobbyUI->BeginPlay();
    // These two canvases are looked up in the loaded scenes and used at once, so they must exist
    // before BeginPlay is called.
    m_costCanvas = Scenes::Find<CostCanvas>();
    m_costCanvas->BeginPlay();
    m_upgradeCanvas = Scenes::Find<UpgradeCanvas>();
    m_upgradeCanvas->BeginPlay();
    m_continentPanel->BeginPlay();
    m_galleryPanel->BeginPlay();
    m_softResView->BeginPlay(std::move(a_bigNum));
    m_keyResView->BeginPlay();
    ActivateBoostButtons();
    SetEventUI();
    // Activated last, after every screen above has been given its data.
    Object().SetActive(true);
}

void GameUI::EndPlay() {
    m_galleryPanel->EndPlay();
    m_eventButton->EndPlay();
}

void GameUI::OnSettingsClick() {
    m_settingsPanel->Show();
}

void GameUI::OnSpaceClick() {
    m_continentPanel->Show();
}

void GameUI::OnGalleryClick() {
    m_galleryPanel->Show();
}

void GameUI::ShowOfflineIncome(const Orlix::BigNum& a_amount, double a_seconds) {
    m_oflineIncomePanel->Show();
    m_oflineIncomePanel->SetStartValue(a_amount, a_seconds);
    VibroController::Vibrate();
}

void GameUI::ShowContinentComplete() {
    m_continentPanel->ShowOnContinentComplete();
    UpdateNotification(true);
}

Task GameUI::ShowChooseStartContinent() {
    Orlix::UILoaderBetween::Hide();
    const Ref<SceneObject> instance = co_await Assets::Instantiate(*this, m_chooseContinentPanel, &Object());
    // Runs whether or not the panel could be made; without a UIContinentPanel only the offer
    // itself is skipped.
    Object().SetActive(true);
    if (auto* panel = instance ? instance->Get<UIContinentPanel>() : nullptr)
        panel->ShowForStart();
}

void GameUI::ShowInterIncomePopUp(const Orlix::BigNum& a_amount) {
    // An amount of zero or less shows nothing, so a break without a reward passes silently.
    if (a_amount.amount <= 0 || !m_interIncomePopup)
        return;

    m_interIncomePopup->Show("SID_INTER_AD_WATCHED", kRewardToastSeconds);
    // The amount is written by a second component on the popup's object; without one, the popup
    // shows its message alone.
    if (auto* view = m_interIncomePopup->Object().Get<UISoftResView>())
        view->UpdateBigNumText(a_amount.amount);
}

void GameUI::RestoreSavedBoost(int a_adsCoeff, DateTime a_timeToFinishBoost) {
    m_lobbyUI->RestoreSavedBoost(a_adsCoeff, a_timeToFinishBoost);
}

void GameUI::UpdateNotification(bool a_show) {
    m_spaceBtnNotification->SetActive(a_show);
}

void GameUI::ActivateBoostButtons() {
    m_lowerBoostPanel->SetActive(true);
}

Task GameUI::ShowKeyVFX(Ref<SceneObject> a_startPoint, CancellationToken a_cancellation) {
    const Ref<SceneObject> instance =
        co_await Assets::Instantiate(*this, Constants::AssetAddresses::VFX_ResKey, m_fxParent.Get());
    if (auto* effect = instance ? instance->Get<UIKeyVFXAsync>() : nullptr)
        effect->ShowKeyReceived(m_keyResView->ImageT(), *a_startPoint, "");
    // The sound and the wait do not depend on the effect, so the caller's timing is the same when
    // the instance is null.
    Orlix::Audio::PlaySound(Constants::Sounds::COLLECT);
    // The token reaches only this wait; the instantiation above is not given it.
    co_await Seconds(kFlyInTaskSeconds, a_cancellation);
}

Task GameUI::ShowObjVFX(Ref<SceneObject> a_startPoint, CancellationToken a_cancellation, std::string a_iconName) {
    // Created under the parent of m_fxParent, unlike the key. There is no sound here, and the
    // icon's name tells the shared effect what to show.
    const Ref<SceneObject> instance =
        co_await Assets::Instantiate(*this, Constants::AssetAddresses::VFX_ObjKey, m_fxParent->Parent());
    if (auto* effect = instance ? instance->Get<UIKeyVFXAsync>() : nullptr)
        effect->ShowKeyReceived(m_galleryButton->Object(), *a_startPoint, a_iconName);
    co_await Seconds(kFlyInTaskSeconds, a_cancellation);
}

}  // namespace Nerin
