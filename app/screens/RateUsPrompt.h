#pragma once

#include <string_view>

class SceneObject;

namespace Nerin {

/// What a yes-or-no popup says. The texts are ids.
struct Question {
    std::string_view title, text, yes, no;
    /// Draws the picture above the text into a rectangle.
    void (*illustrate)(SceneObject& a_room);
};

/// Makes a template's root a UIRateUs popup that asks it. Yes is the main button.
void BuildQuestion(SceneObject& a_root, const Question& a_question);

/// Gives the game controller's object the component that asks for a rating, with its popup under a_popups.
void AddRateUs(SceneObject& a_controller, SceneObject& a_popups);

void RegisterRateUsPrompt();

}  // namespace Nerin
