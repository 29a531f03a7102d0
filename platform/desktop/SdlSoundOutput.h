#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/Sound.h"

struct Mix_Chunk;

/// The machine's sound device. Where there is none, everything is silent and nothing fails.
class SdlSoundOutput final : public SoundOutput {
public:
    SdlSoundOutput();
    ~SdlSoundOutput() override;

    float Length(const AudioClip& a_clip) override;
    Voice Play(const AudioClip& a_clip, float a_volume, bool a_bLoop) override;
    void SetVolume(Voice a_voice, float a_volume) override;
    void Stop(Voice a_voice) override;
    bool IsPlaying(Voice a_voice) const override;
    void SetPaused(bool a_bPaused) override;

private:
    static constexpr int kChannels = 24;

    /// Loads it on first use. Null when that failed.
    Mix_Chunk* Samples(const AudioClip& a_clip);
    std::optional<int> ChannelOf(Voice a_voice) const;

    bool m_bOpen = false;
    std::map<std::string, Mix_Chunk*> m_samples;
    std::array<Voice, kChannels> m_voiceOnChannel{};
    Voice m_lastVoice = 0;
};
