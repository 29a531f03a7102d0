#pragma once

#include <string>
#include <vector>

#include "game/events/EventData.h"
#include "platform/SceneObject.h"
#include "toolkit/ui/PopupPanel.h"

class Label;
class Layout;

namespace Nerin {

class UIPlayerView;
struct Standing;

/// Shows today's or yesterday's standings. It is kept in the scene, and builds its rows when it is first shown, and
/// again only when the day has changed.
class UILeaderboard : public Orlix::PopupPanel {
public:
    Ref<Image> m_eventIcon;
    Ref<Label> m_eventTitle;
    /// Makes a row, which carries a UIPlayerView.
    Template m_playerView;
    /// Holds the rows. Author it disabled, so that nothing shifts while they appear one by one.
    Ref<Layout> m_rows;
    /// Among the rows: it stands for those between the leaders and a player who is far behind.
    Ref<SceneObject> m_divider;
    /// The seconds from one row's entrance to the next.
    float deltaShow = 0.05f;

    using PopupPanel::Show;
    void Show(bool a_showPrev);

private:
    void Build();
    void AddRows(const std::vector<Standing>& a_standings);

    /// The start of the event that was current when the rows were built.
    std::string m_builtOn;
    EventData m_eData;
    std::vector<Ref<UIPlayerView>> allPlayerViews;
    bool m_isPreviousData = false;
};

}  // namespace Nerin
