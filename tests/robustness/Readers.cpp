/*
 * Feeds any text to the code that reads the game's stored records, or to the code that reads
 * campaign data, and requires a sound result. Garbage may be dropped or replaced by defaults, but
 * what comes out must lie in range, survive being saved and read again, and log no exception. Both
 * entry points replace the stored values and restart the game before they read, so one text leaves
 * no stored values for the next. They share the reading of the SDK records and end by checking and
 * clearing the log.
 */
#include "tests/robustness/Readers.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/events/EventsController.h"
#include "game/events/Standings.h"
#include "game/flow/GameInstance.h"
#include "game/flow/SaveControl.h"
#include "game/flow/User.h"
#include "platform/Content.h"
#include "sdk/ads/AFAttributionSetup.h"
#include "sdk/analytics/AttributionComp.h"
#include "sdk/analytics/PlaytimeDataSaver.h"
#include "tests/robustness/Rules.h"
#include "tests/robustness/SmallWorld.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/XOREncryption.h"
#include "toolkit/data/LoadConfig.h"
#include "toolkit/progression/LootBoxController.h"
#include "toolkit/progression/QuestsController.h"
#include "toolkit/progression/Stats.h"
#include "toolkit/progression/TrophyRoad.h"

using namespace Nerin;
using namespace Orlix;

namespace {

constexpr const char* kRoad = R"({"saveKey": "Road", "requirements": {"a": 10}, "rewards": [{}, {"id": "GEM"}]})";
constexpr const char* kQuests = R"({"quests": [{"id": "QUEST_EARN", "aim": "DELTA_PLUS",
    "requirements": [{"type": "Resource", "id": "SOFT", "amount": 50}]}]})";
// The ids tie the parts together: the slot names a loot box, and each loot box names the gacha box
// "G". The null leaves the second slot without a box of its own.
constexpr const char* kBoxes = R"({
    "storeDataSettings": {"simultaneousOpeningBoxesCount": 1, "slots": [{"id": "SUPPLY_1"}, null]},
    "GACHAData": {"boxes": [{"id": "G", "rewards": [{"weight": 1, "item": {"id": "GEM", "amount": 1}}]}]},
    "lootBoxes": [{"id": "WOOD", "gachaId": "G", "rewardAmount": 3, "openConditions": {"max": 10}},
                  {"id": "SUPPLY_1", "gachaId": "G", "rewardAmount": 1, "openConditions": {"max": 60}}]})";

template <class T, class... Args>
T& Make(Args&&... a_args) {
    return SceneObject::Create("Object").Add<T>(std::forward<Args>(a_args)...);
}

template <class T>
void RequireStable(const T& a_record) {
    // Compares two writings instead of two records, so T needs no comparison. The first writing
    // comes from the record and not from the damaged input, which need not survive unchanged.
    const std::string text = ToJson(a_record);
    Require(ToJson(FromJson<T>(text)) == text, "A record changes when it is saved and read again: " + text);
}

bool IsContinent(EGameMode a_mode) {
    return IsMapMode(a_mode) && !IsEventMode(a_mode);
}

}  // namespace

Readers::Readers() {
    UseSmallWorld(m_game);
    Content& content = m_game.ContentFiles();
    m_balance = content.Load<Balance>("balance.json");
    // Only one map is loaded, so ReadAsEveryRecord has to set the game mode to EUROPE.
    m_balance.skyConfigs = {content.Load<SkyConfig>("maps/EUROPE.json")};
    // ReadProgression loads its settings from these names, and the opponents are there for the
    // leaderboards.
    content.Override("road.json", kRoad);
    content.Override("quests.json", kQuests);
    content.Override("boxes.json", kBoxes);
    content.Override("opponents.json", R"({"names": ["Vega"]})");
}

void Readers::ReadAsEveryRecord(const std::string& a_text) {
    // Starts from a full set of sealed values, so the records skipped below still have one.
    PreferenceValues values = m_envelopes.SealAll({});
    for (const auto* records : {&GameRecords(), &ProgressionRecords()}) {
        for (const Record& record : *records) {
            // Records in the form of a number are left out; the others get the text sealed in the
            // way their own form asks for.
            if (record.form != Record::EForm::INTEGER && record.form != Record::EForm::REAL)
                values[record.StoredKey()] = m_envelopes.Seal(record, a_text);
        }
    }
    // Stored bare, without a seal, so that the unsealing itself meets the text and not just the
    // parser behind it.
    values["Envelope_cr"] = a_text;
    m_game.ReplaceStoredValues(std::move(values));
    m_game.Restart();
    // Made after the restart and before the readers, which look up the settings and the current
    // map through them.
    Make<Configs>(m_balance);
    Make<GameInstance>().CurrentGameMode = EGameMode::EUROPE;

    // The results are dropped: these reads only have to get through without an exception, thrown
    // or logged.
    Persistence::GetEncrypted<Json>("Envelope");
    Persistence::GetEncrypted<DateTime>("BoostElapsedTime").ToIso();
    Persistence::AddVisitedTime(DateTime::Now());
    Require(Persistence::GetMostVisitedTime() < 24, "There is no such hour");
    ReadProfileAndMap();
    ReadEventResults();
    ReadSdkRecords();
    ReadProgression();
    RequireNoException();
}

void Readers::ReadProfileAndMap() const {
    const UserData profile = UserData::Load();
    Require(IsMapMode(profile.continentCode), "The profile is on no map");
    // The progress may name continents only, so an event's mode fails here even though it is a map
    // mode.
    for (const auto& [mode, percent] : profile.continentsData)
        Require(IsContinent(mode) && percent >= 0 && percent <= 100, "The progress is that of no continent");
    RequireStable(profile);

    SkySave map = SaveControl::Load();
    map.Repair(Configs::CurrentMap());
    const std::string repaired = ToJson(map);
    map.Repair(Configs::CurrentMap());
    // The first repair may change anything, the second nothing. Otherwise a map would go on
    // changing with each start.
    Require(ToJson(map) == repaired, "A second repair found more to do");
    RequireStable(map);

    const ItemStore inventory = SaveControl::LoadInv();
    for (const Item& initial : m_balance.m_initialSkyInventory) {
        const auto item = inventory.Get(initial.type, initial.id);
        // Every item of the initial inventory must be there after loading, with its own type and
        // id and no negative amount, even if the stored inventory was unreadable.
        Require(item && TypeUIDEqual(*item, initial) && item->amount >= 0, "The inventory lacks a sound " + initial.id);
        // The amount read from the record goes into the price lookup, so a huge one must not bring
        // it down.
        if (item->type == Nerin::Constants::Inventory::TYPE_BOOST)
            Configs::GetBoostPrice(item->amount);
    }
    RequireStable(inventory);
}

void Readers::ReadEventResults() const {
    EventData event = Configs::GetEventsData().value();
    // Starts the event today, so that the boards of today and yesterday are both worked out close
    // to its beginning.
    event.StartTime = DateTime::UtcNow().Date();
    User& user = Make<User>();
    user.BeginPlay();

    for (const EBoardDay day : {EBoardDay::TODAY, EBoardDay::YESTERDAY}) {
        // The two days take the player's best from different places: today's from the user,
        // yesterday's from the previous event's data.
        const auto best = day == EBoardDay::TODAY ? user.bestEventData : EventsController::GetPrevEventBestData();
        const Standings standings = GenerateOpponents(event, best, day);
        for (const auto& rows : {standings.leaders, standings.far}) {
            for (const Standing& row : rows)
                Require(row.place >= 0 && row.seconds >= 0, "A leaderboard's row cannot be shown");
        }
    }
    event.startEventTime = "03/10/2026 00:00:00";
    user.ValidateBestTime(&event);
    user.SaveBestTime(1, event, event.totalSectors);
}

void Readers::ReadSdkRecords() const {
    // Having no rules at all is a valid answer to a damaged record. Only rules that were read must
    // be usable and stable.
    if (const auto rules = Tarvex::AFAttributionSetup::ICD_SAVED()) {
        rules->IsShowConditionsMet(0);
        rules->GetCampaignString("ICD", DateTime::UtcNow());
        RequireStable(*rules);
    }
    if (const auto filter = Tarvex::AFAttributionSetup::ROF_SAVED())
        filter->GetCampaignString();
    RequireStable(TarvexAnalytics::PlaytimeDataSaver::SavedData());
}

void Readers::ReadProgression() const {
    auto road = TrophyRoadStatics::Load(LoadConfig<TrophyRoadConfig>("road.json"));
    // Goes far past the requirement of 10, so the road is also read beyond its last step.
    road->UpdateProgress(100);
    TrophyRoadStatics::NormalizedProgress(road->currentProgress);
    road->GetUnclaimedRewards();

    Stats& stats = Make<Stats>();
    stats.BeginPlay(std::string("Stats"));
    stats.Get_INT("Wins");
    stats.Get_DT("DateTime_Created");

    ItemStore bag;
    bag.Add(Item{"QUEST", "EARN", 1});
    QuestsController& quests = Make<QuestsController>();
    quests.BeginPlay(LoadConfig<QuestsConfig>("quests.json"), {bag}, bag,
                     Persistence::GetEncrypted<std::optional<QuestsSaveData>>("QUESTS"));
    // Added after BeginPlay, so that the running quest sees the gain: 60 is more than the 50 it
    // asks for. Save then writes the state that grew out of the damaged record.
    bag.Add(Item{"Resource", "SOFT", 60});
    quests.Save();

    LootBoxController& boxes = Make<LootBoxController>();
    boxes.data = LoadConfig<LootBoxConfigSO>("boxes.json");
    boxes.BeginPlay();
    // Visits each slot twice, so the second action meets whatever state the first has left, in the
    // empty slot too.
    for (const int slot : {0, 1, 0, 1})
        boxes.BoxAction(slot, 100);
}

void Readers::ReadAsCampaign(const std::string& a_text) {
    // The first line is the campaign's name and the rest its install time: "A\nB" gives A and B.
    // Without a line break find returns npos, which is cut to the size, so the whole text is the
    // name and the time is empty.
    const size_t lineEnd = std::min(a_text.find('\n'), a_text.size());
    const std::string name = a_text.substr(0, lineEnd);
    Json data;
    data.Add("is_first_launch", true);
    data.Add("campaign", name);
    // The start is cut to the size as well, because substr throws for a position past the end.
    data.Add("install_time", a_text.substr(std::min(lineEnd + 1, a_text.size())));

    m_game.ReplaceStoredValues({});
    m_game.Restart();
    m_game.vendors.attribution->log.clear();
    m_game.vendors.events->externalAttributions.clear();
    m_game.vendors.events->Activate({});
    Make<Tarvex::AdsManager>();
    // The text arrives first as values inside well-formed JSON and then as the whole message, each
    // time at a new component.
    for (const std::string& text : {data.ToString(), a_text})
        Make<TarvexAnalytics::AttributionComp>().onConversionDataSuccess(text);
    ReadSdkRecords();

    // What is reported of a campaign asks for the same again.
    using Tarvex::AFAttributionSetup, Tarvex::ROFData;
    // One moment serves both readings, as the start times could differ by the time that passed
    // between two calls.
    const DateTime install = DateTime::UtcNow();
    if (const auto rules = AFAttributionSetup::ParseICDData(name, install)) {
        const std::string report = rules->GetCampaignString("ICD", install);
        const auto again = AFAttributionSetup::ParseICDData(report, install);
        // Reading the report must give the same start and the same cooldown. "Error" is accepted
        // as a report and is not read back.
        Require(report == "Error" || (again && again->generalStart == rules->generalStart &&
                                      again->cooldownGeneral == rules->cooldownGeneral),
                "The cooldowns are misreported as " + report);
    }
    const ROFData filter = ROFData::ParseDataFromCampaignName(name);
    Require(ROFData::ParseDataFromCampaignName(filter.GetCampaignString()).monetizationNetworks ==
                filter.monetizationNetworks,
            "The filter is misreported as " + filter.GetCampaignString());
    RequireNoException();
}

void Readers::RequireNoException() {
    // Catches what the game itself caught and only logged. Clearing the log afterwards keeps this
    // text's messages out of the next one's check.
    const std::vector<std::string> exceptions = m_game.log.TakeExceptions();
    Require(exceptions.empty(), fmt::format("Logged exception: {}", fmt::join(exceptions, "; ")));
    m_game.log.Clear();
}
