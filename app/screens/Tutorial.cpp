#include "app/screens/Tutorial.h"

#include <cmath>
#include <numbers>

#include "app/map/MapLook.h"
#include "game/screens/TutorGame.h"
#include "platform/Camera.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"

namespace Nerin {
namespace {

/// The width of the hand's picture, as a share of the screen's height.
constexpr float kHandShare = 0.14f;
constexpr float kRingSize = 0.3f;

class KeepSizeOnScreen : public Component {
private:
    void OnEnable() override { Fit(); }
    void OnLateFrame() override { Fit(); }

    void Fit() const { Object().SetLocalScale(2 * View::Current().size * kHandShare); }
};

/// Lifts the hand and brings it down again and again, with a ripple from where it lands.
class Tapping : public Component {
public:
    Ref<SceneObject> m_hand;
    Ref<SpriteRenderer> m_ripple;

private:
    void OnEnable() override { m_seconds = 0; }

    void OnFrame() override {
        constexpr float kPeriod = 0.9f;
        constexpr Vec3 kLift{0.09f, -0.155f, 0};  // Back along the finger.

        m_seconds += Time::Delta();
        const float share = std::fmod(m_seconds / kPeriod, 1.f);
        m_hand->SetLocalPosition(kLift * std::sin(std::numbers::pi_v<float> * share * share));
        m_ripple->Object().SetLocalScale(0.5f + 1.8f * Eased(EEase::OUT_CUBIC, share));
        m_ripple->m_color.a = 1 - share;
    }

    float m_seconds = 0;
};

}  // namespace

TutorGame& AddTutorial(SceneObject& a_scene) {
    SceneObject& root = a_scene.AddChild("Tutorial");
    SceneObject& pointer = root.AddChild("Pointer");
    pointer.SetActive(false);

    // The tutorial scales the pointer, so the zoom is made up for below it.
    SceneObject& art = pointer.AddChild("Art");
    art.Add<KeepSizeOnScreen>();
    auto& tapping = art.Add<Tapping>();
    tapping.SetEnabled(false);
    tapping.m_ripple = MapLook::AddSprite(art.AddChild("Ripple"), "UI[Ring]", MapLook::TAP_RIPPLE);
    tapping.m_ripple->m_size = Vec2(kRingSize);
    tapping.m_hand = MapLook::AddSprite(art.AddChild("Hand"), "Pictures[PointingHand]", MapLook::HAND).Object();

    auto& tutorial = root.Add<TutorGame>();
    tutorial.m_pointerHand = pointer;
    tutorial.m_animator = Ref<Tapping>(tapping);
    return tutorial;
}

}  // namespace Nerin
