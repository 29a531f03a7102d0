#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/Notifications.h"

namespace Orlix {

/// One notification of the device's service.
class GameNotification {
public:
    /// Empty, and set to show also while the game is in the foreground.
    GameNotification() { InternalNotification.bShowInForeground = true; }
    explicit GameNotification(Notification a_notification) : InternalNotification(std::move(a_notification)) {}

    std::optional<int> Id() const { return InternalNotification.id; }
    const std::string& Title() const { return InternalNotification.title; }
    const std::string& Body() const { return InternalNotification.text; }
    const std::string& Data() const { return InternalNotification.data; }
    int BadgeNumber() const { return InternalNotification.badge; }

    void SetId(std::optional<int> a_id) { InternalNotification.id = a_id; }
    void SetTitle(std::string a_title) { InternalNotification.title = std::move(a_title); }
    void SetBody(std::string a_body) { InternalNotification.text = std::move(a_body); }
    void SetData(std::string a_data) { InternalNotification.data = std::move(a_data); }
    void SetBadgeNumber(int a_number) { InternalNotification.badge = a_number; }

    Notification InternalNotification;
};

/// A notification that waits to be handed to the service when the game goes to the background.
class PendingNotification {
public:
    /// Throws std::invalid_argument for a null notification.
    PendingNotification(std::shared_ptr<GameNotification> a_notification, DateTime a_deliveryTime);

    bool Scheduled() const { return m_bScheduled; }
    void Schedule() { m_bScheduled = true; }
    void Unschedule() { m_bScheduled = false; }

    bool Reschedule = false;
    std::shared_ptr<GameNotification> Notification;
    /// Local time.
    DateTime DeliveryTime;

private:
    bool m_bScheduled = false;
};

}  // namespace Orlix
