#pragma once

#include <optional>

#include "game/flow/TutorStep.h"
#include "platform/Component.h"
#include "platform/Task.h"
#include "platform/Tween.h"
#include "toolkit/data/BigNum.h"

namespace Nerin {

class Star;
class UpgradeCanvas;

/// Guides the player through the first continent: a hand shows how to link and to upgrade a star, and the camera shows
/// the next country and the first zone that can be paid for. It never goes back a step, keeps its step in the profile,
/// and destroys its object at the end.
class TutorGame : public Component {
public:
    using TUTOR_STEP = Nerin::TUTOR_STEP;

    /// In the world, with the fingertip at its origin. Authored hidden.
    Ref<SceneObject> m_pointerHand;
    /// Makes the hand tap. Authored disabled.
    Ref<Component> m_animator;
    /// The star to upgrade. When none is set, it is the player's first.
    Ref<Star> m_firstStar;
    /// The hand's glide from star to star, and the wait before the first.
    float m_timeToShowWay = 1;
    float m_timeBetweenShowWay = 3;
    /// How often the later hints look whether their time has come.
    float m_timeBetweenShowUpgrade = 0.6f;

    /// Enters a step, or enters the present one again. Refused for an earlier step, and on any later continent.
    /// The target is the zone's price tag that NEW_ZONE shows.
    void SetStep(TUTOR_STEP a_step, Ref<SceneObject> a_target = nullptr);

    void OnStarConnected();
    void OnStarUpgraded();
    /// With null when the popup has closed.
    void OnUpgradeCanvasShown(UpgradeCanvas* a_canvas);

private:
    Routine ShowConnectRoutine();
    void ShowWay(const Star& a_from, const Star& a_to);
    Routine ShowUpgradeStarRoutine();
    void PointToStarToUpgrade();
    Task PointToUpgradeButton(Ref<UpgradeCanvas> a_canvas);
    void TapAt(Vec3 a_position);
    Routine ShowNewSectorRoutine();
    Routine ShowNewZoneRoutine(Ref<SceneObject> a_target);
    void TryDestroyTutor(TUTOR_STEP a_step);

    bool CanPayUpgrade() const;
    void ShowHand();
    void HideHand();

    Sequence m_sequence;
    Routine m_upCoroutine;
    /// Unknown until the upgrade hint has begun.
    std::optional<Orlix::BigNum> m_upgradePrice;
    TUTOR_STEP m_step = TUTOR_STEP::CONNECT;
    Ref<UpgradeCanvas> m_upgradeCanvas;
};

}  // namespace Nerin
