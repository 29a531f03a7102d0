#include "game/screens/GameUI.h"

#include "game/flow/Constants.h"
#include "game/screens/LobbyUI.h"
#include "game/screens/UIKeyVFXAsync.h"
#include "game/screens/UIResView.h"
#include "game/screens/UISoftResView.h"
#include "game/skymap/CostCanvas.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/Scenes.h"
#include "toolkit/data/Audio.h"
#include "toolkit/ui/UIPopupMessage.h"

namespace Nerin {
namespace {

constexpr float kRewardToastSeconds = 2;
constexpr double kFlyInTaskSeconds = 2.5;

}  // namespace

void GameUI::OnCreate() {
    m_closeEventButton->e_onClick.Add(this, &GameUI::OnCloseEventClick);
}

void GameUI::BeginPlay(std::shared_ptr<const Orlix::BigNum> a_bigNum) {
    m_lobbyUI->BeginPlay();
    m_costCanvas = Scenes::Find<CostCanvas>();
    m_costCanvas->BeginPlay();
    m_softResView->BeginPlay(std::move(a_bigNum));
    m_keyResView->BeginPlay();
    ActivateBoostButtons();
    SetEventUI();
    Object().SetActive(true);
}

void GameUI::ShowInterIncomePopUp(const Orlix::BigNum& a_amount) {
    if (a_amount.amount <= 0 || !m_interIncomePopup)
        return;

    m_interIncomePopup->Show("SID_INTER_AD_WATCHED", kRewardToastSeconds);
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
    Orlix::Audio::PlaySound(Constants::Sounds::COLLECT);
    co_await Seconds(kFlyInTaskSeconds, a_cancellation);
}

Task GameUI::ShowObjVFX(Ref<SceneObject> a_startPoint, CancellationToken a_cancellation, std::string a_iconName) {
    const Ref<SceneObject> instance =
        co_await Assets::Instantiate(*this, Constants::AssetAddresses::VFX_ObjKey, m_fxParent->Parent());
    if (auto* effect = instance ? instance->Get<UIKeyVFXAsync>() : nullptr)
        effect->ShowKeyReceived(m_galleryButton->Object(), *a_startPoint, a_iconName);
    co_await Seconds(kFlyInTaskSeconds, a_cancellation);
}

}  // namespace Nerin
