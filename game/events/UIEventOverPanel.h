#pragma once

#include "toolkit/ui/PopupPanel.h"

class Label;

namespace Nerin {

struct EventData;

/// Celebrates a completed event map. Closing it leaves the player on the map.
class UIEventOverPanel : public Orlix::PopupPanel {
public:
    Ref<Label> m_timerText, m_title;
    Ref<Image> m_image;

    using PopupPanel::Show;
    /// a_event is as it was when the run ended, with every prolong in its budget.
    void Show(const EventData& a_event, int a_secondsLeft);
};

}  // namespace Nerin
