/*
 * Reads the stored profile and repairs it field by field, or builds a new one with the starting
 * inventory when nothing is stored. Load empties each of the two continent collections and refills
 * it with the entries that are still valid.
 */
#include "game/flow/UserData.h"

#include <algorithm>

#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "toolkit/core/Persistence.h"

namespace Nerin {
namespace {

constexpr const char* kDefaultName = "YOU";

}  // namespace

UserData UserData::Load() {
    auto profile = Orlix::Persistence::GetEncrypted<std::optional<UserData>>(Constants::SaveKeys::USER_DATA);
    if (!profile)
        return New();

    if (!IsMapMode(profile->continentCode))
        profile->continentCode = kFirstContinent;
    if (profile->playerName.empty())
        profile->playerName = kDefaultName;
    // An entry that no continent can ever raise would keep the next one locked for good.
    for (const auto& [mode, percent] : std::exchange(profile->continentsData, {})) {
        // Event maps lose their entry here. A stored 130 becomes 100, while -5 and NaN both fail
        // the test for above 0 and become 0.
        if (IsMapMode(mode) && !IsEventMode(mode))
            profile->continentsData[mode] = percent > 0 ? std::min(percent, 100.f) : 0;
    }
    // The old list is moved out first, so MarkOpened fills an empty one. That drops repeats and
    // keeps the first place of each map: A, B, A becomes A, B.
    for (const EGameMode mode : std::exchange(profile->continentByOpenIdx, {})) {
        if (IsMapMode(mode))
            profile->MarkOpened(mode);
    }
    return *profile;
}

UserData UserData::New() {
    UserData profile;
    profile.created = profile.lastOnline = DateTime::UtcNow();
    profile.inv.Add(Configs::I().InitialInventory());
    profile.continentCode = kFirstContinent;
    profile.playerName = kDefaultName;
    return profile;
}

void UserData::MarkOpened(EGameMode a_mode) {
    if (std::ranges::count(continentByOpenIdx, a_mode) == 0)
        continentByOpenIdx.push_back(a_mode);
}

}  // namespace Nerin
