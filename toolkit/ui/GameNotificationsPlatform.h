#pragma once

#include <memory>
#include <optional>

#include "platform/Event.h"
#include "platform/Task.h"
#include "toolkit/ui/GameNotification.h"

namespace Orlix {

/// The device's notification service, in terms of GameNotification. Making one initialises the service.
class GameNotificationsPlatform : public Tracked {
public:
    explicit GameNotificationsPlatform(const NotificationChannel& a_channel);

    /// Ends when the player has answered, whichever way.
    Task RequestNotificationPermission();

    std::shared_ptr<GameNotification> CreateNotification() const;
    /// Once, at that local time. The notification gets the identifier that the service gave it.
    /// Throws std::invalid_argument for a null notification.
    void ScheduleNotification(const std::shared_ptr<GameNotification>& a_gameNotification, DateTime a_deliveryTime);
    void CancelNotification(int a_id);
    void CancelAllScheduledNotifications();
    void DismissNotification(int a_id);
    void DismissAllDisplayedNotifications();
    /// The one from which the player last opened the game.
    std::optional<GameNotification> GetLastNotification() const;

    /// Clears the badge.
    void OnForeground();
    void OnBackground() {}
    /// Stops listening to the service.
    void Dispose();

    /// One came due while the game was running.
    Event<const GameNotification&> NotificationReceived;

private:
    void OnReceived(const Notification& a_notification);
};

}  // namespace Orlix
