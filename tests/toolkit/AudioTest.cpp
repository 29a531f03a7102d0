/*
 * Checks the audio manager and the object sounds against a recorded speaker. The fixture boots a
 * scene with one manager and a handful of named clips. The tests then call the static functions of
 * Audio, advance the driver's clock, and compare what was played, how loud and how often.
 */
#include "toolkit/data/Audio.h"

#include <gmock/gmock.h>

#include "platform/Button.h"
#include "platform/Camera.h"
#include "tests/support/Driver.h"
#include "toolkit/data/PlayAudio.h"

using namespace Orlix;

namespace {

void BuildAudio(SceneObject& a_object) {
    auto& audio = a_object.Add<Audio>();
    audio.m_sfxSource = a_object.Add<AudioSource>();
    audio.m_uiSource = a_object.Add<AudioSource>();
    audio.m_musicSource = a_object.Add<AudioSource>();
    audio.m_musicSource->bLoop = true;

    auto& scene = a_object.Add<SceneAudio>();
    // The names cover the cases of the lookup: three variants of Tap, a null entry, a name without
    // the S_ prefix, and an id that itself begins with an underscore.
    scene.allClips = {{"S_Tap"}, {"S_Tap_9"}, {}, {"Unprefixed"}, {"S_Tap_1"}, {"S__Pop_2"}};
    scene.bgMusic = {"Music"};
}

class Sounds : public testing::Test {
protected:
    Sounds() {
        // The spacing test counts in these frames of 0.05 seconds.
        app.frameSeconds = 0.05;
        app.Start([] { Instantiate({"Audio", BuildAudio}); });
        app.Step();
    }

    Driver app;
    // Declared after app, which must exist before its sound can be bound.
    RecordedSound& speaker = *app.sound;
};

}  // namespace

TEST_F(Sounds, AreFoundByTheIdInTheirNames) {
    // The number picks a variant by its place in the list, not by the digit in its name: 0 is
    // S_Tap, 1 is S_Tap_9 and 2 is S_Tap_1, so 3 finds nothing.
    EXPECT_FALSE(Audio::PlaySound("Tap", 3));
    EXPECT_FALSE(Audio::PlaySound("tap"));
    EXPECT_FALSE(Audio::PlaySound("Unprefixed"));
    EXPECT_TRUE(Audio::PlaySound("_Pop"));
    EXPECT_TRUE(Audio::PlaySound("Tap", 2));
    EXPECT_EQ(speaker.played.back().clip, "S_Tap_1");
    EXPECT_THAT(app.log.Lines(), testing::ElementsAre("SceneAudio has a null audio file!"));
}

TEST_F(Sounds, OfOneIdKeepTheirDistance) {
    std::vector<bool> played;
    // Tries at 0, 0.05, 0.1 and 0.15 seconds. Only the last is far enough from the first, and the
    // refused ones don't restart the wait.
    for (int frame = 0; frame < 4; ++frame, app.Step())
        played.push_back(Audio::PlaySound("Tap"));
    EXPECT_THAT(played, testing::ElementsAre(true, false, false, true));

    Audio::I().m_globalSoundDelay = 0;  // Then the clip's own length, half a second.
    // The last tap played at 0.15 and it is now 0.2. This one falls due at 0.5, only 0.35 after
    // it, and is dropped. The next falls due at 0.8, which is 0.65 after, and plays.
    Audio::PlaySoundWithDelay("Tap", 0, 0.3f);
    Audio::PlaySoundWithDelay("Tap", 0, 0.6f);
    app.Advance(0.5);
    EXPECT_EQ(speaker.Count("S_Tap"), 2);
    app.Advance(0.2);
    EXPECT_EQ(speaker.Count("S_Tap"), 3);
}

TEST_F(Sounds, StayMutedOverAdsAndRestarts) {
    Audio::TemporaryDisableSounds(true);
    EXPECT_EQ(speaker.VolumeOf("Music"), 0);
    Audio::TemporaryDisableSounds(false);
    EXPECT_EQ(speaker.VolumeOf("Music"), 1);

    Audio::SetMusicVolume(0);
    Audio::SetSFXVolume(0);
    app.Restart();
    app.Step();
    // The end of an ad must bring back the stored volume, here 0 even after a restart, and not
    // full volume.
    Audio::TemporaryDisableSounds(false);
    EXPECT_EQ(speaker.VolumeOf("Music"), 0);
    EXPECT_FALSE(Audio::PlaySound("Tap", 0, Audio::ESFXType::UI));

    Audio::PlayBGMusic(false);
    Audio::SetMusicVolume(0.5f);
    EXPECT_EQ(speaker.VolumeOf("Music"), 0.5f);
}

TEST_F(Sounds, UnmutingBringsBackTheVolumeFromBefore) {
    Audio::SetSFXVolume(0.25f);
    Audio::ToggleSFXMute(true);
    EXPECT_FALSE(Audio::PlaySound("Tap"));
    Audio::ToggleSFXMute(false);
    EXPECT_EQ(app.Prefs().GetFloat("SOUND_VOLUME"), 0.25f);
}

TEST_F(Sounds, MusicCrossFadesToItsOldVolume) {
    Audio::SetMusicVolume(0.5f);
    // Music is already playing and Ignored comes with no fade time. Neither starts anything, as
    // the count of two at the end shows: Music and Finale.
    Audio::SwitchBGMusic({"Music"}, 2);
    Audio::SwitchBGMusic({"Ignored"}, 0);
    Audio::SwitchBGMusic({"Finale"}, 2);
    app.Advance(0.5);
    // The wide tolerance only asks that the fade is under way, between 0.05 and 0.45. By 2.2
    // seconds it must be over.
    EXPECT_THAT(speaker.VolumeOf("Music"), testing::FloatNear(0.25f, 0.2f));
    app.Advance(1.7);
    EXPECT_EQ(speaker.VolumeOf("Music"), 0);
    EXPECT_EQ(speaker.VolumeOf("Finale"), 0.5f);
    EXPECT_EQ(speaker.played.size(), 2u);
}

TEST_F(Sounds, AnObjectPlaysItsOwnOnlyWhileOnScreen) {
    // Whether the object is on the screen can only be told with a camera.
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject& object = Instantiate({"Bell", [](SceneObject& a_object) {
                                           a_object.Add<Button>();
                                           auto& play = a_object.Add<PlayAudio>();
                                           play.onEnableSound = play.onClickSound = "Tap";
                                           play.onDisableSound = "_Pop";
                                           play.onScreenOnly = true;
                                       }});
    // The first pass is in view, the second is 100 units up and silent. The three taps are the
    // first enabling, the click while active and the enabling that ends the first pass. The
    // seconds between keep the spacing rule from swallowing any.
    for (const float y : {0.f, 100.f}) {
        object.SetPosition({0, y, 0});
        app.Advance(1);
        object.Require<Button>().e_onClick.Raise();
        object.SetActive(false);
        app.Advance(1);
        object.Require<Button>().e_onClick.Raise();
        app.Advance(1);
        object.SetActive(true);
    }
    EXPECT_EQ(speaker.Count("S_Tap"), 3);
    // The clip played is S__Pop_2, so Count doesn't need the full name.
    EXPECT_EQ(speaker.Count("S__Pop"), 1);
}

TEST_F(Sounds, NeverCreateTheManager) {
    // With the manager gone, the static calls must do nothing, and above all not bring up a new
    // one.
    Audio::Destroy(true);
    EXPECT_FALSE(Audio::PlaySound("Tap"));
    Audio::SetMusicVolume(1);
    Audio::TemporaryDisableSounds(true);
    EXPECT_FALSE(Audio::Exist());
}
