/*
 * Opens a canvas with a slim strip at the middle of the top or bottom edge. EdgeOf works out the
 * anchor from the display and the config, first when the strip is made and then in each frame
 * through KeepToEdge, while the strip's offset from that anchor stays fixed.
 */
#include "platform/local/BannerStrip.h"

#include "platform/Display.h"
#include "platform/Mediation.h"
#include "platform/local/LocalUi.h"

using namespace LocalUi;

namespace {

constexpr Vec2 kSize{1024, 118};
constexpr float kEdgeGap = 16;

/// The point of the screen, in shares of its size, that the strip hangs from or stands on.
Vec2 EdgeOf(const BannerConfig& a_config) {
    const Display& display = Service<Display>();
    const Rect area = a_config.bRespectSafeArea ? display.SafeArea() : Rect{Vec2(0), Vec2(display.Size())};
    // Heights count from the bottom. On a screen 2400 high with a safe area from 60 to 2300, the
    // top gives 2300 / 2400 = 0.958 and the bottom 60 / 2400 = 0.025.
    const float y = a_config.position == BannerConfig::EPosition::TOP_CENTER ? area.max.y : area.min.y;
    return {0.5f, y / static_cast<float>(display.Size().y)};
}

/// The safe area moves when the device is turned, and the game's bars move with it.
class KeepToEdge final : public Component {
public:
    explicit KeepToEdge(const BannerConfig& a_config) : m_config(a_config) {}

private:
    void OnFrame() override { Object().Rect().SetAnchor(EdgeOf(m_config)); }

    // A copy, because the component goes on reading it after OpenBannerStrip has returned.
    BannerConfig m_config;
};

void BuildStrip(SceneObject& a_strip) {
    // The text spans -372 to 388, which fits between the mascot, ending at -404, and the badge,
    // starting at 410.
    constexpr float kTextX = 8, kTextWidth = 760;
    Plate(a_strip, Color::Hex(0x161b4c), 32).m_bRaycastTarget = true;
    Character(a_strip, "Mascot", {-444, 0}, 80);
    Text(Box(a_strip, "Title", {kTextX, 21}, {kTextWidth, 48}), "SID_PLACEHOLDER_AD", 34)
        .SingleLine()
        .Align(Anchor::kLeft);
    Text(Box(a_strip, "Note", {kTextX, -23}, {kTextWidth, 42}), "SID_PLACEHOLDER_AD_DESC", 28, kMutedText)
        .SingleLine()
        .Align(Anchor::kLeft);

    SceneObject& badge = Box(a_strip, "Badge", {448, 0}, Vec2(76));
    Picture(badge, "UI[Rounded]", kViolet).Sliced(0.45f);
    Picture(Cover(badge, "Icon", 16), "Icons[Ad]");
}

}  // namespace

SceneObject& OpenBannerStrip(const BannerConfig& a_config) {
    return OpenCanvas("AdBanner", ELayer::BANNER, [&](SceneObject& a_root) {
        // Moves the strip's centre into the screen from either edge: 16 + 118 / 2 = 75, downwards
        // from the top and upwards from the bottom.
        const float inwards = a_config.position == BannerConfig::EPosition::TOP_CENTER ? -1 : 1;
        SceneObject& strip = Box(a_root, "Strip", {0, inwards * (kEdgeGap + kSize.y / 2)}, kSize, EdgeOf(a_config));
        strip.Add<KeepToEdge>(a_config);
        BuildStrip(strip);
    });
}
