#pragma once

namespace Time {

/// Begins a frame that comes this many real seconds after the last.
void Advance(double a_seconds);

}  // namespace Time
