#pragma once

#include <cstdint>

/// The frame's time, in seconds. Game time runs at the time scale and unscaled time ignores it.
/// Both stand still in the background.
namespace Time {

double Now();
double UnscaledNow();
/// Game time since the active scene was loaded.
double SinceSceneLoad();

float Delta();
float UnscaledDelta();

float Scale();
/// 0 pauses the game, from the next frame on.
void SetScale(float a_scale);

/// The number of frames begun so far.
std::uint64_t Frame();

}  // namespace Time
