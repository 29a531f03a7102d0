#pragma once

#include <exception>
#include <string>
#include <string_view>

enum class ESystemLanguage;

/// The text of that id in the locale file of the player's language, read before the game runs, or in English when
/// that file lacks it. Empty when neither has it.
std::string StartText(std::string_view a_sid, ESystemLanguage a_language);

/// When the game cannot run for a reason that the player can act on (another copy, or another program, holds the
/// saves), says so in a window of its own, in the player's language, and returns once they close it: with its button,
/// Escape, Enter or the window's close button, or when a signal of an end comes. It needs nothing but the display, and
/// draws with the game's fonts. Returns at once for any other reason, or when no window can be opened.
void ShowWhyItCannotRun(const std::exception& a_reason);
