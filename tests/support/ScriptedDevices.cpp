/*
 * Plays the device, the web and the sound output from public fields that a test sets, and records
 * what was asked of them. Answers to requests are handed over later through callbacks. Sounds are
 * only entries with an end time, and whether one is playing is worked out from the Clock service.
 */
#include "tests/support/ScriptedDevices.h"

#include <algorithm>
#include <limits>

#include "platform/Clock.h"
#include "platform/services/AnswerLater.h"

std::string ScriptedDevice::DataFolder() const {
    // The folder is made at the first call and kept as long as the device, so an application
    // started again finds the same one.
    if (!m_dataFolder)
        m_dataFolder.emplace();
    return m_dataFolder->Path();
}

void ScriptedDevice::OpenUrl(const std::string& a_url, Callback<bool> a_onOpened) {
    openedUrls.push_back(a_url);
    // bOpensUrls is copied now, so changing it after the call does not alter this answer.
    AnswerLater(*this, [a_onOpened, bOpened = bOpensUrls] { a_onOpened(bOpened); });
}

void ScriptedWeb::Head(const std::string& a_url, float a_timeoutSeconds, Callback<bool> a_onDone) {
    requestedUrls.push_back(a_url);
    Answer(a_timeoutSeconds, std::move(a_onDone));
}

Task ScriptedWeb::Answer(float a_timeoutSeconds, Callback<bool> a_onDone) {
    // The outcome is settled before the wait. With secondsToAnswer at 5 and a timeout of 3, the
    // callback gets false after 3 seconds.
    const bool bAnswered = bServerAnswers && secondsToAnswer <= a_timeoutSeconds;
    co_await NextAnswers(std::min(secondsToAnswer, a_timeoutSeconds));
    a_onDone(bAnswered);
}

SoundOutput::Voice RecordedSound::Play(const AudioClip& a_clip, float a_volume, bool a_bLoop) {
    const double seconds = a_bLoop ? std::numeric_limits<double>::infinity() : clipSeconds;
    played.push_back({a_clip.name, a_volume, Service<Clock>().Monotonic() + seconds});
    // A voice is its entry's index plus one, so the first is 1 and 0 is never handed out. Removing
    // entries from played would make earlier voices point at the wrong clip.
    return static_cast<Voice>(played.size());
}

void RecordedSound::SetVolume(Voice a_voice, float a_volume) {
    if (IsPlaying(a_voice))
        played[a_voice - 1].volume = a_volume;
}

void RecordedSound::Stop(Voice a_voice) {
    // The clock starts at 0 and IsPlaying needs a time strictly below endsAt, so 0 ends the sound
    // at once, a looping one with its infinite end included.
    if (IsPlaying(a_voice))
        played[a_voice - 1].endsAt = 0;
}

bool RecordedSound::IsPlaying(Voice a_voice) const {
    return a_voice > 0 && a_voice <= std::ssize(played) && Service<Clock>().Monotonic() < played[a_voice - 1].endsAt;
}

int RecordedSound::Count(std::string_view a_namePrefix) const {
    const auto matches = [&](const Playing& a_playing) { return a_playing.clip.starts_with(a_namePrefix); };
    return static_cast<int>(std::count_if(played.begin(), played.end(), matches));
}

float RecordedSound::VolumeOf(std::string_view a_clip) const {
    // Searches from the newest voice back, so when a clip is sounding more than once the latest
    // start gives the volume.
    for (auto voice = static_cast<Voice>(played.size()); voice > 0; --voice) {
        if (played[voice - 1].clip == a_clip && IsPlaying(voice))
            return played[voice - 1].volume;
    }
    return 0;
}
