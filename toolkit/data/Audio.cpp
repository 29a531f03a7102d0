#include "toolkit/data/Audio.h"

#include "platform/Preferences.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "toolkit/core/ExtensionMethods.h"

namespace Orlix {

namespace {

constexpr std::string_view kSoundVolumeKey = "SOUND_VOLUME";
constexpr std::string_view kMusicVolumeKey = "BG_MUSIC_VOLUME";
constexpr std::string_view kLastSoundVolumeKey = "LastActiveSFXVolume";
constexpr std::string_view kLastMusicVolumeKey = "LastActiveBGVolume";
constexpr std::string_view kClipPrefix = "S_";

float StoredVolume(std::string_view a_key) {
    return Service<Preferences>().GetFloat(a_key, 1);
}

void SetVolume(AudioSource* a_source, float a_volume) {
    if (a_source)
        a_source->SetVolume(a_volume);
}

}  // namespace

void SceneAudio::OnFirstFrame() {
    Audio::InitSoundTableForScene(this);
}

void Audio::Init() {
    *m_instance = this;
    SetVolume(m_sfxSource.Get(), SFXVolume());
    SetVolume(m_musicSource.Get(), BGMusicVolume());
}

AudioSource* Audio::Source(Ref<AudioSource> Audio::*a_channel) {
    return Exist() ? (I().*a_channel).Get() : nullptr;
}

void Audio::InitSoundTableForScene(const SceneAudio* a_scene) {
    if (!Exist())
        return;
    I().m_typeClipTable.clear();
    I().m_soundDelayTable.clear();
    if (!a_scene) {
        Log::Error("Unable to load sounds for Current Scene! {}", Scenes::ActiveName());
        return;
    }

    I().AddClips(a_scene->allClips);
    SetBGMusic(a_scene->bgMusic);
    if (AudioSource* music = Source(&Audio::m_musicSource))
        a_scene->setBGMusicOnStart ? music->Play() : music->Stop();
}

void Audio::AddClips(const std::vector<AudioClip>& a_clips) {
    if (a_clips.empty())
        Log::Info("Audio doesn't have any sounds!");
    for (const AudioClip& clip : a_clips) {
        if (clip.name.starts_with(kClipPrefix)) {
            const std::string rest = clip.name.substr(kClipPrefix.size());
            m_typeClipTable[rest.substr(0, rest.find('_', 1))].push_back(clip);
        } else if (clip) {
            Log::Info("SceneAudio has a null audio file!");
        }
    }
}

bool Audio::PlaySound(std::string_view a_id, int a_index, ESFXType a_type) {
    AudioSource* source = Source(a_type == ESFXType::UI ? &Audio::m_uiSource : &Audio::m_sfxSource);
    if (!source || IsMuted() || (a_type != ESFXType::UI && a_type != ESFXType::IN_GAME))
        return false;
    Audio& audio = I();
    const auto variants = audio.m_typeClipTable.find(a_id);
    if (variants == audio.m_typeClipTable.end())
        return false;

    const AudioClip clip = a_index < 0 ? Random(variants->second) : GetSafe(variants->second, a_index);
    if (!clip || !audio.PassesReplayGuard(a_id, clip))
        return false;
    audio.m_soundDelayTable[variants->first] = Time::SinceSceneLoad();
    source->PlayOneShot(clip);
    return true;
}

bool Audio::PassesReplayGuard(std::string_view a_id, const AudioClip& a_clip) const {
    const auto played = m_soundDelayTable.find(a_id);
    const float guard = m_globalSoundDelay > 0 ? m_globalSoundDelay : a_clip.Length();
    return played == m_soundDelayTable.end() || played->second + guard < Time::SinceSceneLoad();
}

void Audio::PlaySound(const AudioClip& a_clip) {
    if (AudioSource* source = Source(&Audio::m_sfxSource))
        source->PlayOneShot(a_clip);
}

void Audio::PlaySoundWithDelay(std::string a_id, int a_index, float a_seconds) {
    if (Exist())
        I().PlayLater(std::move(a_id), a_index, a_seconds);
}

Routine Audio::PlayLater(std::string a_id, int a_index, float a_seconds) {
    co_await Seconds(a_seconds);
    PlaySound(a_id, a_index);
}

float Audio::SFXVolume() {
    return StoredVolume(kSoundVolumeKey);
}

float Audio::BGMusicVolume() {
    return StoredVolume(kMusicVolumeKey);
}

float Audio::LastActiveSFXVolume() {
    return StoredVolume(kLastSoundVolumeKey);
}

float Audio::LastActiveBGVolume() {
    return StoredVolume(kLastMusicVolumeKey);
}

void Audio::StoreSFXVolume(float a_volume) {
    Service<Preferences>().SetFloat(kSoundVolumeKey, a_volume);
}

void Audio::StoreBGMusicVolume(float a_volume) {
    Service<Preferences>().SetFloat(kMusicVolumeKey, a_volume);
}

void Audio::StoreLastActiveSFXVolume(float a_volume) {
    Service<Preferences>().SetFloat(kLastSoundVolumeKey, a_volume);
}

void Audio::StoreLastActiveBGVolume(float a_volume) {
    Service<Preferences>().SetFloat(kLastMusicVolumeKey, a_volume);
}

void Audio::SetSFXVolume(float a_volume) {
    if (!Exist())
        return;
    StoreSFXVolume(a_volume);
    SetVolume(Source(&Audio::m_sfxSource), a_volume);
}

void Audio::SetMusicVolume(float a_volume) {
    if (!Exist())
        return;
    StoreBGMusicVolume(a_volume);
    AudioSource* music = Source(&Audio::m_musicSource);
    SetVolume(music, a_volume);
    if (music && a_volume > 0 && !music->IsPlaying())
        music->Play();
}

void Audio::ToggleSFXMute(bool a_bMute) {
    if (!Exist())
        return;
    if (a_bMute)
        StoreLastActiveSFXVolume(SFXVolume());
    StoreSFXVolume(a_bMute ? 0 : LastActiveSFXVolume());
}

void Audio::TemporaryDisableSounds(bool a_bDisable) {
    const float volume = a_bDisable ? 0 : 1;
    if (!IsMuted())
        SetVolume(Source(&Audio::m_sfxSource), volume);
    if (!IsMusicMuted())
        SetVolume(Source(&Audio::m_musicSource), volume);
}

void Audio::SetBGMusic(const AudioClip& a_clip) {
    if (AudioSource* music = Source(&Audio::m_musicSource); music && a_clip)
        music->clip = a_clip;
}

void Audio::PlayBGMusic(bool a_bPlay) {
    AudioSource* music = Source(&Audio::m_musicSource);
    if (!music || !music->clip)
        return;
    if (!a_bPlay)
        music->Stop();
    else if (!IsMusicMuted())
        music->Play();
}

void Audio::SwitchBGMusic(const AudioClip& a_clip, float a_fadeOutTime) {
    const AudioSource* music = Source(&Audio::m_musicSource);
    if (music && a_fadeOutTime > 0 && music->clip != a_clip)
        I().CrossFade(a_clip, a_fadeOutTime / 2);
}

Task Audio::CrossFade(AudioClip a_clip, float a_halfTime) {
    const float volume = m_musicSource->Volume();
    co_await TweenVolume(m_musicSource, 0, a_halfTime);
    if (!m_musicSource)
        co_return;
    m_musicSource->clip = a_clip;
    m_musicSource->Play();
    TweenVolume(m_musicSource, volume, a_halfTime);
}

}  // namespace Orlix
