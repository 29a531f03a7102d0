#include "game/flow/UserData.h"

#include <algorithm>

#include "game/flow/Configs.h"
#include "game/flow/Constants.h"
#include "toolkit/core/Persistence.h"

namespace Nerin {
namespace {

constexpr EGameMode kFirstContinent = EGameMode::EUROPE;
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
    for (const EGameMode mode : EnumValues<EGameMode>()) {
        if (IsEventMode(mode))
            profile->continentsData.erase(mode);
    }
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
