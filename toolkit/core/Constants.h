#pragma once

#include <string>
#include <string_view>

#include "platform/Describe.h"

namespace Orlix::Constants {

/// The numbers are stored. A member's name is the code of its locale file.
enum class ELang { NONE, EN, RU, TR, ES, PT, ID, FR, JA, IT, DE, HI, ZH, KO };
NAMED_ENUM(ELang, NONE, EN, RU, TR, ES, PT, ID, FR, JA, IT, DE, HI, ZH, KO)

namespace SaveKeys {

/// The key of the per-install identifier, which is a setting.
std::string USER_KEY();
inline constexpr std::string_view LANG = "LANG";
inline constexpr std::string_view VISITED_TIME = "VISITED_TIME";
inline constexpr std::string_view LAST_ACTIVE_TIME = "LAST_ACTIVE_TIME";
inline constexpr std::string_view QUESTS = "QUESTS";

}  // namespace SaveKeys

}  // namespace Orlix::Constants
