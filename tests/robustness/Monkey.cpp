// The monkey's world, and its book-keeping. Its moves are in MonkeyMoves.cpp.

#include "tests/robustness/Monkey.h"

#include <fmt/format.h>

#include "app/Boot.h"
#include "game/flow/GameInstance.h"
#include "game/flow/User.h"
#include "platform/Content.h"
#include "platform/Scenes.h"
#include "platform/local/LocalServices.h"
#include "tests/robustness/Rules.h"
#include "tests/robustness/SmallWorld.h"
#include "toolkit/ui/PopupPanel.h"

using namespace Nerin;

namespace {

constexpr size_t kMovesRemembered = 25;
constexpr int kLanguages = static_cast<int>(ESystemLanguage::TURKISH) + 1;

}  // namespace

// Whatever the game reads at boot has to be in place before Start: the language, the stored
// profile, the settings and the services. The dice are thrown in a fixed order, language before
// consent, so a throw added in between changes the game that a seed stands for.
Monkey::Monkey(int a_seed, EWorld a_world)
    : m_dice(a_seed), m_game(a_world == EWorld::REAL_MAPS ? GameDriver::EPrices::SHIPPED : GameDriver::EPrices::FIXED) {
    m_game.seed = a_seed;
    m_game.device->language = static_cast<ESystemLanguage>(m_dice.Below(kLanguages));
    if (a_world != EWorld::REAL_MAPS)
        UseSmallWorld(m_game);
    if (a_world != EWorld::NEW_PLAYER) {
        m_game.Plant("UserData", R"({"tutorStep": 5, "continentCode": 2, "continentByOpenIdx": [1, 2],
                                     "continentsData": {"EUROPE": 0, "ASIA": 0}})");
    }

    // Of two members with one name the last counts.
    auto settings = m_game.ContentFiles().Load<Json>("settings.json");
    settings.Add("interstitialCooldowns", Json::Parse(R"({"general": 10, "session": 5, "between": 15})"));
    settings.Add("consentRequired", m_dice.OneIn(2));
    m_game.ContentFiles().Override("settings.json", settings.ToString());
    // Even seeds play with local services on m_stateFolder. That folder is declared before m_game
    // and is therefore destroyed after it.
    if (a_seed % 2 == 0)
        ProvideLocalServices(m_game.services, m_stateFolder.Path());

    m_game.Start(Boot);
}

void Monkey::Play(int a_moves) {
    try {
        for (int move = 0; move < a_moves; ++move) {
            // Counted before the move, so that its notes carry its number. A move that notes
            // several steps repeats the number.
            ++m_moves;
            MakeMove();
            Audit();
        }
        BePatient();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}, after these moves:\n{}", error.what(), fmt::join(m_lastMoves, "\n")));
    }
}

void Monkey::Note(std::string a_move) {
    m_lastMoves.push_back(fmt::format("{:6} {} on {}", m_moves, a_move, GameInstance::GetCurrentGameMode()));
    if (m_lastMoves.size() > kMovesRemembered)
        m_lastMoves.pop_front();
}

void Monkey::Audit() {
    CheckRules(m_game);
    LookAround();
    m_game.log.Clear();
    if (!IsMapUp())
        return;

    CheckKeys(m_game);
    const Lines now = Achievements(m_game);
    // Only the first word goes into m_seen: "link x" would count as "link". A line without a space
    // is taken whole, as find then gives npos.
    for (const std::string& line : now)
        m_seen.insert(line.substr(0, line.find(' ')));

    // Leaving a map saves it, and an event's map is meant to be lost.
    const EGameMode mode = GameInstance::Mode();
    // What the other continents had at the last look counts as saved at once. The current one
    // waits until LeaveAndComeBack or Restart copies it, as a kill may still cost it the latest
    // gains.
    for (const auto& [other, lines] : m_achieved) {
        if (other != mode)
            m_saved[other] = lines;
    }
    if (IsEventMode(mode))
        return;
    // The exchange stores the new lines and hands back the old ones, each of which must still be
    // there: {a, b} followed by {b, c} throws "Lost: a", while c is simply added. After a kill
    // m_achieved holds the saved lines, so no more than those are asked for.
    for (const std::string& line : std::exchange(m_achieved[mode], now))
        Require(now.contains(line), "Lost: " + line);
}

void Monkey::LookAround() {
    for (const Orlix::PopupPanel* popup : Scenes::FindAll<Orlix::PopupPanel>())
        m_seen.insert(popup->Object().Name());
    for (const SceneObject* top : Scenes::TopObjects()) {
        if (top->IsActive() && top->Name() == "AdCard")
            m_seen.insert(top->Name());
    }
    if (!IsMapUp())
        return;

    GameController& controller = m_game.Controller();
    m_seen.insert(GameInstance::GetCurrentGameMode());
    m_seen.insert(fmt::format("tutorial step {}", controller.User().uData.tutorStep));
    if (m_game.Find("AdsBreak").IsActive())
        m_seen.insert("AdsBreak");
    if (controller.SkySave().zonesBought.size() > 1)
        m_seen.insert("second zone");
    if (controller.SkySave().isCompleted)
        m_seen.insert("complete continent");
    if (controller.User().uData.playerName != "YOU")
        m_seen.insert("new name");
}
