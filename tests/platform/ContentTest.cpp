/*
 * Checks that content files are found by path or by bare name, never outside the content folder,
 * and that a wrong or missing value is reported with its file and its place. Overrides stand in
 * for files on disk in the second test.
 */
#include "platform/Content.h"

#include <gmock/gmock.h>

#include "platform/Files.h"
#include "tests/support/TempFolder.h"

using testing::StrEq;
using testing::ThrowsMessage;

namespace {

struct Map {
    std::vector<Vec2> stars;
    JSON_RECORD(Map, stars)
};

}  // namespace

TEST(Content, FindsFilesOnlyInsideItsFolder) {
    const TempFolder folder;
    ASSERT_TRUE(WriteFile(folder / "content/locales/Locale_EN.json", "english"));
    ASSERT_TRUE(WriteFile(folder / "outside.json", "{}"));
    Content content(folder / "content");

    EXPECT_EQ(content.TextResource("Locale_EN"), "english");
    // A folder is not a file, so reading it gives nothing.
    EXPECT_EQ(content.Read("locales"), std::nullopt);
    EXPECT_EQ(content.TextResource("../outside"), std::nullopt);
    // Joining a folder with an absolute path yields the absolute path alone, so this needs its own
    // refusal.
    EXPECT_EQ(content.Read((folder / "outside.json").string()), std::nullopt);

    content.Remove("locales/Locale_EN.json");
    EXPECT_EQ(content.TextResource("Locale_EN"), std::nullopt);
}

TEST(Content, NamesTheFileAndTheMemberThatAreWrong) {
    const TempFolder folder;
    Content content(folder.Path());
    content.Override("maps/A.json", R"({"stars":[[0,0],[1,"far"]]})");
    content.Override("settings.json", R"({"page":"here"})");

    // Indices count from zero: the fault is the second coordinate of the second star.
    EXPECT_THAT([&] { content.Load<Map>("maps/A.json"); },
                ThrowsMessage<ContentError>(StrEq("content/maps/A.json: stars[1][1]: must be a number, not a string")));
    EXPECT_THAT([&] { content.Load<Map>("maps/B.json"); },
                ThrowsMessage<ContentError>(StrEq("content/maps/B.json: the file is missing")));
    EXPECT_THAT([&] { content.Setting("key"); },
                ThrowsMessage<ContentError>(StrEq("content/settings.json: key: is missing")));
    EXPECT_EQ(content.Setting("page"), "here");
}
