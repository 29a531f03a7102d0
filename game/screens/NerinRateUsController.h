#pragma once

#include "toolkit/ui/RateUsController.h"

namespace Nerin {

/// The game has no condition of its own for the rate-us prompt: only the stored answer and its delay decide.
class NerinRateUsController : public Orlix::RateUsController {
protected:
    bool ShowRateUsCondition(int, bool, float) override { return true; }
};

}  // namespace Nerin
