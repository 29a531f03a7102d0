#pragma once

// Text formatting for every layer: `fmt::format("{} of {}", a, b)` and `fmt::join`.

#include <fmt/format.h>
