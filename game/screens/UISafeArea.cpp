/*
 * Fits a rectangle to the safe area by setting its anchors. Refresh runs every frame, but goes on
 * only when the area or the screen's size differs from what ApplySafeArea last stored. The area
 * comes from the display or, in a development build, from a simulated device if one is chosen.
 */
#include "game/screens/UISafeArea.h"

#include "platform/Display.h"
#include "platform/RectTransform.h"

namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

/// As shares of the screen.
struct SimulatedArea {
    Rect portrait, landscape;
};

Rect Share(Vec2 a_corner, Vec2 a_size, Vec2 a_screen) {
    return {a_corner / a_screen, (a_corner + a_size) / a_screen};
}

const SimulatedArea NSA_iPhoneX{Share({0, 34}, {375, 734}, {375, 812}), Share({44, 21}, {724, 354}, {812, 375})};
const SimulatedArea NSA_iPhoneXsMax{Share({0, 34}, {414, 818}, {414, 896}), Share({44, 21}, {808, 393}, {896, 414})};

Vec2 ScreenSize() {
    return Service<Display>().Size();
}

}  // namespace

void UISafeArea::OnCreate() {
    Panel = Object().Get<RectTransform>();
    if (!Panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", Object().Name());
        Object().Destroy();
        return;
    }
    Refresh();
}

void UISafeArea::Refresh() {
    const Rect area = GetSafeArea();
    // The anchors are shares of the screen, so they are also stale when only the screen's size has changed.
    if (!Panel || (area == LastSafeArea && ScreenSize() == m_lastScreen))
        return;

    ApplySafeArea(area);
    // The simulated iPhoneX on a screen of 1125 by 2436 has its top edge at 768 / 812 * 2436 =
    // 2304, which leaves a band of 132.
    TopCutoutArea = ScreenSize().y - area.max.y;
}

Rect UISafeArea::GetSafeArea() const {
    if (!kDevelopmentBuild || *Sim == SimDevice::None)
        return Service<Display>().SafeArea();

    const Vec2 screen = ScreenSize();
    const SimulatedArea& device = *Sim == SimDevice::iPhoneX ? NSA_iPhoneX : NSA_iPhoneXsMax;
    // A square screen counts as landscape.
    const Rect& share = screen.x < screen.y ? device.portrait : device.landscape;
    return {share.min * screen, share.max * screen};
}

void UISafeArea::ApplySafeArea(Rect a_area) {
    LastSafeArea = a_area;
    m_lastScreen = ScreenSize();

    const Vec2 min = a_area.min / m_lastScreen, max = a_area.max / m_lastScreen;
    // An axis that does not conform gets the anchors 0 and 1, the parent's full extent.
    Panel->SetAnchors({ConformX ? min.x : 0, ConformY ? min.y : 0}, {ConformX ? max.x : 1, ConformY ? max.y : 1});
}
