#pragma once

#include <string_view>

class SceneObject;

namespace Nerin {

class UILeaderboard;

/// Makes the object a leaderboard popup that stays in the scene. a_daySid is the text that says whose day it shows.
UILeaderboard& BuildLeaderboard(SceneObject& a_root, std::string_view a_daySid);

}  // namespace Nerin
