#pragma once

#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Service.h"

struct NotificationChannel {
    std::string id, name, description;
};

struct Notification {
    /// Without one, the service chooses it.
    std::optional<int> id;
    std::string title, text, data;
    int badge = 0;
    bool bShowInForeground = false;
};

/// The device's notifications, which it shows at their time whether or not the game runs. Initialize comes first.
class Notifications : public PlatformService {
public:
    virtual void Initialize(const NotificationChannel& a_channel) = 0;
    /// Answers on a later frame whether the player allows them. Scheduling works either way.
    virtual void RequestPermission(Callback<bool> a_onAnswered) = 0;

    /// Once, at that local time, in place of any scheduled one with the same identifier. Gives the identifier.
    virtual int Schedule(const Notification& a_notification, DateTime a_deliveryTime) = 0;
    virtual void CancelScheduled(int a_id) = 0;
    virtual void CancelAllScheduled() = 0;

    // These concern the ones that the device has shown.
    virtual void Dismiss(int a_id) = 0;
    virtual void DismissAll() = 0;
    virtual void ClearBadge() = 0;
    /// The one from which the player last opened the game.
    virtual std::optional<Notification> LastOpened() const = 0;

    /// One came due while the game was running.
    Event<const Notification&> e_onReceived;
};
