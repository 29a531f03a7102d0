#pragma once

namespace Nerin {

/// Registers the key and the trophy that fly out of a completed country.
void RegisterRewardEffects();

}  // namespace Nerin
