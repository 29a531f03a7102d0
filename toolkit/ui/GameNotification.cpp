/*
 * Builds a pending notification, refusing a null one with an exception.
 */
#include "toolkit/ui/GameNotification.h"

#include <stdexcept>

namespace Orlix {

PendingNotification::PendingNotification(std::shared_ptr<GameNotification> a_notification, DateTime a_deliveryTime)
    : Notification(std::move(a_notification)), DeliveryTime(a_deliveryTime) {
    // Tests the member, as the parameter is empty after the move.
    if (!Notification)
        throw std::invalid_argument("notification");
}

}  // namespace Orlix
