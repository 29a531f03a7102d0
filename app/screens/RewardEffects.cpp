/*
 * Builds the effects that show a won key or trophy. Both templates go through BuildFlyIn and
 * differ only in the Reward they pass: icon, caption, light, place and bend. UIKeyVFXAsync gets
 * references to the shine, the caption and the icon, which are separate children so that each can
 * be handled by itself.
 */
#include "app/screens/RewardEffects.h"

#include "app/ui/Widgets.h"
#include "game/flow/Constants.h"
#include "game/screens/UIKeyVFXAsync.h"
#include "platform/ParticleSystem.h"

namespace Nerin {
namespace {

using namespace Ui;

struct Reward {
    std::string_view icon, captionSid;
    Color light;
    /// Where it shows itself, from the middle of the screen, and which way its flight bends.
    Vec2 stage, bend;
};

void AddSparkles(SceneObject& a_parent, Color a_color) {
    auto& sparkles = a_parent.AddChild("Sparkles").Add<ParticleSystem>();
    sparkles.m_sprite = Assets::GetSprite("UI[Sparkle]");
    sparkles.m_blend = EBlend::ADDITIVE;
    sparkles.m_palette = {Color::White(), a_color};
    sparkles.m_duration = 1.6f;
    // Besides these 16, nine a second over the duration of 1.6 seconds come to about 14 more.
    sparkles.m_bursts = {{.time = 0, .count = 16}};
    sparkles.m_ratePerSecond = 9;
    sparkles.m_radius = {70, 120};
    sparkles.m_speed = {120, 420};
    sparkles.m_drag = 2.2f;
    sparkles.m_size = {30, 70};
    sparkles.m_spin = {-90, 90};
    sparkles.m_lifetime = {0.7f, 1.2f};
    sparkles.m_endScale = 0.3f;
}

void BuildFlyIn(SceneObject& a_root, const Reward& a_reward) {
    a_root.Rect().Place(Anchor::kCenter, a_reward.stage, {0, 0});
    // The root, the shine and the caption all start inactive, so nothing shows until each is
    // switched on.
    a_root.SetActive(false);
    auto& effect = a_root.Add<UIKeyVFXAsync>();
    effect.m_bigScale = 2.6f;
    effect.m_middlePosOffset = {a_reward.bend, 0};

    effect.m_vfx = Group(a_root, "Shine", Sized(0, 0));
    effect.m_vfx->SetActive(false);
    Picture(*effect.m_vfx, "Shade", "UI[Glow]", Sized(820, 820), Theme::kNight);
    Halo(*effect.m_vfx, Sized(540, 540), a_reward.light);
    AddSparkles(*effect.m_vfx, a_reward.light);

    // The offset counts from the root, which is at the reward's stage: the key's caption ends up
    // at 280 - 180 = 100 above the middle of the screen, the trophy's at 400 below it.
    SceneObject& caption = Card(a_root, "Caption", At({0, -180}, {420, 84}), Theme::kGlass, 42);
    caption.SetActive(false);
    Translated(caption, "Label", a_reward.captionSid, Fill(Margins::Symmetric(28, 4)), 40).SingleLine();
    effect.m_canvasGroup = caption.Add<CanvasGroup>();

    // Added last, so that the icon is drawn over the shine and the caption.
    effect.m_iconImage = Picture(a_root, "Reward", a_reward.icon, Sized(96, 96));
    effect.m_keyParent = effect.m_iconImage->Object();
}

}  // namespace

void RegisterRewardEffects() {
    Assets::RegisterTemplate(Constants::AssetAddresses::VFX_ResKey, [](SceneObject& a_root) {
        BuildFlyIn(a_root, {"Icons[Key]", "SID_NEW_KEY", Theme::kSky, {0, 280}, {-120, 0}});
    });
    Assets::RegisterTemplate(Constants::AssetAddresses::VFX_ObjKey, [](SceneObject& a_root) {
        BuildFlyIn(a_root, {"Icons[Trophy]", "SID_NEW_TROPHY", Theme::kRose, {0, -220}, {220, -60}});
    });
}

}  // namespace Nerin
