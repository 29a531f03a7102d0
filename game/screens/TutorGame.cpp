/*
 * Runs the tutorial as a state machine that moves forward only. SetStep is the single way into a
 * step: it clears the hand, stops the upgrade hint, starts the routine of the new step and stores
 * the step in the profile. Game events call in when a star is linked or upgraded or when the
 * upgrade popup opens or closes. The routines wait in between, so they check the state again
 * before they point at something.
 */
#include "game/screens/TutorGame.h"

#include <algorithm>

#include "game/flow/Configs.h"
#include "game/flow/GameController.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/User.h"
#include "game/screens/UpgradeCanvas.h"
#include "game/skymap/InputControl.h"
#include "game/skymap/Sector.h"
#include "game/skymap/SkyMap.h"
#include "game/skymap/Star.h"
#include "game/skymap/UnlockSectorCanvas.h"
#include "platform/RectTransform.h"
#include "platform/SceneObject.h"

namespace Nerin {
namespace {

using enum TutorGame::TUTOR_STEP;

constexpr float kPauseBetweenGlides = 0.75f;
constexpr double kPopupOpensSeconds = 0.3;
/// The point of the pay button at which the hand hides none of the popup.
constexpr Vec2 kBesideThePrice{0.88f, 0.5f};
constexpr double kBeforeZoneSeconds = 1;
constexpr double kAfterZoneSeconds = 5;

UserData& Profile() {
    return GameController::I().User().uData;
}

const SkyMap& Map() {
    return *GameController::I().SkyMap;
}

// A continent counts as later when it is in the opened list but not first: with two opened, the
// second gives true. One that is not listed gives false, so the tutorial still runs there.
bool IsOnLaterContinent() {
    const std::vector<EGameMode>& opened = Profile().continentByOpenIdx;
    const auto current = std::ranges::find(opened, Profile().continentCode);
    return current != opened.end() && current != opened.begin();
}

Ref<Star> FirstStarOf(const Sector& a_sector, bool a_bConnected) {
    for (const Ref<Star>& star : a_sector.AllStars()) {
        if (star->IsConnected == a_bConnected)
            return star;
    }
    return nullptr;
}

/// Only a producing star answers a tap, and after a load the first country need not be the one that was linked.
Ref<Star> FirstProducingStar() {
    for (const Ref<Sector>& sector : Map().OpenSectors()) {
        for (const Ref<Star>& star : sector->AllStars()) {
            if (star->production)
                return star;
        }
    }
    return nullptr;
}

}  // namespace

void TutorGame::SetStep(TUTOR_STEP a_step, Ref<SceneObject> a_target) {
    // The present step passes this test, which lets the closing popup enter UPGRADE again.
    if (IsOnLaterContinent() || a_step < m_step)
        return;

    m_step = a_step;
    HideHand();
    // A hint still polling for money would otherwise run beside the one that UPGRADE starts again.
    m_upCoroutine.Stop();
    switch (a_step) {
        case CONNECT:
            ShowConnectRoutine();
            break;
        case UPGRADE:
            m_upCoroutine = ShowUpgradeStarRoutine();
            break;
        case NEW_SECTOR:
            // A player who already has a second sector needs no hint, but the step is still
            // entered and stored.
            if (GameController::I().SkySave().userSectors.size() <= 1)
                ShowNewSectorRoutine();
            break;
        case NEW_ZONE:
            ShowNewZoneRoutine(a_target);
            break;
        default:
            TryDestroyTutor(a_step);
    }
    // This must follow the switch, because ShowUpgradeStarRoutine compares the value stored before
    // to tell a first entry from a repeated one.
    Profile().tutorStep = static_cast<int>(m_step);
}

void TutorGame::OnStarConnected() {
    // The looping sequence goes first, since its next callback would show the hand again.
    m_sequence.Kill();
    HideHand();
    SetStep(UPGRADE);
}

void TutorGame::OnStarUpgraded() {
    HideHand();
    if (m_step == UPGRADE)
        SetStep(NEW_SECTOR);
}

void TutorGame::OnUpgradeCanvasShown(UpgradeCanvas* a_canvas) {
    if (m_step > UPGRADE)
        return;

    // The popup is remembered during CONNECT too, so that the upgrade hint can find it already
    // open.
    m_upgradeCanvas = a_canvas;
    if (m_step != UPGRADE)
        return;
    // An open popup draws the hand to its button; a closed one restarts the step, which sends the
    // hand back to the star.
    if (a_canvas)
        PointToUpgradeButton(a_canvas);
    else
        SetStep(UPGRADE);
}

Routine TutorGame::ShowConnectRoutine() {
    m_sequence.Kill();
    const Sector& country = *Map().OpenSectors().at(0);
    const Ref<Star> from = FirstStarOf(country, true);
    const Ref<Star> to = FirstStarOf(country, false);
    // There is nothing to teach without both a linked and an unlinked star, or once a second star
    // is linked.
    if (!from || !to || country.GetConnectedStarsCount() > 1)
        co_return;

    co_await Seconds(m_timeBetweenShowWay);
    // The player may have made the link during the wait.
    if (!to->IsConnected && m_step == CONNECT)
        ShowWay(*from, *to);
}

void TutorGame::ShowWay(const Star& a_from, const Star& a_to) {
    m_pointerHand->SetPosition(a_from.Position());
    m_pointerHand->SetLocalScale(1);
    ShowHand();

    // With the default times one round takes 0.5 for the punch, 1 for the glide and 0.75 for the
    // pause, 2.25 seconds in all.
    m_sequence = Sequence(*this);
    m_sequence.AppendCallback(Bind(this, &TutorGame::ShowHand))
        .Append(TweenPunchScale(m_pointerHand, Vec3(0.1f), 0.5f, 1, 1))
        .Append(TweenMove(m_pointerHand, a_to.Position(), m_timeToShowWay).SetEase(EEase::IN_OUT_SINE))
        .AppendCallback(Bind(this, &TutorGame::HideHand))
        .AppendInterval(kPauseBetweenGlides)
        .SetLoops(Tween::kForever);
}

Routine TutorGame::ShowUpgradeStarRoutine() {
    // On the first entry the profile still holds the step before, so the player gets to enjoy the first link in peace.
    if (const auto stored = static_cast<TUTOR_STEP>(Profile().tutorStep); stored != UPGRADE) {
        TryDestroyTutor(stored);
        co_return;
    }

    m_upgradePrice = Soft(Configs::I().upgradeConfig.GetUpgradePrice(0, 0));
    while (!CanPayUpgrade())
        co_await Seconds(m_timeBetweenShowUpgrade);

    // The popup may have opened or closed while the loop waited for money, so the target is chosen
    // only now.
    if (m_upgradeCanvas)
        PointToUpgradeButton(m_upgradeCanvas);
    else
        PointToStarToUpgrade();
}

void TutorGame::PointToStarToUpgrade() {
    if (!m_firstStar)
        m_firstStar = FirstProducingStar();
    if (m_firstStar)
        TapAt(m_firstStar->Position());
}

Task TutorGame::PointToUpgradeButton(Ref<UpgradeCanvas> a_canvas) {
    HideHand();
    co_await Seconds(kPopupOpensSeconds);
    // During the pause the popup can close or be replaced, the money can be spent, or the step can
    // move on.
    if (!CanPayUpgrade() || m_step != UPGRADE || m_upgradeCanvas != a_canvas)
        co_return;

    const Rect button = a_canvas->Button().Rect().WorldBounds();
    // On a button from (0, 0) to (100, 40) this gives (88, 20).
    TapAt({glm::mix(button.min, button.max, kBesideThePrice), 0});
}

void TutorGame::TapAt(Vec3 a_position) {
    // A tween left from the linking hint would pull the hand off its new place.
    KillTweens(m_pointerHand);
    m_pointerHand->SetPosition(a_position);
    m_pointerHand->SetLocalScale({1, -1, 1});
    ShowHand();
    m_animator->SetEnabled(true);
}

Routine TutorGame::ShowNewSectorRoutine() {
    Ref<UnlockSectorCanvas> priceTag;
    while (!priceTag) {
        if (const Sector* next = Map().SectorThatCanBeOpened())
            priceTag = next->m_unlockSectorCanvas;
        // This wait also follows a successful look, so the camera moves one interval after the
        // price tag is found.
        co_await Seconds(m_timeBetweenShowUpgrade);
    }
    GameController::I().inputControl->MoveToShowNewFeature(priceTag->Object());
    SetStep(WAIT);
}

Routine TutorGame::ShowNewZoneRoutine(Ref<SceneObject> a_target) {
    co_await Seconds(kBeforeZoneSeconds);
    // Without a target the camera stays put and the step remains NEW_ZONE.
    if (!a_target)
        co_return;

    GameController::I().inputControl->MoveToShowNewFeature(a_target);
    co_await Seconds(kAfterZoneSeconds);
    SetStep(END);
}

void TutorGame::TryDestroyTutor(TUTOR_STEP a_step) {
    if (a_step <= NEW_ZONE)
        return;

    HideHand();
    m_sequence.Kill();
    Object().Destroy();
}

bool TutorGame::CanPayUpgrade() const {
    // The price is empty until the upgrade hint sets it, and counts as not payable until then.
    return m_upgradePrice && GameController::HasBigNum(*m_upgradePrice);
}

void TutorGame::ShowHand() {
    m_pointerHand->SetActive(true);
}

void TutorGame::HideHand() {
    m_pointerHand->SetActive(false);
}

}  // namespace Nerin
