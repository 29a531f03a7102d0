/*
 * Drives TheObjectPool through a running Driver and checks what Get, PlayVFX and CustomDestroy
 * give back and log. Pools are described as lists of templates; Build puts a camera and the pool
 * object into the scene, and the tests then take objects out and return them by tag. Returns and
 * timed ends are checked after the app has been stepped or advanced. The error log is part of the
 * expected result in some tests.
 */
#include <gmock/gmock.h>

#include "platform/Camera.h"
#include "tests/support/Driver.h"
#include "toolkit/core/ExtensionMethods.h"
#include "toolkit/data/TheObjectPool.h"

using namespace Orlix;
using testing::ElementsAre;

namespace {

// Writes each pool callback into one string, so both their order and their number can be checked.
class Passenger : public Component, public IPoolObject {
public:
    void PoolBeginPlay() override { history += "out "; }
    void PoolEndPlay() override { history += "back "; }

    std::string history;
};

Template Pooled(std::string a_name, float a_lifetime = -1) {
    return {std::move(a_name), [a_lifetime](SceneObject& a_object) {
                a_object.Add<PoolObject>().lifetime = a_lifetime;
                a_object.Add<Passenger>();
            }};
}

class Pools : public testing::Test {
protected:
    // The pools are left to Build, because one test first needs the answers given while no
    // TheObjectPool exists.
    Pools() { app.Start(); }

    static void Build(const std::vector<Pool>& a_pools) {
        SceneObject::Create("Camera").Add<Camera>();
        // The list is set inside the template's builder, as part of making the object, not after
        // Instantiate has returned.
        Instantiate({"Pools", [&](SceneObject& a_object) { a_object.Add<TheObjectPool>().m_pools = a_pools; }});
    }

    Driver app;
};

}  // namespace

TEST_F(Pools, ALimitedPoolGivesNothingUntilAnObjectComesBack) {
    Build({{"Cart", {Pooled("Cart")}, 2}});
    SceneObject* first = TheObjectPool::Get("Cart", Vec3(1, 2, 0));
    ASSERT_TRUE(first && first->IsActive());
    EXPECT_EQ(first->Position(), Vec3(1, 2, 0));
    EXPECT_NE(TheObjectPool::Get("Cart"), nullptr);
    EXPECT_EQ(TheObjectPool::Get("Cart"), nullptr);

    // Moved away on purpose: coming back must also put the object under its pool's own parent
    // again.
    first->SetParent(&SceneObject::Create("Star"));
    CustomDestroy(first);
    // Returning the same object twice counts once. Otherwise the history would hold two "back"
    // entries, or the second Get below could succeed.
    CustomDestroy(first);
    app.Step();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->Parent()->Name(), "Cart");
    EXPECT_EQ(TheObjectPool::Get("Cart"), first);
    EXPECT_EQ(TheObjectPool::Get("Cart"), nullptr);
    EXPECT_EQ(first->Require<Passenger>().history, "out back out ");
}

TEST_F(Pools, ReuseTakesTheMostRecentlyActivatedObject) {
    Build({{"Spark", {Pooled("Spark")}, 2, EResizePolicy::REUSE}});
    SceneObject* older = TheObjectPool::Get("Spark");
    app.Advance(2);
    SceneObject* newer = TheObjectPool::Get("Spark");
    EXPECT_EQ(TheObjectPool::Get("Spark"), newer);

    // DestroyNow goes around the pool, so both entries are dead when Get next looks for one to
    // reuse.
    older->DestroyNow();
    newer->DestroyNow();
    EXPECT_EQ(TheObjectPool::Get("Spark"), nullptr);
    EXPECT_THAT(app.log.Errors(), ElementsAre("[ERROR] RemoveObjectFromUse:( Spark -1"));
}

TEST_F(Pools, GrowsWithItsTemplatesInTurnAndSkipsDestroyedObjects) {
    // Size 2 makes A0 and B1, and A0 is destroyed next. Growth goes on in turn with A2 and B3. The
    // second pool has the same tag and is passed over.
    Build({{"Star", {Pooled("A"), Pooled("B")}, 2, EResizePolicy::GROW}, {"Star", {Pooled("Ignored")}, 9}});
    TheObjectPool::GetTransform()->Child(0).Child(0).DestroyNow();

    std::vector<std::string> given;
    for (int i = 0; i < 3; ++i) {
        const SceneObject& object = *TheObjectPool::Get("Star");
        given.push_back(object.Name() + std::to_string(object.Require<PoolObject>().poolId));
    }
    EXPECT_THAT(given, ElementsAre("B1", "A2", "B3"));

    TheObjectPool::FindPool("Star")->Clear();
    app.Step();
    EXPECT_EQ(TheObjectPool::GetTransform()->Child(0).ChildCount(), 0);
    EXPECT_EQ(TheObjectPool::Get("Star"), nullptr);
}

TEST_F(Pools, ObjectsWithALifetimeEndByThemselvesAfterEachActivation) {
    Build({{"Coin", {Pooled("Coin", 2)}, 1}});
    const Ref<SceneObject> plain = SceneObject::Create("Plain");
    plain->Add<Lifetime>().lifetime = 3;
    // Each round lasts 2.1 seconds. The coin's 2 seconds must start afresh in round two, while the
    // plain object's 3 seconds run out between 2.1 and 4.2.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(plain);
        const Ref<SceneObject> coin = TheObjectPool::Get("Coin");
        app.Advance(1.9);
        EXPECT_TRUE(coin->IsActive());
        app.Advance(0.2);
        EXPECT_FALSE(coin->IsActive());
    }
    EXPECT_FALSE(plain);

    // One found to be for ever is looked at again when next activated.
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    Lifetime& life = kept->Add<Lifetime>();
    app.Advance(1);
    kept->SetActive(false);
    life.lifetime = 0.5f;
    kept->SetActive(true);
    app.Advance(0.6);
    EXPECT_FALSE(kept);
}

TEST_F(Pools, EffectsPlayOnlyWhereThePlayerWouldSeeThem) {
    Build({});
    TheObjectPool::I().RuntimeAdd(Pooled("Puff"), 1, EResizePolicy::LIMIT);
    EXPECT_EQ(TheObjectPool::PlayVFX("Puff", Vec3(0, 5, 0)), nullptr);  // On the very edge.
    // The pool holds one object, so this also shows that the refused call did not use it up.
    EXPECT_NE(TheObjectPool::PlayVFX("Puff", Vec3(0, 4.9f, 0)), nullptr);
}

TEST_F(Pools, MistakesAreLoggedAndAnsweredWithNothing) {
    const Ref<SceneObject> stray = Instantiate(Pooled("Stray"));
    // Claims place 7 of a pool that did not make this object; no such pool exists yet.
    stray->Require<PoolObject>().Init("Cart", 7);
    EXPECT_EQ(TheObjectPool::Get("Cart"), nullptr);
    CustomDestroy(stray);
    EXPECT_FALSE(TheObjectPool::Exist());

    // A template without a PoolObject leaves its tag unknown, and is logged once although three
    // were asked for.
    Build({{"Bare", {{"Bare", [](SceneObject&) {}}}, 3}, {"Cart", {Pooled("Cart")}, 1}});
    EXPECT_EQ(TheObjectPool::Get("Bare"), nullptr);
    EXPECT_EQ(TheObjectPool::Get(""), nullptr);
    CustomDestroy(stray);
    EXPECT_THAT(
        app.log.Errors(),
        ElementsAre("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.",
                    "[ERROR] Missing PoolObject component! Bare", "Pools [ERROR] Unable to Find Pool with TAG: Bare",
                    "[ERROR] ObjectsInUse Capacity is nit proper! PoolID: 7 Capacity: 1"));

    // With the id at -1 the object counts as unpooled, and CustomDestroy really destroys it.
    stray->Require<PoolObject>().poolId = -1;
    CustomDestroy(stray);
    app.Step();
    EXPECT_FALSE(stray);
}
