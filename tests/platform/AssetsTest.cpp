/*
 * Checks how sprites, animations and templates are fetched at once or loaded a frame later. Each
 * test starts an app whose index holds one sprite and one animation, and registers a template that
 * counts its builds. A load is asked for on behalf of an owner and is still pending until the
 * driver steps, so the tests look at the pending state, step, and then read the results.
 */
#include "platform/Assets.h"

#include <gmock/gmock.h>

#include "platform/Content.h"
#include "tests/support/Driver.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AssetLoading : public testing::Test {
protected:
    AssetLoading() {
        // The small index is in place before Start, so the app never starts with another one.
        driver.ContentFiles().Override("art/index.json", R"({
            "sprites": {"Hats[PT]": {"file": "Hats/PT.png", "width": 64, "height": 32, "pixelsPerUnit": 16,
                                     "pivot": [0.25, 0], "border": [1, 2, 3, 4]}},
            "animations": {"Wave": {"idle": [], "triggers": {"GO": [{"sprite": "Hats[PT]", "seconds": 2}]}}}})");
        driver.Start();
        Assets::RegisterTemplate("Popups/Tag.template", [this](SceneObject& a_tag) {
            a_tag.SetLocalPosition({1, 0, 0});
            ++built;
        });
    }

    Driver driver;
    Tracked owner;
    int built = 0;
};

TEST_F(AssetLoading, ASpriteIsSharedWhileHeldAndFreedWithItsLastHandle) {
    SpriteRef hat = Assets::GetSprite("Hats[PT]");
    // 64 by 32 pixels at 16 to the unit make 4 by 2 units, and a pivot a quarter of the way along
    // puts the left edge at -1 and the right edge at 3.
    EXPECT_EQ(hat->RectOfSize(hat->Size()), (Rect{{-1, 0}, {3, 2}}));
    EXPECT_EQ(hat->Info().border.right, 3);
    EXPECT_EQ(Assets::GetAnimation("Wave")->triggers.at("GO").at(0).sprite, hat);

    // The animation fetched above was a temporary, so emptying this handle gives up the last one.
    const std::weak_ptr<const Sprite> watched = std::exchange(hat, nullptr);
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT([] { Assets::GetSprite("Hats[XX]"); },
                ThrowsMessage<ContentError>(HasSubstr("index.json: sprites.Hats[XX]")));
}

TEST_F(AssetLoading, LoadsAnswerInALaterFrameAndReportUnknownAddresses) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({10, 0, 0});
    const auto hat = Assets::LoadSprite(owner, "Hats[PT]"), noHat = Assets::LoadSprite(owner, "Hats[XX]");
    const auto tag = Assets::Instantiate(owner, "Popups/Tag.template", &parent),
               noTag = Assets::Instantiate(owner, "Nothing");
    EXPECT_TRUE(hat.IsRunning());
    EXPECT_EQ(built, 0);

    driver.Step();
    EXPECT_EQ(hat.Result()->Address(), "Hats[PT]");
    EXPECT_EQ(tag.Result()->Name(), "Tag");
    // The parent stands at 10 and the template moves its object to 1 within it, hence 11.
    EXPECT_EQ(tag.Result()->Position(), Vec3(11, 0, 0));
    EXPECT_FALSE(noHat.Result());
    EXPECT_FALSE(noTag.Result());
    EXPECT_THAT(driver.log.Errors(), ElementsAre(HasSubstr("Hats[XX]"), HasSubstr("Nothing")));

    // The parent was created by hand and not by Instantiate, so Release refuses it.
    EXPECT_FALSE(Assets::Release(parent));
    EXPECT_TRUE(Assets::Release(*tag.Result()));
    driver.Step();
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(AssetLoading, NothingIsBuiltForAnOwnerOrAParentThatIsGone) {
    SceneObject& doomed = SceneObject::Create("Doomed");
    // The first load loses its owner, while the second keeps its owner and loses only its parent.
    Assets::Instantiate(doomed, "Popups/Tag.template");
    const auto orphan = Assets::Instantiate(owner, "Popups/Tag.template", &doomed);
    doomed.DestroyNow();
    driver.Step();
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(orphan.Result());
}

TEST_F(AssetLoading, AWrongIndexNamesTheFileAndTheMember) {
    driver.ContentFiles().Override("art/index.json", R"({"sprites": {"A": {"file": "A.png"}}, "animations": {}})");
    EXPECT_THAT(Assets::ReadIndex, ThrowsMessage<ContentError>(AllOf(HasSubstr("art/index.json"), HasSubstr("width"))));
}

}  // namespace
