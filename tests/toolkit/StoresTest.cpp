/*
 * Checks the stores for numbers and items, and the item catalogue, mostly without a running app.
 * Changes go in through Add, Remove and MoveItemTo, and come out as stored amounts, JSON and
 * change events. Inventory subscribes to its store and writes each event down as text, so order,
 * amounts and new entries can be compared in one go. Entries handed out by Get are live: they
 * follow later changes and outlast both their removal and the store.
 */
#include <gmock/gmock.h>

#include <climits>

#include "platform/Json.h"
#include "tests/support/RecordedLog.h"
#include "toolkit/data/BigNumStore.h"
#include "toolkit/data/ItemStore.h"
#include "toolkit/data/ItemsSO.h"

using namespace Orlix;
using testing::ElementsAre;

namespace {

// A maximum of 0 sets no ceiling, as the test that adds up to INT_MAX relies on.
Item Keys(int a_amount, int a_max = 0) {
    return {"Resource", "KEY", a_amount, a_max};
}

class Inventory : public testing::Test {
protected:
    Inventory() {
        store.e_onItemChange.Add(Unowned([this](const Item& a_current, int a_delta, bool a_bNew) {
            // Looks the item up during the event. An entry dropped before its announcement would
            // be noted as "gone".
            const bool bStored = store.Get(a_current.type, a_current.id) != nullptr;
            heard.push_back(
                fmt::format("{:+} = {}{}{}", a_delta, a_current.amount, a_bNew ? " new" : "", bStored ? "" : " gone"));
        }));
    }

    ItemStore store;
    std::vector<std::string> heard;
};

}  // namespace

TEST(BigNum, ScalesByACoefficientOfTwoDecimals) {
    // Results are cut towards zero: 10.5 gives 10 and -10.5 gives -10. The coefficient is first
    // brought to two decimals, so 0.375 counts as 0.38 and 0.005 as nothing.
    const std::tuple<int, float, int> cases[] = {
        {7, 1.5f, 10}, {-7, 1.5f, -10}, {1000, 0.005f, 0}, {1000, 0.375f, 380}};
    for (const auto& [amount, coefficient, expected] : cases) {
        BigNum number{"SOFT", amount};
        number.ApplyCoef(coefficient);
        EXPECT_EQ(number.amount, expected) << coefficient;
    }
}

TEST(BigNumStore, HandsOutTheLiveAmountAndHasNoFloor) {
    RecordedLog log;
    auto wallet = std::make_unique<BigNumStore>();
    std::vector<BigInt> deltas;
    wallet->e_onBigNumChange.Add(
        Unowned([&](const BigNum&, const BigNum& a_delta) { deltas.push_back(a_delta.amount); }));
    // Asking for an unknown number gives a zero that stays apart from the entry added later.
    const auto early = wallet->Get("SOFT");
    EXPECT_FALSE(wallet->Has({"SOFT", 0}));
    EXPECT_FALSE(wallet->Remove({"SOFT", 1}));
    EXPECT_FALSE(wallet->Add({"", 1}));
    EXPECT_TRUE(log.Lines().empty());

    wallet->Add({"SOFT", 5});
    const auto soft = wallet->Get("SOFT");
    // The argument is the stored entry itself, so its amount must be read before it changes: 5 + 5
    // = 10, with a delta of 5.
    wallet->Add(*soft);
    EXPECT_TRUE(wallet->Has({"SOFT", 10}));
    // Takes 15 from 10. The amount may go below zero, and the delta is announced as a positive 15.
    EXPECT_TRUE(wallet->Remove({"SOFT", 15}));
    EXPECT_FALSE(wallet->Remove({"HARD", 1}));
    wallet.reset();

    EXPECT_EQ(soft->ToString(), "BigNum [ SOFT , -5 ]");
    EXPECT_EQ(early->amount, 0);
    EXPECT_THAT(deltas, ElementsAre(5, 5, 15));
    EXPECT_THAT(log.Errors(), ElementsAre("Unable remove BigNum -> there is no such number!"));
}

TEST_F(Inventory, AnnouncesEveryChangeBeforeDroppingAnEmptiedEntry) {
    store.Add({Keys(1), Keys(1)});
    const auto held = store.Get("Resource", "KEY");
    EXPECT_FALSE(store.Remove(Keys(3), true));
    // The false keeps the emptied entry, which is why the next Add is not announced as new.
    EXPECT_TRUE(store.Remove(Keys(2), false));
    EXPECT_TRUE(store.Has(Keys(0)));
    store.Add(Keys(1));
    // Removes the live entry by itself; its amount falls to 0 during the call.
    EXPECT_TRUE(store.Remove(*held, true));

    EXPECT_THAT(heard, ElementsAre("+1 = 1 new", "+1 = 2", "-2 = 0", "+1 = 1", "-1 = 0"));
    EXPECT_EQ(ToJson(store), R"({"Data":{}})");
    EXPECT_EQ(held->amount, 0);
}

TEST_F(Inventory, ClampsToTheStoredCapacity) {
    EXPECT_EQ(store.CapacityForTheItem("Resource", "KEY"), -1);
    store.Add(Keys(12, 10), true);
    store.Remove(Keys(2));
    EXPECT_EQ(store.CapacityForTheItem("Resource", "KEY"), 2);
    // The stored maximum of 10 counts, not the 99 passed in. 8 + 5 stops at 10, while the event
    // still reports +5.
    store.Add(Keys(5, 99), true);
    // Without clamping the amount goes to 15, and the room left is then 0, not negative.
    store.Add(Keys(5), false);

    EXPECT_THAT(heard, ElementsAre("+10 = 10 new", "-2 = 8", "+5 = 10", "+5 = 15"));
    EXPECT_EQ(store.CapacityForTheItem("Resource", "KEY"), 0);
}

TEST_F(Inventory, AmountsStopAtTheLimit) {
    store.Add({Keys(INT_MAX), Keys(1), Item{"Boost", "SPEED", 5}});
    // Taking away a negative amount adds, and INT_MIN has no positive counterpart in an int.
    store.Remove(Keys(INT_MIN));
    EXPECT_EQ(store.Get("Resource", "KEY")->amount, INT_MAX);
    EXPECT_EQ(store.ItemsAmount(), INT_MAX);
    EXPECT_EQ(store.ItemsAmount("Boost"), 5);
    EXPECT_EQ((Keys(INT_MIN) - Keys(1)).amount, INT_MIN);
}

TEST_F(Inventory, ASubscriberMayChangeTheStore) {
    store.Add(Keys(1));
    store.e_onItemChange.Add(Unowned([&](const Item&, int a_delta, bool) {
        // The Add below raises this event again with a delta of 0; the condition keeps it from
        // going round for ever.
        if (a_delta < 0) {
            store.Clear();
            store.Add(Keys(0));
        }
    }));
    EXPECT_TRUE(store.Remove(Keys(1), true));
    // The entry put in during the event is a new one, and the removal in progress must not drop
    // it.
    EXPECT_TRUE(store.Has(Keys(0)));
}

TEST_F(Inventory, RemovingAListStopsAtTheFirstFailure) {
    store.Add(Keys(3));
    EXPECT_FALSE(store.Remove({Keys(1), Keys(5), Keys(1)}));
    // One key was taken before the 5 failed. It is not given back, and the third is not tried.
    EXPECT_EQ(store.ItemsAmount(), 2);
}

TEST_F(Inventory, CopiesAndDamagedRecordsAreSound) {
    EXPECT_EQ(ToJson(store), R"({"Data":null})");
    store.Add(Keys(1));
    ItemStore copy = store;
    copy.Add(Keys(1));
    EXPECT_EQ(store.ItemsAmount(), 1);
    // The copy has its own entries and does not bring the subscriber along.
    EXPECT_EQ(heard.size(), 1u);

    auto damaged = FromJson<ItemStore>(R"({"Data":{"Resource":{"KEY":null},"Boost":null}})");
    EXPECT_TRUE(ItemStore(damaged).Empty());
    damaged.Add(Keys(2));
    EXPECT_THAT(damaged.Items(), ElementsAre(Keys(2)));
}

TEST_F(Inventory, MovesWholeStacksOrAsMuchAsFits) {
    ItemStore bag;
    bag.Add(Keys(9));
    EXPECT_FALSE(ItemStoreStatics::MoveItemTo(bag, 0, store, Keys(5)));
    EXPECT_TRUE(ItemStoreStatics::MoveItemTo(bag, 2, store, Keys(5)));
    // Without a count the whole remaining stack of 7 moves; the amount in the item does not
    // matter.
    EXPECT_TRUE(ItemStoreStatics::MoveItemTo(bag, store, Keys(1)));
    EXPECT_FALSE(ItemStoreStatics::MoveItemTo(bag, store, Keys(1)));
    EXPECT_THAT(heard, ElementsAre("+2 = 2 new", "+7 = 9"));
}

TEST(ItemsSO, KeepsTheFirstRowOfAnIdUnderTheOverridingType) {
    auto catalogue = FromJson<ItemsSO>(R"({"OverrideItemsType": "Hat", "WithCost": [
        {"item": {"id": "CAP", "amount": 1}, "price": {"amount": 30}}, {"item": {"id": "CAP", "amount": 2}}]})");
    // The override and the lookup by id are checked after this call.
    catalogue.OnEnable();
    EXPECT_EQ(catalogue.Get("CAP")->ToString(), "Item: Hat/CAP [1/0]");
    EXPECT_EQ(catalogue.Get("CAP")->price->amount, 30);
    EXPECT_EQ(catalogue.Get("CROWN"), nullptr);
}
