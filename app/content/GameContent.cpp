/*
 * Reads the JSON content and turns a broken expectation into a ContentError that names the file
 * and the member. The settings and the locale are checked first, then come the sprite index, the
 * balance and the maps, and the first failure ends the whole run. The index has to be read before
 * the maps, because their check looks up a sprite for each piece of decor. Each map file is then
 * split: its config joins the balance, and its layout is stored under its mode.
 */
#include "app/content/GameContent.h"

#include <algorithm>

#include "app/map/MapLook.h"
#include "game/flow/Constants.h"
#include "platform/Assets.h"
#include "platform/Content.h"
#include "platform/Device.h"
#include "sdk/ads/AdsManager.h"
#include "toolkit/data/Locale.h"

namespace Nerin {
namespace {

/// Saves name countries and stars by a byte.
constexpr size_t kMostEntries = 256;

/// The file that is being checked.
struct File {
    std::string name;

    // The arguments are evaluated before the call, so a message is built even when the check
    // holds. It must not read anything that exists only if the check holds.
    void Require(bool a_bHolds, std::string_view a_member, std::string_view a_problem) const {
        if (!a_bHolds)
            throw ContentError(name, fmt::format("{}: {}", a_member, a_problem));
    }
};

/// Both halves of a map file, from one parse.
struct MapFile {
    SkyConfig config;
    MapLayout layout;

    // Both halves read from the same object and each takes its own members. CheckCountry uses one
    // index for both allSectors lists, which relies on their coming from the same array.
    friend void ReadJson(const JsonReader& a_in, MapFile& a_map) {
        a_in.Read(a_map.config);
        a_in.Read(a_map.layout);
    }
};

void CheckOutline(const File& a_file, const std::string& a_owner, const MapLayout::Outline& a_outline) {
    // all_of passes an empty list, hence the separate test. Rings of 4 and 2 points are refused
    // together, since one short ring is enough to fail the outline.
    const bool bSound =
        !a_outline.empty() && std::ranges::all_of(a_outline, [](const auto& a_ring) { return a_ring.size() >= 3; });
    a_file.Require(bSound, a_owner + ".outline", "needs rings of at least three points");
}

void CheckCountry(const File& a_file, const MapFile& a_map, int a_index) {
    const SectorDataConfig& config = a_map.config.allSectors[a_index];
    const MapLayout::Country& country = a_map.layout.allSectors[a_index];
    const std::string member = fmt::format("allSectors[{}]", a_index);

    // This lets a child index serve directly as a list index: the third country must carry 2.
    a_file.Require(config.childIdx == a_index, member + ".childIdx", "must be the country's place in the list");
    // 256 stars have the indices 0 to 255, which is just what a byte holds.
    a_file.Require(!config.starDataConfigs.empty() && config.starDataConfigs.size() <= kMostEntries,
                   member + ".starDataConfigs", "needs from 1 to 256 stars");
    CheckOutline(a_file, member, country.outline);
    // In a map of five countries, country 2 may name 0, 1, 3 and 4, while -1, 5 and 2 itself are
    // refused. The size is taken with ssize, as a signed number, so that the comparison with an
    // int holds for negative values too.
    for (const int neighbour : country.neighbours) {
        a_file.Require(neighbour >= 0 && neighbour < std::ssize(a_map.config.allSectors) && neighbour != a_index,
                       member + ".neighbours", fmt::format("{} is not another country of this map", neighbour));
    }
}

// Derives the file's name from the mode and returns the map only once every check has passed. The
// checks of the lists come before the loop over countries, which goes into each entry.
MapFile LoadMap(EGameMode a_mode) {
    const File file{fmt::format("maps/{}.json", EnumName(a_mode))};
    MapFile map = Service<Content>().Load<MapFile>(file.name);
    const SkyConfig& config = map.config;

    file.Require(config.GameMode == a_mode, "GameMode", "must be the file's name");
    // The map's pieces are pooled across maps, and so sized for one scale, before any map is chosen.
    file.Require(map.layout.scale == MapLook::kMapScale, "scale",
                 fmt::format("must be {}, the scale of every map", MapLook::kMapScale));
    // {3, 8} and {5, 5} pass; {0, 8} and {8, 3} do not.
    file.Require(config.camOrthoSizeLimits.x > 0 && config.camOrthoSizeLimits.x <= config.camOrthoSizeLimits.y,
                 "camOrthoSizeLimits", "must be two sizes above 0, the smaller first");
    file.Require(config.allSectors.size() <= kMostEntries, "allSectors", "holds more than 256 countries");
    // An empty list passes the limit above but fails here, so a map that loads has at least one
    // country.
    file.Require(std::ranges::count(config.allSectors, 0, &SectorDataConfig::zoneIdx) > 0, "allSectors",
                 "has no country in zone 0");
    for (int index = 0; index < std::ssize(config.allSectors); ++index)
        CheckCountry(file, map, index);

    for (size_t index = 0; index < map.layout.decor.size(); ++index) {
        const MapLayout::Obstacle& obstacle = map.layout.decor[index];
        const std::string member = fmt::format("decor[{}]", index);
        // A kind of "Tree" is looked up as "Decor[Tree]", so the kind has to match the sprite's
        // name in the index.
        file.Require(Assets::HasSprite(obstacle.SpriteAddress()), member + ".kind", "has no sprite");
        CheckOutline(file, member, obstacle.outline);
    }
    return map;
}

Balance LoadBalance() {
    using namespace Constants::Inventory;
    const File file{"balance.json"};
    Balance balance = Service<Content>().Load<Balance>(file.name);

    // These items serve as search keys by type and id, and give the error message its words.
    for (const Orlix::Item& needed :
         {Orlix::Item{TYPE_RESOURCE, UID_SOFT}, Orlix::Item{TYPE_BOOST, "SPEED"}, Orlix::Item{TYPE_BOOST, "INCOME"}}) {
        file.Require(Orlix::GetFirstWithTypeUID(balance.m_initialSkyInventory, needed), "m_initialSkyInventory",
                     fmt::format("lacks the item {}/{}", needed.type, needed.id));
    }
    // Pointers keep the two lists from being copied into the pairs. An amount of zero is allowed.
    for (const auto& [member, items] : {std::pair{"m_initialInventory", &balance.m_initialInventory},
                                        std::pair{"m_initialSkyInventory", &balance.m_initialSkyInventory}}) {
        for (const Orlix::Item& item : *items)
            file.Require(item.amount >= 0, member, fmt::format("gives {}/{} a negative amount", item.type, item.id));
    }
    file.Require(!balance.upgradeConfig.productionParams.empty(), "upgradeConfig.productionParams",
                 "needs a row for each level, and has none");
    // The divisor y is checked only from x = 2 upwards: {1, 0} passes, while {2, 0} and {3, -1}
    // are refused.
    for (const Vec2Int fraction : balance.upgradeConfig.productionParams)
        file.Require(fraction.x < 2 || fraction.y > 0, "upgradeConfig.productionParams", "needs divisors above 0");
    file.Require(balance.m_offlineBonusDivider > 0, "m_offlineBonusDivider", "must be above 0");

    const std::vector<EventData>& calendar = balance.eventsConfig.possibleEvents;
    // The test for rows comes first because all_of would accept an empty calendar.
    file.Require(!calendar.empty() && std::ranges::all_of(calendar, IsEventMode, &EventData::mode),
                 "eventsConfig.possibleEvents", "needs at least one row, and an event map in each");
    return balance;
}

/// The settings are otherwise first read in the middle of a frame, where a fault would only be logged.
void CheckSettings() {
    for (const char* name : {"userKeyName", "cipherSuffix", "sdkRecordKey", "applicationId"})
        File{"settings.json"}.Require(!Setting(name).empty(), name, "must not be empty");
    // The results are dropped: these are read so that a fault in reading them shows at the start.
    // Unlike the names above, they may be empty.
    for (const char* name : {"storeUrlPrefix", "termsAndPrivacyUrl", "privacySectionUrl", "socialUrl",
                             "attributionDevKey", "mediationStartEvent", "connectivityCheckUrl", "installCampaign"})
        Setting(name);
    Service<Content>().Setting<bool>("consentRequired");
    Tarvex::AdsManager::LoadTarvexCustomSettings();
}

// Calls itself at most once. A language whose file cannot be read falls back to EN, and for EN the
// test is skipped, so a missing English file goes on to Load instead of looping.
void CheckLocale(Orlix::Locale::ELang a_language) {
    const std::string_view code = EnumName(a_language);
    const File file{fmt::format("locales/Locale_{}.json", code)};
    if (a_language != Orlix::Locale::ELang::EN && !Service<Content>().Read(file.name))
        return CheckLocale(Orlix::Locale::ELang::EN);  // It stands in for a language that is not shipped.
    const auto texts = Service<Content>().Load<Orlix::LocaleData>(file.name);
    file.Require(texts.langCode == code, "langCode", "must be the code in the file's name");
}

}  // namespace

GameContent LoadGameContent() {
    CheckSettings();
    CheckLocale(Orlix::Locale::SystemLanguageToStr(Service<Device>().Language()));
    Assets::ReadIndex();

    GameContent content{LoadBalance(), {}};
    for (const EGameMode mode : EnumValues<EGameMode>()) {
        if (!IsMapMode(mode))
            continue;

        MapFile map = LoadMap(mode);
        // Configs are appended in the order of the enum, without the modes that have no map, so a
        // position in skyConfigs need not equal the mode's value. The layouts are found by mode
        // instead. Both halves are moved out, and map must not be used after this.
        content.balance.skyConfigs.push_back(std::move(map.config));
        content.layouts[mode] = std::move(map.layout);
    }
    return content;
}

}  // namespace Nerin
