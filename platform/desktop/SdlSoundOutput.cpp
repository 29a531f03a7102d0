/*
 * Plays sound clips through SDL_mixer on a fixed number of channels, and stays silent when no
 * device opens. Clips are loaded on first use and kept until destruction. Play hands out a rising
 * voice number and notes it against the channel it took. Later calls look the voice up there, so
 * one whose channel has since been reused finds nothing and is ignored.
 */
#include "platform/desktop/SdlSoundOutput.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "platform/Log.h"

namespace {

constexpr int kFramesPerSecond = 44100;
constexpr int kSpeakers = 2;
constexpr int kBytesPerFrame = kSpeakers * sizeof(Sint16);
constexpr int kFramesPerBuffer = 1024;
constexpr int kAnyChannel = -1;

int MixerVolume(float a_volume) {
    return static_cast<int>(std::lround(a_volume * MIX_MAX_VOLUME));
}

void Quiet(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

SdlSoundOutput::SdlSoundOutput() {
    // With no sound card, ALSA writes every step of its search for one on the terminal; the line below says it all.
    snd_lib_error_set_handler(Quiet);
    // The last 0 allows no change of rate, format or speakers, so loaded samples have exactly the
    // layout that Length divides by.
    m_bOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudioDevice(kFramesPerSecond, AUDIO_S16SYS, kSpeakers, kFramesPerBuffer, nullptr, 0) == 0;
    snd_lib_error_set_handler(nullptr);
    if (m_bOpen)
        Mix_AllocateChannels(kChannels);
    else
        Log::Error("No sound device, so the game is silent: {}", SDL_GetError());
}

SdlSoundOutput::~SdlSoundOutput() {
    for (const auto& [name, samples] : m_samples)
        Mix_FreeChunk(samples);
    if (m_bOpen)
        Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlSoundOutput::Samples(const AudioClip& a_clip) {
    if (!m_bOpen)
        return nullptr;
    // A failed load leaves its null in the map, so a broken clip is tried and logged just once.
    const auto [entry, bNew] = m_samples.try_emplace(a_clip.name);
    if (bNew) {
        entry->second = Mix_LoadWAV(a_clip.File().c_str());
        if (!entry->second)
            Log::Error("Unable to load the sound {}: {}", a_clip.File().string(), Mix_GetError());
    }
    return entry->second;
}

float SdlSoundOutput::Length(const AudioClip& a_clip) {
    const Mix_Chunk* samples = Samples(a_clip);
    // For example, 352800 bytes / (4 * 44100) gives 2 seconds.
    return samples ? static_cast<float>(samples->alen) / (kBytesPerFrame * kFramesPerSecond) : 0;
}

SoundOutput::Voice SdlSoundOutput::Play(const AudioClip& a_clip, float a_volume, bool a_bLoop) {
    Mix_Chunk* samples = Samples(a_clip);
    const int channel = samples ? Mix_GroupAvailable(kAnyChannel) : kAnyChannel;
    if (channel == kAnyChannel)
        return 0;
    // Set before playing, as a channel keeps the volume of its last sound.
    Mix_Volume(channel, MixerVolume(a_volume));
    Mix_PlayChannel(channel, samples, a_bLoop ? -1 : 0);
    return m_voiceOnChannel[channel] = ++m_lastVoice;
}

// Unused channels hold 0, which is also what Play returns for a sound that did not start, so 0
// must be ruled out.
std::optional<int> SdlSoundOutput::ChannelOf(Voice a_voice) const {
    const auto found = std::find(m_voiceOnChannel.begin(), m_voiceOnChannel.end(), a_voice);
    if (a_voice == 0 || found == m_voiceOnChannel.end())
        return std::nullopt;
    return static_cast<int>(found - m_voiceOnChannel.begin());
}

void SdlSoundOutput::SetVolume(Voice a_voice, float a_volume) {
    if (const auto channel = ChannelOf(a_voice))
        Mix_Volume(*channel, MixerVolume(a_volume));
}

void SdlSoundOutput::Stop(Voice a_voice) {
    if (const auto channel = ChannelOf(a_voice))
        Mix_HaltChannel(*channel);
}

bool SdlSoundOutput::IsPlaying(Voice a_voice) const {
    const auto channel = ChannelOf(a_voice);
    // A paused channel still counts as playing.
    return channel && Mix_Playing(*channel);
}

void SdlSoundOutput::SetPaused(bool a_bPaused) {
    if (m_bOpen)
        (a_bPaused ? Mix_Pause : Mix_Resume)(kAnyChannel);
}
