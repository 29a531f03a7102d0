#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/Math.h"

class Driver;
class SceneObject;
class ScrollView;

namespace Nerin {
class Star;
}

/// A gesture could not be made, or did not do what a player would expect of it.
struct Thwarted : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws Thwarted unless it holds.
void Expect(bool a_bHolds, std::string_view a_failure);

/// A player's gestures, at a person's pace: each takes about a second. It pans, zooms and scrolls to what it reaches
/// for, and never taps a thing while something else would take the tap.
class Hand {
public:
    explicit Hand(Driver& a_device) : m_device(a_device) {}

    /// A button of the screens, which may have to be scrolled to.
    void Tap(const SceneObject& a_button);
    void TapOnMap(const SceneObject& a_button);
    void TapStar(const Nerin::Star& a_star);
    /// Drags from one star to the other. False when the game marks the line as blocked.
    bool Connect(const Nerin::Star& a_from, const Nerin::Star& a_to);

private:
    void Aim();
    /// Leaves the finger down.
    void Slide(Vec2 a_from, Vec2 a_to);
    void ScrollTo(const ScrollView& a_list, const SceneObject& a_item);

    /// Brings both points of the world clear of the bars, and the first out from under the upgrade popup.
    void BringIntoView(Vec2 a_first, Vec2 a_second);
    void ZoomToFit(Vec2 a_span);
    void PanTo(Vec2 a_worldPoint);

    Driver& m_device;
};
