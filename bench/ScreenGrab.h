#pragma once

#include <string>

#include "platform/draw/Pixels.h"

/// What the middle of that X display shows, where a window of that size opens.
Pixels GrabMiddleOfScreen(const std::string& a_display, Vec2Int a_size);
