#pragma once

#include "platform/Task.h"
#include "toolkit/ui/UIButtonClick.h"

namespace Orlix {
class UIShowHideElement;
}

namespace Nerin {

class UIEventTimer;

/// The button on a continent that opens today's event. It stays hidden until enough continents have been entered, and
/// from then on opens the event by itself once a day.
class UIEventButton : public Orlix::UIButtonClick {
public:
    Ref<UIEventTimer> m_eventTimer;
    Ref<SceneObject> m_eventIconParent;
    Ref<Orlix::UIShowHideElement> m_showHide;

    void BeginPlay();
    void EndPlay();

private:
    void OnButtonClick() override;
    void OnElapsedEvent() { LoadArt(); }
    Task LoadArt();

    Ref<SceneObject> m_eventIconGO;
    int m_conditionAmount = 0;
};

}  // namespace Nerin
