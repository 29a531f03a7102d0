#pragma once

#include <string_view>

#include "platform/DateTime.h"

namespace Orlix {

/// A stored moment that ends something timed (a boost, a cooldown, a wait), as far as the game may trust it. One that
/// lies further ahead of `a_now` than the game itself could have set it, as a clock that was ahead when it was stored
/// leaves it, is cut back to `a_now + a_mostAhead`, and a warning names it once in a run. Any other is returned as
/// it is. The caller stores a moment that was cut back, so that it is not cut again at every start.
DateTime BoundStoredMoment(std::string_view a_name, DateTime a_stored, TimeSpan a_mostAhead,
                           DateTime a_now = DateTime::UtcNow());

}  // namespace Orlix
