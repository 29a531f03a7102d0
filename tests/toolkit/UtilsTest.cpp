/*
 * Checks the free helpers for text, numbers, random draws, hierarchy searches and sprites, and the
 * saving and loading of files. The pure functions are called directly, while those that need a
 * scene, randomness, settings or files run under a started Driver. Many checks are about the
 * edges: empty input, an index past the end, a name that is not found, a damaged file.
 */
#include "toolkit/core/Utils.h"

#include <gmock/gmock.h>

#include <set>

#include "platform/Assets.h"
#include "platform/Content.h"
#include "platform/Image.h"
#include "tests/support/Driver.h"
#include "toolkit/core/SaveLoadData.h"
#include "toolkit/data/BigNum.h"
#include "toolkit/data/Item.h"

using namespace Orlix;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Utils, ShortensLongNumbersByCuttingDigits) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "-1"},
        {"790", "790"},
        {"-790", "-790"},
        {"999", "999"},
        {"7900", "7.90K"},
        {"-7900", "-7.90K"},
        {"-79000", "-79.0K"},
        {"1239", "1.23K"},
        {"12399", "12.3K"},
        {"123499", "123.4K"},
        {"1299999", "1.2M"},
        {std::string(69, '1'), "111.1AR"},
        {std::string(70, '1'), "1.1 o_O"},
    };
    // Digits are cut, not rounded, so 1239 gives 1.23K. Four digits keep two decimals and longer
    // ones fewer. Seventy digits lie beyond the last named suffix.
    for (const auto& [digits, expected] : cases)
        EXPECT_EQ(GetBigNumWithPrefix(digits, false), expected);
    EXPECT_EQ(GetBigNumWithPrefix("1000", true), "1.00 K");
    // The space is added even where no suffix follows.
    EXPECT_EQ(GetBigNumWithPrefix("-7", true), "-7 ");
}

TEST(Utils, WritesPercentagesAndLists) {
    EXPECT_EQ(ToPercent(0.999f, true), "99%");
    EXPECT_EQ(ToPercent(0.29f, false), "29");  // 28 in double precision.
    // Rounds down, not towards zero: -0.1 percent becomes -1.
    EXPECT_EQ(ToPercent(-0.001f, false), "-1");
    // Empty entries are left out, and each written one is followed by a tab.
    EXPECT_EQ(Utils::ListToString(std::vector<std::optional<int>>{1, std::nullopt, 3}), "( 1\t3\t )");
    EXPECT_EQ(Utils::ListToString(std::vector{BigNum()}), "( BigNum [ None , 0 ]\t )");
    // Spaces and line breaks go, but the tab stays.
    EXPECT_EQ(Utils::RemoveAllWhitespacesAndNewLines(" a\r\nb\tc"), "ab\tc");
    // Each UTF-16 unit is combined with the low 16 bits of the key, here 1, so 0x61 becomes 0x60
    // and the Cyrillic letter turns into its neighbour.
    EXPECT_EQ(Utils::XorEncryption(u"aЯ", 0x10001), u"`Ю");
}

TEST(Utils, TurnsAndRemaps) {
    EXPECT_NEAR(glm::distance(Rotated({2, 0}, 90), Vec2(0, 2)), 0, 1e-6);
    // Right is 90 and left is 270, so the angle runs clockwise from straight up.
    EXPECT_NEAR(Angle({1, 0}), 90, 1e-4);
    EXPECT_NEAR(Angle({-1, 0}), 270, 1e-4);
    // 15 is one and a half times the source range, giving 100 + 1.5 * 100. With the last argument
    // true, the result stays within the target range.
    EXPECT_EQ(Utils::Remap(15, {0, 10}, {100, 200}, false), 250);
    EXPECT_EQ(Utils::Remap(15, {0, 10}, {100, 200}, true), 200);
    EXPECT_EQ(Utils::Remap(-5, {0, 10}, {100, 200}, true), 100);
}

TEST(Utils, DrawsWithinItsBounds) {
    Driver app;
    app.Start();
    std::set<int> elements, near;
    // Enough rounds for every possible value to turn up, so the sets show the exact bounds.
    for (int i = 0; i < 200; ++i) {
        elements.insert(Orlix::Random(std::vector{4, 5, 6}));
        near.insert(RandomNear(2, 3));
        const std::vector<int> numbers = RndNums(0, 4, 3);
        EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), 3u);
    }
    EXPECT_THAT(elements, ElementsAre(4, 5, 6));
    EXPECT_THAT(near, ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(RndNums(0, 3, 3), ElementsAre(0, 1, 2));
    // Five different numbers cannot come from three, and the answer is an empty list, not a
    // shorter one.
    EXPECT_THAT(RndNums(0, 3, 5), IsEmpty());
    EXPECT_EQ(Orlix::Random(std::vector<std::string>()), "");
    EXPECT_EQ(GetSafe(std::array{1, 2}, 2), 0);
    EXPECT_EQ(GetSafe(std::vector{1, 2}, -1), 0);
}

TEST(Utils, SearchesTheHierarchyDepthFirst) {
    Driver app;
    app.Start();
    SceneObject& root = SceneObject::Create("Root");
    Image& deep = root.AddChild("Branch").AddChild("Leaf").Add<Image>();
    Image& shallow = root.AddChild("Leaf").Add<Image>();
    // Switched off, and still expected to be found by the searches below.
    deep.Object().SetActive(false);

    std::vector<Image*> all;
    Utils::FindAllComponents(&root, all);
    EXPECT_THAT(all, ElementsAre(&deep, &shallow));
    EXPECT_EQ(FindTransformByNameAndGetComponent<Image>(&root, "Leaf"), &deep);
    // Looks at direct children, so it passes by the deeper Leaf that the search above finds first.
    EXPECT_EQ(GetTransformInChildByName(&root, "Leaf"), &shallow.Object());
    // An unknown name gives back the root itself, not null, so callers cannot test for failure
    // with a null check.
    EXPECT_EQ(GetTransformInChildByName(&root, "Twig"), &root);
}

TEST(Utils, AFailedSpriteLoadLeavesTheImageAlone) {
    Driver app;
    app.Start();
    Image& image = SceneObject::Create("Icon").Add<Image>();
    Image& doomed = SceneObject::Create("Doomed").Add<Image>();
    LoadSpriteAsync(image, "Icons[Coin]");
    LoadSpriteAsync(doomed, "Icons[Coin]");
    // Destroyed while its sprite is still being loaded; the late result must not touch it.
    doomed.Object().DestroyNow();
    app.Step(2);
    LoadSprite(image, "Icons[NoSuchThing]");
    app.Step(2);
    EXPECT_EQ(image.GetSprite(), Assets::GetSprite("Icons[Coin]"));
}

TEST(Utils, OpensThePagesOfTheSettings) {
    Driver app;
    // Replaced before Start, so that the app starts with these settings.
    app.ContentFiles().Override("settings.json", R"({"storeUrlPrefix": "store:", "applicationId": "game",
                                                     "termsAndPrivacyUrl": "terms", "socialUrl": "social"})");
    app.Start();
    Utils::OpenGameStoreUrl();
    Utils::OpenTermsAndPrivacyUrl();
    Utils::OpenInstagramUrl();
    EXPECT_THAT(app.device->openedUrls, ElementsAre("store:game", "terms", "social"));
}

TEST(SaveLoadData, ReadsBackItsFilesAndRejectsBadBytes) {
    Driver app;
    app.Start();
    const std::string folder = SaveLoadData::SaveConfigPath();
    const Item key{"Resource", "KEY", 2};
    const std::string bytes = SaveLoadData::ToByteArray(key);
    SaveLoadData::SaveBytesToFile("a", folder, bytes, ".item");
    // One byte short, so it cannot be read back as an Item.
    SaveLoadData::SaveBytesToFile("b", folder, bytes.substr(0, bytes.size() - 1), ".item");
    SaveLoadData::SaveBytesToFile("c", folder, SaveLoadData::ToByteArray(BigNum()), ".item");
    SaveLoadData::SaveBytesToFile("d", folder, "one\r\ntwo\n", ".txt");

    // One character, then an extension beginning with i, which leaves out d.txt. Unreadable files
    // keep their place as empty entries.
    EXPECT_THAT(SaveLoadData::LoadObjects<Item>(folder, "?.i*"), ElementsAre(key, std::nullopt, std::nullopt));
    EXPECT_THAT(SaveLoadData::LoadObjects<Item>(folder + "missing/", "*"), IsEmpty());
    EXPECT_EQ(SaveLoadData::LoadTextFile(folder + "d.txt"), "onetwo");
    EXPECT_TRUE(SaveLoadData::SaveAsJSON(BigNum(), folder, "e"));
    EXPECT_EQ(SaveLoadData::LoadBytesFromFile("e", folder, ".json"), R"({"id":"None","amount":0})");
    // The folder's path runs through an existing file, so it cannot be created.
    EXPECT_FALSE(SaveLoadData::SaveAsJSON(key, folder + "d.txt/", "underAFile"));
}
