/*
 * Finds clips as .wav files in the content's sounds folder and plays them through the SoundOutput
 * service. A source keeps one voice for its clip and a list of one-shots that may overlap it; a
 * volume change reaches both, and disabling the source stops both.
 */
#include "platform/Sound.h"

#include <algorithm>

#include "platform/Content.h"

namespace {

constexpr std::string_view kExtension = ".wav";

std::filesystem::path SoundFolder() {
    return Service<Content>().Folder() / "sounds";
}

}  // namespace

std::vector<AudioClip> AudioClip::All() {
    std::vector<AudioClip> clips;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(SoundFolder(), noFolder)) {
        if (file.path().extension() == kExtension)
            clips.push_back({file.path().stem()});
    }
    std::sort(clips.begin(), clips.end(), [](const auto& a_x, const auto& a_y) { return a_x.name < a_y.name; });
    return clips;
}

std::filesystem::path AudioClip::File() const {
    // Appends the extension instead of replacing one, so a clip named "a.b" is found at "a.b.wav",
    // matching the stem that All takes.
    return (SoundFolder() / name).concat(kExtension);
}

float AudioClip::Length() const {
    return *this ? Service<SoundOutput>().Length(*this) : 0;
}

void AudioSource::Play() {
    Stop();
    if (clip)
        m_voice = Service<SoundOutput>().Play(clip, m_volume, bLoop);
}

void AudioSource::Stop() {
    // Voice 0 stands for none, and the exchange forgets the old voice as it is stopped.
    Service<SoundOutput>().Stop(std::exchange(m_voice, 0));
}

bool AudioSource::IsPlaying() const {
    return Service<SoundOutput>().IsPlaying(m_voice);
}

void AudioSource::PlayOneShot(const AudioClip& a_clip) {
    SoundOutput& output = Service<SoundOutput>();
    // Drops finished voices at each new shot, so the list does not grow without end.
    std::erase_if(m_oneShots, [&](SoundOutput::Voice a_voice) { return !output.IsPlaying(a_voice); });
    if (a_clip)
        m_oneShots.push_back(output.Play(a_clip, m_volume, false));
}

void AudioSource::SetVolume(float a_volume) {
    // Clamps to 0..1: 1.5 becomes 1, and a NaN fails the comparison and becomes 0.
    m_volume = a_volume > 0 ? std::min(a_volume, 1.f) : 0.f;
    SoundOutput& output = Service<SoundOutput>();
    output.SetVolume(m_voice, m_volume);
    for (const SoundOutput::Voice voice : m_oneShots)
        output.SetVolume(voice, m_volume);
}

void AudioSource::OnDisable() {
    Stop();
    for (const SoundOutput::Voice voice : std::exchange(m_oneShots, {}))
        Service<SoundOutput>().Stop(voice);
}

Tween TweenVolume(const Ref<AudioSource>& a_source, float a_volume, float a_seconds) {
    return TweenProperty(a_source, &AudioSource::Volume, &AudioSource::SetVolume, a_volume, a_seconds);
}
