#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Device.h"
#include "platform/Sound.h"
#include "platform/Task.h"
#include "platform/Web.h"
#include "tests/support/TempFolder.h"

/// A device that is whatever the test says, and remembers what it was asked to do.
class ScriptedDevice : public Device {
public:
    ESystemLanguage Language() const override { return language; }
    std::optional<MemoryFigures> Memory() const override { return memory; }
    bool IsNetworkReachable() const override { return bNetworkReachable; }
    std::string DataFolder() const override;
    /// Answers on the next frame, as bOpensUrls says.
    void OpenUrl(const std::string& a_url, Callback<bool> a_onOpened) override;
    void PlayLightImpact() override { ++impacts; }

    ESystemLanguage language = ESystemLanguage::ENGLISH;
    std::optional<MemoryFigures> memory = MemoryFigures{.availableBytes = 2'000'000'000, .totalBytes = 4'000'000'000};
    bool bNetworkReachable = true;
    /// Whether a browser takes the addresses handed to it.
    bool bOpensUrls = true;
    std::vector<std::string> openedUrls;
    int impacts = 0;

private:
    mutable std::optional<TempFolder> m_dataFolder;
};

/// Answers every request the same way, and sends nothing anywhere.
class ScriptedWeb : public Web {
public:
    void Head(const std::string& a_url, float a_timeoutSeconds, Callback<bool> a_onDone) override;

    bool bServerAnswers = true;
    float secondsToAnswer = 0;
    std::vector<std::string> requestedUrls;

private:
    Task Answer(float a_timeoutSeconds, Callback<bool> a_onDone);
};

/// Remembers what was played instead of playing it. Every clip lasts `clipSeconds`.
class RecordedSound : public SoundOutput {
public:
    struct Playing {
        std::string clip;
        float volume;
        double endsAt;
    };

    float Length(const AudioClip&) override { return clipSeconds; }
    Voice Play(const AudioClip& a_clip, float a_volume, bool a_bLoop) override;
    void SetVolume(Voice a_voice, float a_volume) override;
    void Stop(Voice a_voice) override;
    bool IsPlaying(Voice a_voice) const override;
    void SetPaused(bool a_bPaused) override { bPaused = a_bPaused; }

    /// How many clips were started whose names begin like this.
    int Count(std::string_view a_namePrefix) const;
    /// The volume at which that clip is sounding now; 0 when it is not.
    float VolumeOf(std::string_view a_clip) const;

    float clipSeconds = 0.5f;
    bool bPaused = false;
    /// In the order started.
    std::vector<Playing> played;
};
