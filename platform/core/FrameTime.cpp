/*
 * Keeps the frame's scaled and unscaled clocks. Advance moves both, and the getters return the
 * same values until it is called again.
 */
#include "platform/core/FrameTime.h"

#include <algorithm>

#include "platform/PerApp.h"
#include "platform/Time.h"
#include "platform/core/World.h"

namespace {

// After a stall the game goes on from where it was, instead of leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

struct FrameTime {
    double now = 0, unscaledNow = 0;
    float delta = 0, unscaledDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
};

PerApp<FrameTime> s_time;

}  // namespace

void Time::Advance(double a_seconds) {
    FrameTime& time = *s_time;
    // A stall of 2 seconds counts as a third of a second, and a negative time as 0.
    const double seconds = std::clamp(a_seconds, 0.0, kLongestFrame);
    time.unscaledNow += seconds;
    // At scale 0.5, a frame of 0.1 seconds adds 0.05 here and 0.1 to the unscaled clock.
    time.now += seconds * time.scale;
    time.unscaledDelta = static_cast<float>(seconds);
    time.delta = static_cast<float>(seconds * time.scale);
    ++time.frame;
}

double Time::Now() {
    return s_time->now;
}

double Time::UnscaledNow() {
    return s_time->unscaledNow;
}

double Time::SinceSceneLoad() {
    return Now() - World::Get().SceneLoadTime();
}

float Time::Delta() {
    return s_time->delta;
}

float Time::UnscaledDelta() {
    return s_time->unscaledDelta;
}

float Time::Scale() {
    return s_time->scale;
}

void Time::SetScale(float a_scale) {
    // A negative scale becomes 0, so game time never runs backwards. The current frame's delta
    // stays as it is.
    s_time->scale = std::max(a_scale, 0.f);
}

std::uint64_t Time::Frame() {
    return s_time->frame;
}
