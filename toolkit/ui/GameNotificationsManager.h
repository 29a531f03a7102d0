#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Task.h"
#include "toolkit/ui/GameNotificationsPlatform.h"

namespace Orlix {

/// Reminds a player who stays away. Once initialised, it schedules the reminders whenever the game loses the focus,
/// and cancels them and counts the visit whenever it comes back.
class GameNotificationsManager : public Component {
public:
    /// The values are the notifications' identifiers.
    enum class ENotificationType { DAY_NEXT = 1, DAY_2, DAY_3, DAY_7, HOURS, ALL };

    static constexpr TimeSpan MinimumNotificationTime{2 * TimeSpan::kTicksPerSecond};

    /// The texts are a title and a body each for day 1, 2, 3 and 7 and, optionally, for eight hours on. Without any,
    /// the toolkit's own localised ones serve. An empty channel id stands for the application's identifier.
    void Initialize(std::string_view a_channelID, std::optional<std::vector<std::string>> a_texts = std::nullopt);

    /// Queues one for the next loss of focus. Delivery times are local.
    void CreateNotification(int a_id, std::string a_title, std::string a_body, DateTime a_deliveryTime);
    /// Schedules one at once, with the escape sequences of its body resolved.
    void CreateAndSendNotification(int a_id, std::string a_title, std::string_view a_body, DateTime a_deliveryTime);
    /// Schedules the reminders.
    void CreateTimeNotifications();
    /// Schedules the queued ones that are still to come.
    void ScheduleAllNotifications();
    void CancelAllNotifications();

    bool Initialized() const { return m_platform != nullptr; }
    bool InForeground() const { return inForeground; }
    /// Null before initialisation.
    GameNotificationsPlatform* Platform() const { return m_platform.get(); }
    const std::vector<PendingNotification>& PendingNotifications() const { return m_pendingNotifications; }

protected:
    void OnFocus(bool a_bFocused) override;
    void OnDestroy() override;

private:
    Routine InitializeRoutine();
    bool CheckInitialized() const;
    std::shared_ptr<GameNotification> Compose(int a_id, std::string a_title, std::string a_body) const;
    void OnForegrounding();
    void OnBackgrounding();

    std::unique_ptr<GameNotificationsPlatform> m_platform;
    std::vector<PendingNotification> m_pendingNotifications;
    bool inForeground = true;
    std::vector<std::string> m_notificationTexts;
    std::string m_channelID;
};

}  // namespace Orlix
