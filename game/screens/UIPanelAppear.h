#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ease.h"

namespace Nerin {

/// An entrance, played whenever it is enabled: the title swells, and the buttons grow from nothing one after another.
class UIPanelAppear : public Component {
public:
    Ref<SceneObject> m_title;
    /// Before the first button.
    float m_delay = 0.1f;
    std::vector<Ref<SceneObject>> m_buttonsToAppear;
    float m_appearDuration = 0.3f;
    EEase m_appearEase = EEase::OUT_BACK;
    /// From one button to the next.
    float m_appearDelay = 0.08f;

private:
    void OnEnable() override;
};

}  // namespace Nerin
