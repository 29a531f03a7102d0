/*
 * Checks timed, instant and spawning effects, the skills that cast them, and the loading of the
 * Configs singleton. A cast is queued by the controller and takes hold on a later tick, so tests
 * step the application between casting and checking. Most effect tests watch one speed value that
 * starts at 10, and the arithmetic on it shows which modifiers were applied or undone, and in what
 * order. The ConfigsHolder tests start without a Configs instance, because loading one is what
 * they examine.
 */
#include "platform/Assets.h"
#include "platform/Scenes.h"
#include "tests/toolkit/progression/ProgressionFixture.h"
#include "toolkit/core/Utils.h"
#include "toolkit/progression/AEffect.h"
#include "toolkit/progression/ASkill.h"
#include "toolkit/progression/AttributeSet.h"
#include "toolkit/progression/Configs.h"
#include "toolkit/progression/EffectsController.h"

using namespace Orlix;
using testing::ElementsAre;

namespace {

constexpr int kSpeed = 1;
// An attribute payload reads attribute|operation|value. HASTE turns 10 into (10 + 2) * 2 = 24;
// undoing it must run backwards, 24 / 2 - 2 = 10. SLOW has no duration and is therefore instant.
constexpr const char* kEffects = R"({"allEffects": [
    {"id": "HASTE", "duration": 5, "payload": ["1|ADD|2", "1|MULTIPLY|2"]},
    {"id": "SLOW", "payload": ["1|ADD|-2.5"]},
    {"id": "TOTEM", "type": "SPAWN_OBJECT", "payload": ["Totem"]},
    {"id": "UNBUILT", "type": "PLACEHOLDER"}]})";

// Makes the inherited member public so that a test can read it.
class Totem : public EffectObjectBase {
public:
    using EffectObjectBase::m_instigator;
};

class Effects : public ProgressionFixture {
protected:
    Effects() {
        Configs::I();
        // The hero is listed twice on purpose: HASTE must still give 24, not the 52 of a double
        // application.
        team.BeginPlay(Author<EffectsConfig>(kEffects), {hero, hero});
    }

    static AttributeSet& MakeUnit() {
        auto& unit = Make<AttributeSet>();
        unit.AddAttribute({kSpeed, 0, 10, 10});
        return unit;
    }

    void Cast(std::string_view a_id) { team.ActivateEffect(hero.Object(), a_id); }
    float Speed() const { return hero.GetAttributeValue(kSpeed); }

    AttributeSet& hero = MakeUnit();
    EffectsController& team = Make<EffectsController>();
};

class ConfigsHolder : public ProgressionFixture {
protected:
    static void Register(std::string a_address) {
        Assets::RegisterTemplate(std::move(a_address), [](SceneObject& a_holder) { a_holder.Add<Configs>(); });
    }
};

}  // namespace

// The second cast adds its 5 seconds to what is left of the first, so the effect ends 10 seconds
// after it began: still on at 9.9, gone at 10.1. The modifiers are not applied again, yet the add
// event is raised for both casts.
TEST_F(Effects, ASecondCastProlongsTheFirstWhichIsThenUndoneExactly) {
    int added = 0;
    team.e_onEffectAdd.Add(Unowned([&] { ++added; }));
    Cast("HASTE");
    EXPECT_EQ(Speed(), 10);
    app.Advance(1);
    Cast("HASTE");

    app.Advance(8.9);
    EXPECT_EQ(Speed(), 24);
    app.Advance(0.2);
    EXPECT_EQ(Speed(), 10);
    EXPECT_EQ(team.GetEffect("HASTE"), nullptr);
    EXPECT_EQ(added, 2);
}

TEST_F(Effects, AnInstantOneIsNeverUndoneAndATimedOneCanBeCutShort) {
    // Casts take hold in order: 10 - 2.5 = 7.5, then (7.5 + 2) * 2 = 19. Removing HASTE leads back
    // to 7.5. The unbuilt, unknown and empty ids log no error.
    for (const char* id : {"SLOW", "HASTE", "UNBUILT", "UNKNOWN", ""})
        Cast(id);
    app.Step();
    team.RemoveEffectById("HASTE");
    team.RemoveEffectById("SLOW");
    app.Step();

    EXPECT_EQ(Speed(), 7.5f);
    EXPECT_THAT(app.log.Errors(), ElementsAre("Unable to remove effect with id: SLOW -> There is no such effect!"));
}

TEST_F(Effects, AreUndoneOnlyOnUnitsThatHadThem) {
    AttributeSet& latecomer = MakeUnit();
    AttributeSet& fallen = MakeUnit();
    team.AddNewSet(fallen);
    Cast("HASTE");
    app.Step();
    team.AddNewSet(latecomer);
    fallen.Object().Destroy();

    app.Advance(6);
    // Undoing HASTE on a unit that never had it would leave 10 / 2 - 2 = 3.
    EXPECT_EQ(latecomer.GetAttributeValue(kSpeed), 10);
    EXPECT_EQ(Speed(), 10);
}

TEST_F(Effects, SubscribersMayCastOrEndPlayInMidTick) {
    team.e_onEffectAdd.Add(Unowned([&](const AEffect& a_effect) {
        if (a_effect.Id() == "HASTE")
            Cast("SLOW");
    }));
    hero.e_onAttributeChange.Add(Unowned([&] {
        // Holds once SLOW has brought 24 down to 21.5 while HASTE is active.
        if (Speed() < 24 && team.GetEffect("HASTE"))
            team.EndPlay();
    }));
    Cast("HASTE");

    app.Advance(6);
    // Ending play does not undo active effects, so the value stays at 24 - 2.5 even after HASTE's
    // 5 seconds have passed.
    EXPECT_EQ(Speed(), 21.5f);
    EXPECT_FALSE(team.Object().IsActive());
}

// Blanks, a plus sign and a numeric operation are accepted, but names are case-sensitive and the
// decimal mark is a point. An unknown flag drops the flags beside it while the modifier still
// applies: CLAMP,HOT yields 15, not 10. Any other malformed entry is skipped without a log line.
TEST_F(Effects, PayloadsAreReadInOneFormAndBadEntriesDoNothing) {
    const std::pair<const char*, float> cases[] = {
        {"1|ADD|1.5", 11.5f},
        {" 1 | 2 | +2 ", 20},
        {"1|ADD|5|FIRE, CLAMP", 10},
        {"1|ADD|5|CLAMP,HOT", 15},
        {"1|ADD|1,5", 10},
        {"1|add|5", 10},
        {"1|ADD|nan", 10},
        {"1|ADD|+-5", 10},
        {"1|ADD", 10},
        {"-1|ADD|5", 10},
        {"", 10},
    };
    for (const auto& [entry, speed] : cases) {
        AttributeSet& unit = MakeUnit();
        // Applied directly, without a controller, so the value changes at once.
        EffectAttrbuteMF({.payload = {entry}}).OnAdd(unit);
        EXPECT_EQ(unit.GetAttributeValue(kSpeed), speed) << entry;
    }
    EXPECT_TRUE(app.log.Lines().empty());
}

TEST_F(Effects, OfTwoWithOneIdTheFirstWins) {
    // The null entry between the two is passed over without an error.
    const auto config = Author<EffectsConfig>(R"({"allEffects": [{"id": "A", "duration": 1}, null, {"id": "A"}]})");
    EXPECT_EQ(config->Get("A")->duration, 1);
    EXPECT_THAT(app.log.Errors(), ElementsAre("Duplicate effect id in config! A"));
}

TEST_F(Effects, SpawnObjectsWhereTheInstigatorStood) {
    Assets::RegisterTemplate("Totem", [](SceneObject& a_object) { a_object.Add<Totem>(); });
    hero.Object().SetPosition({3, 4, 0});
    Cast("TOTEM");
    // The hero moves after the cast but before the tick that handles it, so the position must have
    // been taken at the cast.
    hero.Object().SetPosition(Vec3(0));
    team.Tick(0);
    app.Step(2);

    const Totem* totem = Scenes::Find<Totem>();
    ASSERT_TRUE(totem);
    EXPECT_EQ(totem->Object().Position(), Vec3(3, 4, 0));
    EXPECT_EQ(totem->m_instigator, &hero.Object());
}

TEST_F(Effects, ASkillActsOnBothSidesAndCoolsDown) {
    AttributeSet& foe = MakeUnit();
    auto& enemies = Make<EffectsController>();
    enemies.BeginPlay(Author<EffectsConfig>(kEffects), {foe});
    const auto skills = Author<SkillsConfig>(
        R"({"data": [{"id": "RALLY", "cooldown": 8, "allyEffects": ["HASTE"], "enemyEffects": ["SLOW", "SLOW"]}]})");

    const auto rally = SkillStatics::GetSkillImplementation("RALLY", *skills);
    rally->Use(hero.Object(), &team, &enemies);
    rally->Update(2);
    app.Step();
    EXPECT_EQ(Speed(), 24);
    // SLOW is listed twice and acts twice: 10 - 2 * 2.5.
    EXPECT_EQ(foe.GetAttributeValue(kSpeed), 5);
    // 6 of 8 seconds are left after the update.
    EXPECT_EQ(rally->CooldownRemainedPercent(), 0.75f);
    EXPECT_EQ(SkillStatics::GetSkillImplementation("UNKNOWN", *skills)->CooldownRemainedPercent(), 0);

    Configs::Destroy(true);
    rally->Use(hero.Object(), nullptr, &enemies);
    app.Step();
    EXPECT_EQ(foe.GetAttributeValue(kSpeed), 5);
    // Without Configs even a known id gives null, whereas before an unknown id still gave an
    // object with no cooldown.
    EXPECT_EQ(SkillStatics::GetSkillImplementation("RALLY", *skills), nullptr);
}

TEST_F(ConfigsHolder, LoadsOnceAndTellsOfFailure) {
    Register("Holder");
    CancellationSource cancellation;
    const auto cancelled = Configs::Load(cancellation.Token(), "Holder");
    const auto unknown = Configs::Load({}, "Nowhere");
    cancellation.Cancel();
    app.Step(2);
    EXPECT_FALSE(cancelled.Result());
    EXPECT_FALSE(unknown.Result());
    EXPECT_FALSE(Configs::Exist());

    const auto loaded = Configs::Load({}, "Holder");
    app.Step(2);
    EXPECT_TRUE(loaded.Result());
    // No step is needed here: with an instance present the result is ready at once and no second
    // holder is created.
    EXPECT_TRUE(Configs::Load({}, "Holder").Result());
    EXPECT_EQ(Scenes::FindAll<Configs>().size(), 1u);
}

TEST_F(ConfigsHolder, TwoLoadsAtOnceLeaveOneHolder) {
    Register("Holder");
    // Neither load has finished when the other starts, so both create a holder; the surplus one is
    // removed with an error.
    const auto first = Configs::Load({}, "Holder");
    const auto second = Configs::Load({}, "Holder");
    app.Step(2);
    EXPECT_EQ(Scenes::FindAll<Configs>().size(), 1u);
    EXPECT_THAT(app.log.Errors(), ElementsAre("Two singletons at a time!"));
}

TEST_F(ConfigsHolder, ComesFromItsUsualAddressUnderAParent) {
    SceneObject& parent = SceneObject::Create("Managers");
    Utils::LoadConfigPrefab(parent);
    app.Step(2);
    EXPECT_EQ(app.log.Count("Unable to load Confgis!"), 1);

    // The earlier failure is not remembered: the same call succeeds once the address is known.
    Register("Assets/_WKE/Prefabs/General/Configs.prefab");
    Utils::LoadConfigPrefab(parent);
    app.Step(2);
    EXPECT_EQ(Configs::I().Object().Parent(), &parent);
}
