#pragma once

namespace Nerin {

/// The steps of the first continent's tutorial, in order. The profile stores these numbers.
enum class TUTOR_STEP { CONNECT, UPGRADE, NEW_SECTOR, WAIT, NEW_ZONE, END };

}  // namespace Nerin
