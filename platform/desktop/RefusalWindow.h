#pragma once

#include <exception>

/// When the game cannot run for a reason that the player can act on (another copy, or another program, holds the
/// saves, or the player's account may not read them), says so in a window of its own, in the player's language, with
/// texts read from the locale files as the game has not started. Returns once they close it (with its button, Escape,
/// Enter or the window's close button) or a signal of an end comes. It needs nothing but the display, and draws with
/// the game's fonts. Returns at once for any other reason, or when no window can be opened.
void ShowWhyItCannotRun(const std::exception& a_reason);
