/*
 * Checks loot boxes from being added to a slot, through timed opening, to paying their reward,
 * with the row of slots saved and restored across restarts. StartGame restarts the application
 * with a possibly different layout or balance and builds a new controller, which reads what the
 * previous one saved. Tests use it to simulate time away, changed configuration and damaged
 * records. The gem count belongs to the fixture, so it adds up over the restarts within a test.
 */
#include "tests/toolkit/progression/ProgressionFixture.h"
#include "toolkit/progression/LootBoxController.h"

using namespace Orlix;
using enum LootBoxData::EState;
using testing::ElementsAre;

namespace {

// Slot 0 holds a supply box; both null and an empty object mean a free slot.
constexpr std::string_view kSupplyAndTwoFree = R"([{"id": "SUPPLY_1"}, null, {}])";

class LootBoxes : public ProgressionFixture {
protected:
    LootBoxes() { StartGame(); }

    void StartGame(std::string_view a_layout = kSupplyAndTwoFree, double a_secondsAway = 0,
                   int a_supplySeconds = 3600) {
        app.Restart(a_secondsAway);
        // Clearing the log means that a test sees just the errors logged since its latest start.
        app.log.Clear();
        boxes = Make<LootBoxController>();
        boxes->data = Author<LootBoxConfigSO>(
            R"({"storeDataSettings": {"simultaneousOpeningBoxesCount": 1, "slots": )" + std::string(a_layout) + R"(},
                "GACHAData": {"boxes": [{"id": "G", "rewards": [{"weight": 1, "item": {"id": "GEM", "amount": 1}}]}]},
                "lootBoxes": [
                    {"id": "WOOD", "gachaId": "G", "rewardAmount": 3, "openConditions": {"max": 10}},
                    {"id": "SUPPLY_1", "gachaId": "G", "rewardAmount": 1, "openConditions": {"max": )" +
            std::to_string(a_supplySeconds) + "}}]}");
        // Subscribed before BeginPlay. A reward of n items counts as n gems, as the one reward in
        // the box is a single GEM.
        boxes->e_onLootBoxOpenReward.Add(Unowned([this](const LootBoxData&, int, const std::vector<Item>& a_reward) {
            gems += static_cast<int>(a_reward.size());
        }));
        boxes->BeginPlay();
    }

    // The slot must hold a box, since GetMyBox gives null for an empty one.
    LootBoxData::EState State(int a_slot) const { return boxes->GetMyBox(a_slot)->state; }

    Ref<LootBoxController> boxes;
    int gems = 0;
};

}  // namespace

TEST_F(LootBoxes, ABoxGoesFromNewToItsRewardOverARestart) {
    // Ids are matched regardless of case, and the first free slot is taken.
    const int slot = boxes->AddBox("wood");
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(State(slot), NEW);
    // What BoxAction does depends on the state of the box: the first call moves it on from NEW,
    // the second starts the opening, and a later one with seconds speeds it up.
    boxes->BoxAction(slot, 0);
    boxes->BoxAction(slot, 0);
    app.clock->Advance(0.5);
    boxes->BoxAction(slot, 2);
    EXPECT_EQ(boxes->GetMyBox(slot)->openConditions.amount, 2);  // 2.5 s, to the even neighbour.

    StartGame(kSupplyAndTwoFree, /*a_secondsAway=*/4);
    boxes->ToggleTickCoroutine(true);
    // Half a second played, 2 sped up, 4 away and 2.5 ticked make 9 of the 10 seconds; the next
    // 1.7 go past the end.
    app.Advance(2.5);
    EXPECT_EQ(State(slot), OPENING);
    app.Advance(1.7);
    EXPECT_EQ(State(slot), READY_TO_OPEN);

    boxes->BoxAction(slot, 0);
    EXPECT_EQ(gems, 3);
    StartGame();
    EXPECT_EQ(boxes->FreeSlotsAmount(), 2);
}

TEST_F(LootBoxes, ASupplyBoxStartsReadyAndStartsAgainWhateverTheLimit) {
    EXPECT_EQ(State(0), READY_TO_OPEN);
    boxes->StartOpen(boxes->AddBox("WOOD"));
    // One box may open at a time, so this second start is refused with an error.
    boxes->StartOpen(boxes->AddBox("WOOD"));
    boxes->BoxAction(0, 0);

    EXPECT_EQ(gems, 1);
    // Collecting from the supply box restarts it at once, although the limit is already used up by
    // slot 1.
    EXPECT_THAT((std::array{State(0), State(1), State(2)}), ElementsAre(OPENING, OPENING, NEW));
    EXPECT_EQ(boxes->GetMyBox(0)->openConditions.amount, 0);
    EXPECT_THAT(app.log.Errors(), ElementsAre("Simultaneous opening boxes limit reached!"));
}

TEST_F(LootBoxes, TheSavedRowFollowsANewBalanceAndLayout) {
    boxes->OpenSlot(0);
    boxes->SpeedUp(0, 100);
    boxes->AddBox("WOOD");

    StartGame(kSupplyAndTwoFree, 0, /*a_supplySeconds=*/500);
    // The saved progress of 100 is kept, while the length comes from the new configuration.
    EXPECT_EQ(boxes->GetMyBox(0)->openConditions, (Item{"", "", 100, 500}));

    StartGame(R"([null, null, {"id": "SUPPLY_1"}])");
    EXPECT_EQ(boxes->GetMyBox(0), nullptr);
    EXPECT_EQ(State(1), NEW);
    // A new supply box would start READY_TO_OPEN, so OPENING shows that the saved one moved along
    // with its slot.
    EXPECT_EQ(State(2), OPENING);

    // Read before the next start: three saved slots do not fit a layout of two, so that start
    // creates a new store and moves this row to a key of its own.
    const std::string row = app.Prefs().GetString("LootBoxesSaveKey_cr");
    StartGame("[null, null]");
    EXPECT_EQ(boxes->FreeSlotsAmount(), 2);
    EXPECT_EQ(app.log.Count("Init new Loot boxes store for player!"), 1);
    app.Step();
    EXPECT_EQ(app.StoredValues().at("LootBoxesSaveKey_cr.unreadable"), PreferenceValue(row)) << "the old row is lost";
}

TEST_F(LootBoxes, ABoxStartedByAClockFarAheadOpensInItsOwnTimeFromNow) {
    const int slot = boxes->AddBox("WOOD");
    boxes->StartOpen(slot);
    // GetMyBox hands out the live box, so the tests can alter it and save the result.
    boxes->GetMyBox(slot)->timeLabel = DateTime::UtcNow().AddDays(3650);
    boxes->Save();

    StartGame();
    // A start moment in the future is moved to now; otherwise the box would stay shut for ten
    // years.
    EXPECT_EQ(boxes->GetMyBox(slot)->timeLabel, DateTime::UtcNow());
    boxes->ToggleTickCoroutine(true);
    app.Advance(9.5);
    EXPECT_EQ(State(slot), OPENING);
    app.Advance(1);
    EXPECT_EQ(State(slot), READY_TO_OPEN);
    EXPECT_EQ(app.log.Count("The stored moment LootBoxesSaveKey.timeLabel lies"), 1);

    // One that started in the past is untouched.
    const DateTime started = boxes->GetMyBox(slot)->timeLabel;
    StartGame();
    EXPECT_EQ(boxes->GetMyBox(slot)->timeLabel, started);
}

TEST_F(LootBoxes, ABoxInASlotThatTheLayoutGivesAnOrdinaryBoxIsKeptOverARestart) {
    constexpr std::string_view kLayout = R"([{"id": "SUPPLY_1"}, {"id": "WOOD"}, {"id": "WOOD"}])";
    StartGame(kLayout);
    // An ordinary box named in the layout does not fill its slot.
    EXPECT_EQ(boxes->FreeSlotsAmount(), 2);
    EXPECT_EQ(boxes->AddBox("WOOD"), 1);
    // What earlier versions left in such a slot at every start.
    boxes->playerBoxes.slots[2] = std::make_shared<LootBoxData>(*boxes->data->GetBox("WOOD"));
    boxes->Save();

    StartGame(kLayout);
    EXPECT_EQ(State(1), NEW);
    // The bare copy of the prototype is cleared at the start, while the box that came through
    // AddBox stays.
    EXPECT_FALSE(boxes->GetMyBox(2));
    boxes->BoxAction(1, 0);
    boxes->BoxAction(1, 0);
    boxes->BoxAction(1, /*seconds=*/10);
    boxes->BoxAction(1, 0);
    EXPECT_EQ(gems, 3);
    EXPECT_EQ(boxes->FreeSlotsAmount(), 2);
}

TEST_F(LootBoxes, ASupplySlotWithoutAPrototypeDoesNotCostThePlayerTheirBoxes) {
    constexpr std::string_view kLayout = R"([{"id": "SUPPLY_GONE"}, null])";
    StartGame(kLayout);
    boxes->AddBox("WOOD");
    boxes->AddBox("WOOD");

    StartGame(kLayout);
    EXPECT_EQ(boxes->OpeningBoxAmount(false), 0);
    // A store created afresh would have a free slot, so the saved row was kept despite the missing
    // prototype.
    EXPECT_EQ(boxes->FreeSlotsAmount(), 0);
}

TEST_F(LootBoxes, ADamagedRewardCountIsNotDrawnInFull) {
    const int slot = boxes->AddBox("WOOD");
    boxes->GetMyBox(slot)->rewardAmount = 2'000'000'000;
    boxes->Save();

    StartGame();
    // OpenSlot pays out without waiting for the timer, even for a NEW box. The number of draws is
    // capped at 10,000.
    boxes->OpenSlot(slot);
    EXPECT_EQ(gems, 10'000);
}

TEST_F(LootBoxes, MistakesChangeNothing) {
    boxes->AddBox("WOOD");
    const std::string before = ToJson(boxes->playerBoxes);
    boxes->e_onUpdate.Add(Unowned([] { ADD_FAILURE(); }));
    // A box that is not opening cannot be sped up, and nothing is logged about it.
    boxes->SpeedUp(1, 99);
    // Of the four calls on the empty slot 2, just one logs an error. Slot 3 lies past the end of
    // the row.
    boxes->BoxAction(2, 1);
    boxes->SetIdle(2);
    boxes->OpenSlot(2);
    boxes->StartOpen(2);
    boxes->RemoveBoxFromSlot(3);
    EXPECT_EQ(boxes->AddBox("GOLD"), -1);
    boxes->ToggleTickCoroutine(false);

    EXPECT_EQ(ToJson(boxes->playerBoxes), before);
    EXPECT_THAT(app.log.Errors(), ElementsAre("Unablet o fidn box in slot! 2", "GetMyBox -> Bad Parameters!",
                                              "Unable to find loot box by UID: GOLD",
                                              "Unable to stop coroutine: Tick Coroutine is not running!"));
}

TEST_F(LootBoxes, ABoxWonFromABoxIsNotLostWithIt) {
    boxes->AddBox("WOOD");
    boxes->AddBox("WOOD");
    EXPECT_EQ(boxes->AddBox("WOOD"), -1);
    boxes->e_onLootBoxOpenReward.Add(Unowned([&] {
        // The subscriber refills the slot while it is being opened, so OpenSlot must not empty it
        // after the event.
        boxes->RemoveBoxFromSlot(1);
        boxes->AddBox("WOOD");
    }));
    boxes->OpenSlot(1);
    EXPECT_EQ(boxes->FreeSlotsAmount(), 0);
}
