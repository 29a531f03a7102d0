#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class Image;
class Label;
class RectTransform;

namespace Nerin {

/// One row of a leaderboard. Places count from 0.
class UIPlayerView : public Component {
public:
    static constexpr int kPodiumPlaces = 3;

    /// For the podium's places, and last for the player anywhere else. Other rows are white.
    std::array<Color, kPodiumPlaces + 1> m_colors;
    Ref<Image> m_background;
    /// The part that slides in. Its object carries a CanvasGroup.
    Ref<RectTransform> innerPart;
    Ref<Label> m_playerName, m_placeText, m_timeText, m_starsText;
    /// Shown only on the podium, and only for the player.
    Ref<Image> m_podiumMark, m_playerMark;

    /// The player's row shows the profile's name, whatever a_name is.
    void Init(int a_place, bool a_isPlayer, int a_stars, int a_maxStars, int a_seconds, const std::string& a_name);
    void UpdatePlaceVisual(int a_place, bool a_isPlayer);

    /// Hides the row, and brings it in from the left after that much game time.
    void SlideIn(float a_delay);
};

}  // namespace Nerin
