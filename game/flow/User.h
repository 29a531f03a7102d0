#pragma once

#include <optional>
#include <vector>

#include "game/events/BestEventData.h"
#include "game/flow/UserData.h"
#include "platform/Component.h"
#include "platform/Event.h"

namespace Nerin {

struct EventData;

/// Holds the profile and the best result in today's event for the length of a game scene. Changes reach storage with
/// the next Save.
class User : public Component {
public:
    /// Relays the changes of the profile's inventory.
    Event<const Orlix::Item&, int, bool> eventOnItemChange;
    UserData uData;
    std::optional<BestEventData> bestEventData;

    /// Loads both records. A profile that was left on an event map is moved off it when the application has just
    /// started.
    void BeginPlay();
    void EndPlay();
    void Save() const;

    /// Adds the current map to the order of opening, unless it is there.
    void SetCurrentModeIndex();

    /// These save at once.
    void AddItem(const Orlix::Item& a_item);
    void AddItem(const std::vector<Orlix::Item>& a_items);

    /// Forgets that the event's map was opened, and moves the profile off it.
    void DeleteMyElapsedEventData(const EventData* a_event);
    /// Deletes the best result and its leaderboard unless they belong to that event. Yesterday's are archived first.
    void ValidateBestTime(const EventData* a_event);
    /// Records a run if it beats the best of that event: more countries win, then less time.
    void SaveBestTime(int a_completedSectors, const EventData& a_event, int a_totalSectors);

private:
    void OnItemChanged(const Orlix::Item& a_current, int a_delta, bool a_bNewItem);
};

}  // namespace Nerin
