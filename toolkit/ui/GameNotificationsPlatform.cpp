/*
 * Wraps the device's notification service, so that callers deal in GameNotification objects while
 * the service keeps the schedule. Construction sets up the channel and subscribes to deliveries,
 * which then pass through OnReceived to the listeners of NotificationReceived. Dispose ends that
 * subscription and cancels nothing that is already scheduled.
 */
#include "toolkit/ui/GameNotificationsPlatform.h"

#include <stdexcept>

namespace Orlix {

GameNotificationsPlatform::GameNotificationsPlatform(const NotificationChannel& a_channel) {
    Service<Notifications>().Initialize(a_channel);
    Service<Notifications>().e_onReceived.Add(this, &GameNotificationsPlatform::OnReceived);
}

Task GameNotificationsPlatform::RequestNotificationPermission() {
    // The flag is shared, and the callback captures nothing else, so an answer can still be stored
    // after this object or the waiting task is gone.
    const auto bAnswered = std::make_shared<bool>(false);
    Service<Notifications>().RequestPermission(Unowned([bAnswered] { *bAnswered = true; }));
    co_await Until([bAnswered] { return *bAnswered; });
}

std::shared_ptr<GameNotification> GameNotificationsPlatform::CreateNotification() const {
    return std::make_shared<GameNotification>();
}

void GameNotificationsPlatform::ScheduleNotification(const std::shared_ptr<GameNotification>& a_gameNotification,
                                                     DateTime a_deliveryTime) {
    if (!a_gameNotification)
        throw std::invalid_argument("gameNotification");
    // The service returns the identifier, so read it after this call if the notification is to be
    // cancelled later.
    a_gameNotification->SetId(
        Service<Notifications>().Schedule(a_gameNotification->InternalNotification, a_deliveryTime));
}

void GameNotificationsPlatform::CancelNotification(int a_id) {
    Service<Notifications>().CancelScheduled(a_id);
}

void GameNotificationsPlatform::CancelAllScheduledNotifications() {
    Service<Notifications>().CancelAllScheduled();
}

void GameNotificationsPlatform::DismissNotification(int a_id) {
    Service<Notifications>().Dismiss(a_id);
}

void GameNotificationsPlatform::DismissAllDisplayedNotifications() {
    Service<Notifications>().DismissAll();
}

std::optional<GameNotification> GameNotificationsPlatform::GetLastNotification() const {
    const std::optional<Notification> last = Service<Notifications>().LastOpened();
    return last ? std::optional(GameNotification(*last)) : std::nullopt;
}

void GameNotificationsPlatform::OnForeground() {
    Service<Notifications>().ClearBadge();
}

void GameNotificationsPlatform::Dispose() {
    Service<Notifications>().e_onReceived.RemoveAll(*this);
}

void GameNotificationsPlatform::OnReceived(const Notification& a_notification) {
    // The wrapper is a temporary: a listener that wants to keep it must copy it.
    NotificationReceived.Raise(GameNotification(a_notification));
}

}  // namespace Orlix
