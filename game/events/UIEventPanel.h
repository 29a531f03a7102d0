#pragma once

#include "game/events/EventData.h"
#include "toolkit/ui/PopupPanel.h"

class Label;

namespace Nerin {

class UIEventTimer;

/// Introduces today's event, and leads to its map and to the leaderboards.
class UIEventPanel : public Orlix::PopupPanel {
public:
    Ref<Button> m_playButton, m_leaderboardButton, m_prevLeaderboardButton;
    Ref<UIEventTimer> m_eventTimer;
    Ref<Label> m_title, m_descText;
    Ref<Image> m_eventIcon;
    Ref<Label> m_playButtonText;

    /// Notes that the event was shown today.
    void Show() override;
    void Close() override;

private:
    void OnCreate() override;
    void OnElapsedEvent();
    void EnterEvent();

    EventData m_eData;
};

}  // namespace Nerin
