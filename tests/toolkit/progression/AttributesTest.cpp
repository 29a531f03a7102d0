/*
 * Checks how an attribute set applies modifiers, and how the free functions combine and revert
 * them. The tests share one set holding a single attribute at 5 in a range of 0 to 10, and change
 * it directly, from inside its own events, or through a trigger. Refusals are judged by the
 * returned value and by the exact list of logged errors, so the order of calls within a test
 * matters.
 */
#include "platform/Collider.h"
#include "tests/toolkit/progression/ProgressionFixture.h"
#include "toolkit/progression/ApplyAttributeMFsOnTrigger2D.h"
#include "toolkit/progression/AttributeSet.h"

using namespace Orlix;
using namespace Orlix::AttributeModifiersStatics;
using enum EModifierType;
using testing::ElementsAre;

namespace {

constexpr int kHealth = 1;
// The fields are id, lowest, highest and current value.
constexpr Attribute kHalfHealth{kHealth, 0, 10, 5};

class Attributes : public ProgressionFixture {
protected:
    Attributes() { unit.AddAttribute(kHalfHealth); }

    AttributeSet& unit = Make<AttributeSet>();
};

}  // namespace

// 5 + 7 makes 12: CLAMP cuts it to 10, while without CLAMP the upper bound moves to 12. In the
// same way SET to -3 pulls the lower bound down, and a clamped 5 * -2 stops at 0.
TEST_F(Attributes, AreClampedOrWidenTheirRange) {
    const std::pair<AttributeModifier, Attribute> cases[] = {
        {{kHealth, ADD, 7, EPayloadFlags::CLAMP | EPayloadFlags::CRIT}, {kHealth, 0, 10, 10}},
        {{kHealth, ADD, 7, EPayloadFlags::CRIT}, {kHealth, 0, 12, 12}},
        {{kHealth, SET, -3}, {kHealth, -3, 10, -3}},
        {{kHealth, MULTIPLY, -2, EPayloadFlags::CLAMP}, {kHealth, 0, 10, 0}},
    };
    for (const auto& [modifier, expected] : cases) {
        // A case may leave a wider range behind, as the second does with 12, so the attribute is
        // put back first.
        unit.SetAttribute(kHalfHealth);
        EXPECT_TRUE(unit.ApplyAttributeModifier(modifier));
        EXPECT_EQ(unit.GetAttribute(kHealth), expected);
    }
}

TEST_F(Attributes, ARefusedModifierChangesAndAnnouncesNothing) {
    unit.e_onAttributeChange.Add(Unowned([] { ADD_FAILURE(); }));
    EXPECT_FALSE(unit.ApplyAttributeModifier({}));
    EXPECT_FALSE(unit.ApplyAttributeModifier({kHealth, MULTIPLY, 0}));
    EXPECT_FALSE(unit.ApplyAttributeModifier({9, ADD, 1}));
    // Subscribers get the modifier by reference. Redirecting it to attribute 2 makes it disagree
    // with the attribute 1 already looked up, which accounts for the last two messages below.
    unit.e_onPreAttributeChange.Add(Unowned([](AttributeModifier& a_modifier) { a_modifier.attribute = 2; }));
    EXPECT_FALSE(unit.ApplyAttributeModifier({kHealth, ADD, 1}));

    EXPECT_EQ(unit.GetAttribute(kHealth), kHalfHealth);
    EXPECT_THAT(app.log.Errors(),
                ElementsAre("Multiply attribute bu 0 is not allowed yet:)", "There is not atribute in set: 9",
                            "Trying to apply wrong modifier to the attribute!  MF: 2  ATTRIB: 1 ",
                            "ApplyAttributeMF -> Bad Parameters!"));
}

TEST_F(Attributes, ASubscriberMaySoftenABlowAndHealMeanwhile) {
    unit.e_onPreAttributeChange.Add(Unowned([&](AttributeModifier& a_modifier) {
        // The nested call raises this same event with +1; the sign test keeps it from recursing.
        if (a_modifier.value < 0) {
            a_modifier.value /= 2;
            unit.ApplyAttributeModifier({kHealth, ADD, 1});
        }
    }));
    std::vector<float> changes;
    unit.e_onAttributeChange.Add(
        Unowned([&](Attribute, AttributeModifier a_used) { changes.push_back(a_used.value); }));

    unit.ApplyAttributeModifier({kHealth, ADD, -4});
    // The healing lands before the softened blow, so the outer call must work from the value as it
    // is after the event: 6 - 2, not 5 - 2.
    EXPECT_EQ(unit.GetAttributeValue(kHealth), 5 + 1 - 2);
    EXPECT_THAT(changes, ElementsAre(1, -2));
}

TEST_F(Attributes, AListReplacesThemAllAndKeepsTheFirstOfAnId) {
    // An empty list is refused with an error and leaves the set as it was.
    unit.AddAttributes({});
    EXPECT_TRUE(unit.HasAttribute(kHealth));
    unit.AddAttributes({{2, 0, 9, 1}, {2, 0, 9, 7}, {3}});

    EXPECT_FALSE(unit.HasAttribute(kHealth));
    EXPECT_EQ(unit.GetAttributeValue(2), 1);
    EXPECT_TRUE(unit.HasAttribute(3));
    EXPECT_THAT(app.log.Errors(), ElementsAre("Bad attributes list parameter!", "Already has attribute: 2",
                                              "Unable to add attribute 2 -> skip..."));
}

TEST_F(Attributes, ModifiersCombineAndRevert) {
    const AttributeModifier two{kHealth, ADD, 2, EPayloadFlags::FIRE};
    // Modifiers are folded in order, (2 + 3) * 3 = 15, and their flags are united.
    EXPECT_EQ(Combined(two, {{kHealth, ADD, 3, EPayloadFlags::ICE}, {kHealth, MULTIPLY, 3}}),
              (AttributeModifier{kHealth, ADD, 15, EPayloadFlags::FIRE | EPayloadFlags::ICE}));
    // One modifier for another attribute voids the whole result, without a log line.
    EXPECT_EQ(Combined(two, {{9, ADD, 1}, two}), AttributeModifier());
    EXPECT_EQ(Revert({kHealth, MULTIPLY, 4}).value, 0.25f);
    EXPECT_EQ(Revert(two).value, -2);
    EXPECT_TRUE(app.log.Lines().empty());

    EXPECT_EQ(Combine(two, {kHealth, SET, 1}), AttributeModifier());
    // What cannot be reverted comes back with its value unchanged, plus an error.
    EXPECT_EQ(Revert({kHealth, MULTIPLY, 0}).value, 0);
    EXPECT_EQ(Revert({kHealth, SET, 4}).value, 4);
    EXPECT_THAT(app.log.Errors(),
                ElementsAre("Don't allow to combine SET type Attribute Modifiers!", "Multiply value is 0!",
                            "Unable to generate Revert for AttributeModifier type: SET"));
}

TEST_F(Attributes, ATrapActsOnceOnWhoeverEnters) {
    unit.Object().Add<CircleCollider>();
    unit.Object().SetPosition({5, 0, 0});
    Make<CircleCollider>();  // Something without attributes.
    Make<ApplyAttributeMFsOnTrigger2D>().Init(4, {kHealth, ADD, -1});
    app.Step();
    EXPECT_EQ(unit.GetAttributeValue(kHealth), 5);

    unit.Object().SetPosition({2, 0, 0});
    // Several steps inside the trigger still cost one point.
    app.Step(5);
    EXPECT_EQ(unit.GetAttributeValue(kHealth), 4);
}
