#pragma once

#include <string>

#include "game/flow/GameMode.h"

class Image;
class Label;

/// How the event screens show an event.
namespace Nerin::EventLook {

/// Its name in its colour, and its picture once that has loaded.
void Show(EGameMode a_mode, Label& a_title, Image& a_picture);

/// The address of the template with the event button's moving art.
std::string ButtonArtAddress(EGameMode a_mode);

/// The share of the countries that are complete, rounded up: "15%" for 1 of 7. Never beyond 0 to 100.
std::string PercentText(int a_completed, int a_total);

}  // namespace Nerin::EventLook
