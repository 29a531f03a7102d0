#pragma once

#include <deque>
#include <string>

#include "platform/Component.h"
#include "platform/Task.h"

namespace Orlix {

class UIPopupMessage;

/// Shows a screen's toasts. It makes them on demand, under its own object, and reuses the oldest once it has three.
class UIPopUps : public Component {
public:
    /// The address of a template that carries a UIPopupMessage.
    std::string InfoPanelRef;
    /// Oldest first.
    std::deque<Ref<UIPopupMessage>> InfoPanels;

    void ShowInfoPanel(const std::string& a_sid, float a_seconds);
    /// The same with a text that is already in the player's language.
    void ShowInfoText(const std::string& a_text, float a_seconds);

private:
    Task Spawn(std::string a_text, float a_seconds);
};

}  // namespace Orlix
