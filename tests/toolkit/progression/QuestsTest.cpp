/*
 * Checks quests from being granted to being claimed. Adding an item of type QUEST to the bag
 * grants a quest; changes of the bag then drive its progress, completion puts one reward into the
 * bag, and claiming returns another to the caller. Completion and removal happen as time passes,
 * so tests advance the clock before checking them. The bag outlives StartGame, while the
 * controller is rebuilt from its saved record, which is how restarts are tested.
 */
#include <set>

#include "tests/toolkit/progression/ProgressionFixture.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/data/ItemStore.h"
#include "toolkit/progression/QuestsController.h"

using namespace Orlix;
using testing::ElementsAre;

namespace {

// The aims count coins spent, coins gained or coins held. QUEST_WELCOME has no requirements, and
// its reward is itself a quest item.
constexpr const char* kQuests = R"({"quests": [
    {"id": "QUEST_SPEND", "aim": "DELTA_MINUS", "priority": 1,
     "requirements": [{"type": "Resource", "id": "SOFT", "amount": 50}],
     "completeReward": [{"type": "Badge", "id": "SPENDER", "amount": 1}],
     "claimReward": [{"type": "Resource", "id": "KEY", "amount": 2}]},
    {"id": "QUEST_EARN", "aim": "DELTA_PLUS", "priority": 5,
     "requirements": [{"type": "Resource", "id": "SOFT", "amount": 500, "max": 1000}]},
    {"id": "QUEST_HOLD", "aim": "ITEM_AMOUNT", "priority": -1,
     "requirements": [{"type": "Resource", "id": "SOFT", "amount": 200}]},
    {"id": "QUEST_WELCOME", "completeReward": [{"type": "QUEST", "id": "SPEND", "amount": 1}]}]})";

Item Coins(int a_amount) {
    return {"Resource", "SOFT", a_amount};
}

class Quests : public ProgressionFixture {
protected:
    Quests() {
        // The coins are added before the controller begins play, so they are a starting balance
        // and not a gain.
        bag.Add(Coins(100));
        StartGame();
    }

    void StartGame() {
        app.Restart();
        quests = Make<QuestsController>();
        Hear(quests->e_onQuestAdd, "add ");
        Hear(quests->e_onQuestComplete, "complete ");
        Hear(quests->e_onQuestRemove, "remove ");
        Hear(quests->e_onQuestProgress, "progress ");
        quests->BeginPlay(Author<QuestsConfig>(kQuests), {bag}, bag,
                          Persistence::GetEncrypted<std::optional<QuestsSaveData>>(Constants::SaveKeys::QUESTS));
    }

    // The events share one list, so tests can check the order across them. The list is not cleared
    // by a restart.
    void Hear(Event<const Quest&>& a_event, std::string a_what) {
        a_event.Add(
            Unowned([this, a_what](const Quest& a_quest) { heard.push_back(a_what + a_quest.IdWithoutPrefix()); }));
    }

    // The item carries the id without its prefix: SPEND grants QUEST_SPEND.
    void Grant(std::initializer_list<const char*> a_ids) {
        for (const char* id : a_ids)
            bag.Add(Item{"QUEST", id, 1});
        Tick();
    }

    void Tick() { app.Advance(1.05); }
    // The index follows the order of granting. In the item, amount is the progress and max the
    // target.
    const Item& Progress(size_t a_index) const { return quests->AllQuests().at(a_index)->state.progress.at(0); }

    ItemStore bag;
    Ref<QuestsController> quests;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(Quests, GoFromGrantedToClaimed) {
    Grant({"SPEND"});
    bag.Remove(Coins(30));
    // A gain does not offset spending: progress stays at 30.
    bag.Add(Coins(99));
    EXPECT_EQ(Progress(0).amount, 30);
    EXPECT_EQ(quests->ClaimReward("QUEST_SPEND"), std::nullopt);

    bag.Remove(Coins(20));
    // The target of 50 is already met, so this coin raises no further progress event.
    bag.Remove(Coins(1));
    Tick();
    EXPECT_TRUE(bag.Has("Badge", "SPENDER", 1));
    // The reward is returned and not put into the bag; that is up to the caller.
    EXPECT_THAT(quests->ClaimReward("QUEST_SPEND").value(), ElementsAre(Item{"Resource", "KEY", 2}));
    EXPECT_EQ(quests->ClaimReward("QUEST_SPEND"), std::nullopt);

    Tick();
    EXPECT_EQ(quests->GetCompletedQuestsAmount(), 0);
    EXPECT_THAT(heard, ElementsAre("add SPEND", "progress SPEND", "progress SPEND", "complete SPEND", "remove SPEND"));
}

TEST_F(Quests, CountGainsOrFollowWhatIsHeldUntilEndPlay) {
    Grant({"EARN", "HOLD"});
    // ITEM_AMOUNT starts from what is already held, unlike the two counting aims.
    EXPECT_EQ(Progress(1).amount, 100);
    bag.Add(Coins(7));
    bag.Remove(Coins(50));
    quests->EndPlay();
    bag.Add(Coins(1000));

    EXPECT_EQ(Progress(0).amount, 7);
    // 100 + 7 - 50; the 1,000 coins added after EndPlay are not seen.
    EXPECT_EQ(Progress(1).amount, 57);
}

TEST_F(Quests, KeepTheirTargetsProgressAndPaidRewardsOverARestart) {
    Grant({"EARN", "SPEND"});
    bag.Add(Coins(7));
    bag.Remove(Coins(50));
    Tick();
    const Item progress = Progress(0);
    quests->Save();

    StartGame();
    Tick();
    // Comparing the whole item covers its target too, which is drawn at random from a range and
    // must not be drawn again on a restart.
    EXPECT_EQ(Progress(0), progress);
    // The completion reward was paid before the restart and is not paid again.
    EXPECT_EQ(bag.ItemsAmount("Badge"), 1);
    EXPECT_TRUE(quests->ClaimReward("QUEST_SPEND"));
}

TEST_F(Quests, AGameMayClaimAtOnceAndTakeTheGrantingItemBack) {
    quests->e_onQuestComplete.Add(
        Unowned([this](const Quest& a_quest) { bag.Add(quests->ClaimReward(a_quest.Id()).value()); }));
    // Taking the granting item back leaves nothing in the bag that could grant the quest again
    // after the restart.
    quests->e_onQuestRemove.Add(
        Unowned([this](const Quest& a_quest) { bag.Remove("QUEST", a_quest.IdWithoutPrefix(), 1, true); }));
    Grant({"SPEND"});
    bag.Remove(Coins(50));
    Tick();
    EXPECT_TRUE(bag.Has("Resource", "KEY", 2));
    EXPECT_FALSE(bag.Has("QUEST", "SPEND", 1));
    quests->Save();

    StartGame();
    Tick();
    EXPECT_TRUE(quests->AllQuests().empty());
    EXPECT_EQ(bag.ItemsAmount("Badge"), 1);
    EXPECT_THAT(heard, ElementsAre("add SPEND", "progress SPEND", "complete SPEND", "remove SPEND"));
}

TEST_F(Quests, OneMayGrantTheNextAndNoneIsActiveTwice) {
    Grant({"WELCOME", "UNKNOWN"});
    Tick();
    // SPEND is already active through WELCOME's reward, so these two items add no further quest.
    Grant({"SPEND", "SPEND"});

    EXPECT_THAT(heard, ElementsAre("add WELCOME", "complete WELCOME", "add SPEND"));
    EXPECT_THAT(app.log.Errors(), ElementsAre("Unable to find the quest: QUEST_UNKNOWN"));
}

// A completed quest that is still unclaimed does not block a new round under the same id. The two
// rounds then wait side by side, and each claim settles one of them.
TEST_F(Quests, OneDoneTwiceIsPaidTwice) {
    for (int round = 0; round < 2; ++round) {
        Grant({"SPEND"});
        bag.Remove(Coins(50));
        Tick();
    }
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(quests->ClaimReward("QUEST_SPEND"));
        Tick();
        Tick();
    }
    EXPECT_EQ(bag.ItemsAmount("Badge"), 2);
    EXPECT_EQ(app.log.Count("Complete reward already in store... Item: Badge/SPENDER [1/0]"), 1);
}

TEST_F(Quests, TheMostRelevantIsACompletedOneOrElseTheHighestInPriority) {
    const auto relevant = [&](bool a_bCompleted, std::string_view a_except) {
        const auto quest = quests->GetMostRelevantQuest(a_bCompleted, a_except);
        return quest ? quest->IdWithoutPrefix() : "none";
    };
    Grant({"HOLD", "SPEND", "EARN"});
    // Nothing is completed yet, so the highest priority wins.
    EXPECT_EQ(relevant(true, ""), "EARN");
    EXPECT_EQ(relevant(false, "QUEST_EARN"), "SPEND");

    bag.Remove(Coins(50));
    // SPEND has met its target and drops out even before the tick that completes it. HOLD is still
    // active, but its negative priority keeps it from being offered.
    EXPECT_EQ(relevant(false, "QUEST_EARN"), "none");
    Tick();
    EXPECT_EQ(relevant(true, ""), "SPEND");
    // With the completed quest excluded, the choice falls back to priority.
    EXPECT_EQ(relevant(true, "QUEST_SPEND"), "EARN");
}

TEST_F(Quests, ARandomTargetStaysBelowItsMaximum) {
    std::set<int> targets;
    for (int i = 0; i < 100; ++i)
        targets.insert(QuestState(QuestData{.requirements = {{"Resource", "SOFT", 5, 8}}}).progress.at(0).max);
    // The target is drawn from 5 up to but not including 8.
    EXPECT_THAT(targets, ElementsAre(5, 6, 7));
}
