/*
 * Turns an event's mode and progress into what the screens show. The mode's enum name is part of
 * the text key, the picture's path and the prefab's address, so renaming a mode means renaming all
 * three.
 */
#include "game/events/EventLook.h"

#include <algorithm>

#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "game/flow/NerinExtra.h"
#include "platform/Label.h"
#include "toolkit/data/Locale.h"

namespace Nerin::EventLook {

void Show(EGameMode a_mode, Label& a_title, Image& a_picture) {
    const std::string_view name = EnumName(a_mode);
    a_title.SetText(Orlix::Locale::GetText(fmt::format("SID_{}_T", name)));
    a_title.m_color = Configs::GetColorForEvent(a_mode);
    NerinExtra::RefreshSprite(a_picture, fmt::format("{}/{}_Large.png", Constants::Paths::EventImages, name));
}

std::string ButtonArtAddress(EGameMode a_mode) {
    return fmt::format("EventButton/AnimatedPK_{}.prefab", EnumName(a_mode));
}

std::string PercentText(int a_completed, int a_total) {
    // In whole numbers: as floats, 3 of 10 would round up to 31.
    const int total = std::max(a_total, 1);
    // Adding total - 1 rounds up: 3 of 10 gives 309 / 10 = 30, and 1 of 300 gives 1, not 0. A
    // total of 0 counts as 1, which avoids a division by zero.
    return fmt::format("{}%", (std::clamp(a_completed, 0, total) * 100 + total - 1) / total);
}

}  // namespace Nerin::EventLook
