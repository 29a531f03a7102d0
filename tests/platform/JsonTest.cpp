/*
 * Pins down the JSON text of records, numbers, enums, vectors and colours, and the errors for text
 * that does not fit. Most checks go through Save and its nested Link, whose JSON_RECORD lists name
 * the members to write and read. Plain reading is lenient about absent members, while
 * EJsonMode::STRICT reports them. Errors carry the path to the offending member, which the tests
 * match as part of the message.
 */
#include "platform/Json.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The gap before 5 leaves values such as 2 without a name, which the last test relies on.
enum class EMode { NONE, EUROPE, ASIA = 5 };
NAMED_ENUM(EMode, NONE, EUROPE, ASIA)

struct Link {
    enum class EState : uint8_t { OFF, ON };
    NESTED_NAMED_ENUM(EState, OFF, ON)

    uint8_t star = 0;
    EState state = EState::ON;
    JSON_RECORD(Link, star, state)
};

struct Save {
    std::string id = "none";
    BigInt soft;
    float share = 0.5f;
    bool done = false;
    DateTime saved;
    std::vector<std::shared_ptr<Link>> links;
    OrderedMap<EMode, float> progress;
    std::map<int, std::array<int, 2>> zones;
    std::optional<std::string> note;

    bool IsNew() const { return links.empty(); }
    // This list sets the order in the text, not the order of the fields. IsNew is a method, so it
    // is written but its value in a text is ignored.
    JSON_RECORD(Save, id, soft, share, IsNew, done, saved, links, progress, zones, note)
};

// 40 nines, 39 zeros and a one make 80 digits, far more than a built-in integer holds, so a digit
// lost at either end shows.
const std::string kEightyDigits = "-" + std::string(40, '9') + std::string(39, '0') + "1";

}  // namespace

TEST(Json, WritesAndReadsARecordInItsDeclaredOrder) {
    Save save;
    save.id = "a\"b\\\n\x01é";
    save.soft = *BigInt::Parse(kEightyDigits);
    save.share = 0.1f;
    save.done = true;
    save.saved = DateTime(2024, 2, 29, 23, 59, 58, DateTime::EKind::UTC).AddSeconds(0.25);
    save.links = {std::make_shared<Link>(Link{255}), nullptr};
    // ASIA goes in first although its value is higher: the text must keep the order of insertion.
    save.progress = {{EMode::ASIA, 100}, {EMode::EUROPE, 12.5f}};
    save.zones = {{-3, {1, 2}}};

    const std::string text = R"({"id":"a\"b\\\n\u0001é","soft":)" + kEightyDigits +
                             R"(,"share":0.1,"IsNew":false,"done":true,"saved":"2024-02-29T23:59:58.25Z",)"
                             R"("links":[{"star":255,"state":1},null],"progress":{"ASIA":100.0,"EUROPE":12.5},)"
                             R"("zones":{"-3":[1,2]},"note":null})";
    EXPECT_EQ(ToJson(save), text);
    // Save has no equality operator, so the round trip is compared as text. The nulls for a link
    // and the note pass even in strict mode.
    EXPECT_EQ(ToJson(FromJson<Save>(text, EJsonMode::STRICT)), text);
}

TEST(Json, KeepsDefaultsForMissingAndNullMembersAndIgnoresUnknownOnes) {
    // The state comes by name here and as a number when written; both are read. 2.0 is taken as an
    // integer because it has no fraction, unlike the 1.5 refused in the next test.
    const auto save = FromJson<Save>(R"({"id":null,"IsNew":7,"later":[{}],"links":[{"state":"OFF","star":2.0}]})");

    EXPECT_EQ(save.id, "none");
    EXPECT_EQ(save.share, 0.5f);
    EXPECT_EQ(save.links.at(0)->state, Link::EState::OFF);
    EXPECT_EQ(save.links.at(0)->star, 2);
    EXPECT_EQ(FromJson<std::unique_ptr<Save>>("null"), nullptr);
}

TEST(Json, NamesTheMemberThatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"links":[{},{"star":256}]})", "links[1].star: must be between 0 and 255"},
        {R"({"links":[{"star":1.5}]})", "links[0].star: must be an integer, not a number"},
        {R"({"links":[{"state":"DIM"}]})", "links[0].state: \"DIM\" is not a known name"},
        {R"({"links":{}})", "links: must be an array, not an object"},
        {R"({"progress":{"MOON":1}})", "progress.MOON: \"MOON\" is not"},
        {R"({"zones":{"1":[1]}})", "zones.1: must have 2 elements"},
        {R"({"share":1e300})", "share: is too large"},
        {R"({"saved":"2023-02-29T00:00:00"})", "saved: must be a date"},
        {R"({"links":[{},{"star":)", "links[1].star: not valid JSON"},
        {R"({"later":)" + std::string(100'000, '['), "not valid JSON"},
        {"{} {}", "not valid JSON"},
        {"", "not valid JSON"},
        {"[]", "the document: must be an object"},
    };
    // The path must survive broken syntax too, as in the text cut off after "star". The 100,000
    // open brackets must end in a JsonError rather than exhaust the stack.
    for (const auto& entry : cases)
        EXPECT_THAT([&] { FromJson<Save>(entry.first); }, ThrowsMessage<JsonError>(HasSubstr(entry.second)));
}

TEST(Json, StrictReadingReportsWhatAnAuthorLeftOut) {
    const auto read = [](const char* a_text) {
        // The returned closure outlives this call, so it copies the pointer a_text instead of
        // referring to the parameter.
        return [=] { FromJson<std::vector<Link>>(a_text, EJsonMode::STRICT); };
    };
    EXPECT_THAT(read(R"([{"star":1}])"), ThrowsMessage<JsonError>(HasSubstr("[0].state: is missing")));
    EXPECT_THAT(read(R"([{"star":1,"state":9}])"), ThrowsMessage<JsonError>(HasSubstr("9 is not a known value")));
}

TEST(Json, KeepsNumbersThatItHasNoDigitsFor) {
    // JSON has no literal for NaN or infinity, so only the round trip is checked, not the form
    // they are written in.
    const auto numbers = FromJson<std::vector<float>>(ToJson(std::vector<float>{NAN, -INFINITY, 1e-30f}));
    EXPECT_THAT(numbers, ElementsAre(testing::IsNan(), -INFINITY, 1e-30f));
    // A double holds integers exactly only up to 2^53, so reading this by way of one would change
    // its last digits.
    EXPECT_EQ(FromJson<uint64_t>("18446744073709551615"), UINT64_MAX);
}

TEST(Json, RefusesAnIntegerLongerThanAnyAmount) {
    const BigInt wallet = BigInt::Pow(10, 80) - 1;
    EXPECT_EQ(FromJson<BigInt>(ToJson(wallet)), wallet);
    EXPECT_EQ(FromJson<BigInt>(std::string(BigInt::kMostDigits, '7')).ToString().size(), BigInt::kMostDigits);
    // The limit itself is still read; one digit more is refused, and so are five million.
    // Json::Parse refuses them itself, before any target type is known.
    for (const size_t digits : {BigInt::kMostDigits + 1, size_t{5'000'000}}) {
        const std::string visits = R"({"visitedTimes": [0, -)" + std::string(digits, '9') + "]}";
        EXPECT_THAT([&] { Json::Parse(visits); },
                    ThrowsMessage<JsonError>(HasSubstr("visitedTimes[1]: not valid JSON (an integer of more than")));
    }
    // The digits of a fraction are read in time that grows with their number alone.
    EXPECT_DOUBLE_EQ(FromJson<double>("0." + std::string(5'000'000, '3')), 1.0 / 3);
}

TEST(Json, HasShortFormsForVectorsAndColours) {
    EXPECT_EQ(FromJson<Vec2>("[1,-2.5]"), Vec2(1, -2.5f));
    EXPECT_EQ(ToJson(Vec2Int(3, 4)), "[3,4]");
    // Without alpha digits the colour is opaque. 0x33 is 51, and 51/255 is 0.2; below, 0.4 becomes
    // 102, or 66 in hexadecimal.
    EXPECT_EQ(FromJson<Color>(R"("#FF0033")"), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(ToJson(Color{1, 0, 0.2f, 0.4f}), R"("#ff003366")");
    EXPECT_THROW(FromJson<Color>(R"("#ff00zz")"), JsonError);
    EXPECT_THROW(FromJson<Vec3>("[1,2]"), JsonError);
}

TEST(Json, EnumsKnowTheirNames) {
    EXPECT_THAT(EnumValues<EMode>(), ElementsAre(EMode::NONE, EMode::EUROPE, EMode::ASIA));
    EXPECT_EQ(EnumName(EMode::ASIA), "ASIA");
    EXPECT_EQ(EnumName(static_cast<EMode>(2)), "");
    EXPECT_EQ(ParseEnum<EMode>("EUROPE"), EMode::EUROPE);
    EXPECT_EQ(ParseEnum<EMode>("europe"), std::nullopt);
}
