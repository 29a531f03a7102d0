#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sound.h"
#include "toolkit/core/AManager.h"

namespace Orlix {

/// The sounds and the music of a scene, which it hands to Audio on its first frame.
class SceneAudio : public Component {
public:
    /// Named "S_" + id, with "_" + anything after it for each further variant of that id.
    std::vector<AudioClip> allClips;
    AudioClip bgMusic;
    bool setBGMusicOnStart = true;

private:
    void OnFirstFrame() override;
};

/// Plays the scene's sounds by id, and its music. The static functions never create it: without one, all but the
/// stored volumes do nothing.
class Audio : public AManager<Audio> {
public:
    enum class ESFXType { UI, IN_GAME };
    static constexpr int kAnyVariant = -1;

    /// An id does not play again until this much game time has passed; with 0, until the clip's length has.
    float m_globalSoundDelay = 0.1f;
    Ref<AudioSource> m_sfxSource, m_uiSource, m_musicSource;

    /// True when a clip was started.
    static bool PlaySound(std::string_view a_id, int a_index = kAnyVariant, ESFXType a_type = ESFXType::IN_GAME);
    /// Plays on the game channel, however recently it last did.
    static void PlaySound(const AudioClip& a_clip);
    static void PlaySoundWithDelay(std::string a_id, int a_index, float a_seconds);

    /// The stored volumes, from 0 to 1. A sound volume of 0 silences both channels.
    static float SFXVolume();
    static float BGMusicVolume();
    static float LastActiveSFXVolume();
    static float LastActiveBGVolume();
    static bool IsMuted() { return SFXVolume() == 0; }
    static bool IsMusicMuted() { return BGMusicVolume() == 0; }

    /// These change only what is stored.
    static void StoreSFXVolume(float a_volume);
    static void StoreBGMusicVolume(float a_volume);
    static void StoreLastActiveSFXVolume(float a_volume);
    static void StoreLastActiveBGVolume(float a_volume);

    /// These store the volume and apply it. Turning the music up also starts it.
    static void SetSFXVolume(float a_volume);
    static void SetMusicVolume(float a_volume);
    /// Stores a sound volume of 0, or brings back the one from before.
    static void ToggleSFXMute(bool a_bMute);
    /// Silences the game channel and the music, or turns them fully up again. What the player muted stays muted.
    static void TemporaryDisableSounds(bool a_bDisable);

    /// Does not start it.
    static void SetBGMusic(const AudioClip& a_clip);
    static void PlayBGMusic(bool a_bPlay);
    /// Fades the music out and the new clip in, all within that time.
    static void SwitchBGMusic(const AudioClip& a_clip, float a_fadeOutTime);

    static void InitSoundTableForScene(const SceneAudio* a_scene);

private:
    void Init() override;
    void AddClips(const std::vector<AudioClip>& a_clips);
    bool PassesReplayGuard(std::string_view a_id, const AudioClip& a_clip) const;
    Routine PlayLater(std::string a_id, int a_index, float a_seconds);
    Task CrossFade(AudioClip a_clip, float a_halfTime);
    static AudioSource* Source(Ref<AudioSource> Audio::*a_channel);

    std::map<std::string, std::vector<AudioClip>, std::less<>> m_typeClipTable;
    /// When each id last played, in seconds since the scene was loaded.
    std::map<std::string, double, std::less<>> m_soundDelayTable;
};

}  // namespace Orlix
