#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Service.h"
#include "platform/Tween.h"

/// A sound file of the content, by its name without folder or ending ("S_Connected_1"). Without a name it is no clip.
struct AudioClip {
    std::string name;

    /// Every clip of the content, in the order of their names.
    static std::vector<AudioClip> All();

    std::filesystem::path File() const;
    /// In seconds; 0 for one that cannot be loaded.
    float Length() const;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

/// The loudspeaker. Game code plays through an AudioSource.
class SoundOutput : public PlatformService {
public:
    /// One playing of a clip. No two share a number, so a stale one is harmless; 0 is none.
    using Voice = int;

    virtual float Length(const AudioClip& a_clip) = 0;

    /// Gives 0 when the clip cannot be played.
    virtual Voice Play(const AudioClip& a_clip, float a_volume, bool a_bLoop) = 0;
    virtual void SetVolume(Voice a_voice, float a_volume) = 0;
    virtual void Stop(Voice a_voice) = 0;
    virtual bool IsPlaying(Voice a_voice) const = 0;

    /// Holds everything where it is, while the application is in the background.
    virtual void SetPaused(bool a_bPaused) = 0;
};

/// Plays its own clip, and any number of one-shots over it, at one volume and regardless of the time scale.
/// It falls silent when it is disabled or destroyed.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool bLoop = false;

    /// Plays `clip` from its start.
    void Play();
    /// Stops `clip`; one-shots ring out.
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const AudioClip& a_clip);

    float Volume() const { return m_volume; }
    /// From 0 to 1. Also changes what is playing.
    void SetVolume(float a_volume);

private:
    void OnDisable() override;

    float m_volume = 1;
    SoundOutput::Voice m_voice = 0;
    std::vector<SoundOutput::Voice> m_oneShots;
};

Tween TweenVolume(const Ref<AudioSource>& a_source, float a_volume, float a_seconds);
