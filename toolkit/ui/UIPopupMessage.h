#pragma once

#include <string>

#include "platform/Task.h"
#include "toolkit/ui/Panel.h"

class Label;

namespace Orlix {

class UIShowHideElement;

/// A toast: a localised message that slides in and goes away by itself, also while the game is paused.
class UIPopupMessage : public Panel {
public:
    Ref<Label> Description;
    Ref<UIShowHideElement> SHE;

    using Panel::Show;
    void Show(const std::string& a_sid, float a_secondsBeforeHiding);
    /// With a text that is already in the player's language.
    void ShowText(const std::string& a_text, float a_secondsBeforeHiding);
    void Hide();

private:
    Routine HideAfter(float a_seconds);

    Routine HideDelayCroutineHandle;
};

}  // namespace Orlix
