/*
 * Turns a star's connection and level into sprites, scale and animation. ChangeState reads both
 * from the star and ends in Upgrade, which can also be called directly with a new level. Upgrade
 * sizes the body, optionally bounces the star, then shows or hides the hat and the held item. The
 * start scale is what every bounce begins from.
 */
#include "game/skymap/StarVisual.h"

#include "game/flow/Configs.h"
#include "game/flow/NerinExtra.h"
#include "game/flow/SkySave.h"
#include "game/skymap/Star.h"
#include "platform/Animator.h"
#include "platform/Random.h"
#include "platform/SpriteRenderer.h"

namespace Nerin {
namespace {

constexpr int kHatLevel = 1;
constexpr int kItemLevel = 2;
constexpr float kPunch = 0.5f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void StarVisual::SetStartScale(float a_scale) {
    m_startScale = a_scale;
    Object().SetLocalScale(a_scale);
}

void StarVisual::SetAsNew(bool a_new) {
    if (!a_new)
        return;

    // The list must not be empty, as at() throws for an index outside it.
    const int face = Random::Int(0, std::ssize(m_faceAnimators));
    m_faceAnimator->SetController(m_faceAnimators.at(face));
    // Depth only orders the drawing: faces of one kind then follow each other, and are drawn in one batch.
    m_faceAnimator->Object().SetLocalPosition({0, 0, face});
}

const AnimationRef& StarVisual::GetFaceAnimator() const {
    return m_faceAnimator->Controller();
}

void StarVisual::ChangeState(bool a_isAnim) {
    UpdateBallIcon();
    Upgrade(m_star->Lvl(), a_isAnim);
}

void StarVisual::Upgrade(int a_lvl, bool a_isAnim) {
    // A level without an entry in the config keeps the body's current size.
    if (const StarUpgradeVisualData* look = Configs::I().upgradeConfig.GetUpgradeData(a_lvl))
        m_mainRenderer->Object().SetLocalScale(look->scaleMultiplier);

    if (a_isAnim) {
        // A bounce still running would leave the star at some in-between scale, and the next would
        // build on it. With a start scale of 2 the punch is 1 on each axis.
        m_punch.Kill();
        Object().SetLocalScale(m_startScale);
        m_punch =
            TweenPunchScale(Object(), Vec3(kPunch * m_startScale), kPunchSeconds, 1, 1).SetEase(EEase::IN_OUT_SINE);
    }
    UpdateHatIcon(a_lvl);
    UpdateItemIcon(a_lvl);
    m_faceAnimator->SetTrigger(Constants::Animations::PK_CONNECT);
}

const std::string& StarVisual::CountryCode() const {
    return m_star->SectorRecord().countryCode;
}

void StarVisual::UpdateBallIcon() {
    if (m_star->IsConnected)
        NerinExtra::RefreshSprite(*m_mainRenderer, NerinExtra::BodyAddress(CountryCode()));
}

void StarVisual::UpdateHatIcon(int a_lvl) {
    // The level is tested first, so the flag is set only when the hat is really requested. Later
    // calls just toggle it: falling to level 0 hides the hat, and returning to 1 needs no second
    // load.
    if (a_lvl >= kHatLevel && !std::exchange(m_hatAlreadySet, true))
        NerinExtra::RefreshSprite(*m_hatRenderer, NerinExtra::HatAddress(CountryCode()));
    m_hatRenderer->Object().SetActive(a_lvl >= kHatLevel);
}

void StarVisual::UpdateItemIcon(int a_lvl) {
    if (a_lvl >= kItemLevel && !std::exchange(m_itemAlreadySet, true))
        NerinExtra::RefreshSprite(*m_itemRenderer, NerinExtra::HandheldAddress(CountryCode()));
    m_itemRenderer->Object().SetActive(a_lvl >= kItemLevel);
}

}  // namespace Nerin
