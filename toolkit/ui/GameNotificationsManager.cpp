/*
 * Plans the game's notifications around its moves between foreground and background. Going to the
 * background sends fresh reminders to the platform and schedules the queued notifications; coming
 * back cancels everything scheduled and records the time of the visit. Initialize has to come
 * first, as it sets up the texts and the platform that the rest relies on. Reminders go straight
 * to the platform, while those from CreateNotification stay in m_pendingNotifications and can be
 * scheduled again after a cancellation.
 */
#include "toolkit/ui/GameNotificationsManager.h"

#include "platform/Content.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/Unescape.h"
#include "toolkit/data/Locale.h"

namespace Orlix {
namespace {

using ENotificationType = GameNotificationsManager::ENotificationType;

constexpr int kBadgeNumber = 2;
constexpr int kHoursToFirstReminder = 8;

struct DailyReminder {
    ENotificationType type;
    int daysAhead;
};
constexpr DailyReminder kDailyReminders[] = {{ENotificationType::DAY_NEXT, 1},
                                             {ENotificationType::DAY_2, 2},
                                             {ENotificationType::DAY_3, 3},
                                             {ENotificationType::DAY_7, 7}};

// TitleIndex finds texts by position, so this order must follow that of ENotificationType, each
// title just before its body.
std::vector<std::string> DefaultTexts() {
    std::vector<std::string> texts;
    for (const std::string_view when : {"DAY1", "DAY2", "DAY3", "DAY7", "8HOURS"}) {
        texts.push_back(Locale::GetText(fmt::format("SID_NOTIF_{}_T", when)));
        texts.push_back(Locale::GetText(fmt::format("SID_NOTIF_{}_D", when)));
    }
    return texts;
}

/// The body follows it.
size_t TitleIndex(ENotificationType a_type) {
    // DAY_NEXT has its title at 0 and body at 1; the type after it has them at 2 and 3.
    return 2 * (static_cast<size_t>(a_type) - static_cast<size_t>(ENotificationType::DAY_NEXT));
}

}  // namespace

void GameNotificationsManager::Initialize(std::string_view a_channelID,
                                          std::optional<std::vector<std::string>> a_texts) {
    if (Initialized()) {
        Log::Error("NotificationsManager already initialized.");
        return;
    }
    m_channelID = a_channelID.empty() ? Setting("applicationId") : a_channelID;
    // A caller's list replaces the defaults as a whole. It may be shorter, as reminders without
    // both texts are left out.
    m_notificationTexts = a_texts ? std::move(*a_texts) : DefaultTexts();
    InitializeRoutine();
}

Routine GameNotificationsManager::InitializeRoutine() {
    m_platform = std::make_unique<GameNotificationsPlatform>(
        NotificationChannel{m_channelID, "OrlixNotifications", "Game notifications"});
    // The answer is not read here: the start counts as a return to the foreground either way.
    co_await m_platform->RequestNotificationPermission();
    OnForegrounding();
}

bool GameNotificationsManager::CheckInitialized() const {
    if (!Initialized())
        Log::Error("Must call Initialize() first.");
    return Initialized();
}

void GameNotificationsManager::OnFocus(bool a_bFocused) {
    if (!Initialized())
        return;
    inForeground = a_bFocused;
    a_bFocused ? OnForegrounding() : OnBackgrounding();
}

void GameNotificationsManager::OnForegrounding() {
    m_platform->OnForeground();
    // Keeps reminders from arriving during play; OnBackgrounding makes them anew, counted from the
    // day the player leaves.
    CancelAllNotifications();
    Persistence::AddVisitedTime(DateTime::Now());
}

void GameNotificationsManager::OnBackgrounding() {
    m_platform->OnBackground();
    CreateTimeNotifications();
    ScheduleAllNotifications();
}

void GameNotificationsManager::OnDestroy() {
    if (m_platform)
        m_platform->Dispose();
    inForeground = false;
}

void GameNotificationsManager::CreateTimeNotifications() {
    // The body's index is the higher one, so testing it covers the title too: a title at 2 needs
    // at least 4 texts.
    const auto hasTexts = [&](ENotificationType a_type) { return TitleIndex(a_type) + 1 < m_notificationTexts.size(); };
    const auto send = [&](ENotificationType a_type, DateTime a_time) {
        const size_t title = TitleIndex(a_type);
        CreateAndSendNotification(static_cast<int>(a_type), m_notificationTexts[title], m_notificationTexts[title + 1],
                                  a_time);
    };

    // With a most visited hour of 19, the reminders come at 19:00, the first tomorrow and the last
    // a week from today.
    const DateTime usualTimeToday = DateTime::Today().AddHours(Persistence::GetMostVisitedTime());
    for (const DailyReminder& reminder : kDailyReminders) {
        if (hasTexts(reminder.type))
            send(reminder.type, usualTimeToday.AddDays(reminder.daysAhead));
    }

    // A title that is still its id has no translation.
    constexpr ENotificationType kHours = ENotificationType::HOURS;
    // hasTexts must come first, as it guards the index that follows. This reminder counts from
    // now: leaving at 15:00 sets it for 23:00.
    if (hasTexts(kHours) && !m_notificationTexts[TitleIndex(kHours)].starts_with("SID_"))
        send(kHours, DateTime::Now().AddHours(kHoursToFirstReminder));
}

std::shared_ptr<GameNotification> GameNotificationsManager::Compose(int a_id, std::string a_title,
                                                                    std::string a_body) const {
    // Uses m_platform without a test, so callers must pass CheckInitialized first.
    std::shared_ptr<GameNotification> notification = m_platform->CreateNotification();
    notification->SetId(a_id);
    notification->SetTitle(std::move(a_title));
    notification->SetBody(std::move(a_body));
    return notification;
}

void GameNotificationsManager::CreateNotification(int a_id, std::string a_title, std::string a_body,
                                                  DateTime a_deliveryTime) {
    // Only queued here; the platform gets it at the next move to the background, if its time has
    // not passed by then.
    if (CheckInitialized())
        m_pendingNotifications.emplace_back(Compose(a_id, std::move(a_title), std::move(a_body)), a_deliveryTime);
}

void GameNotificationsManager::CreateAndSendNotification(int a_id, std::string a_title, std::string_view a_body,
                                                         DateTime a_deliveryTime) {
    if (!CheckInitialized())
        return;
    // A body that cannot be unescaped is sent as it is. The title is not unescaped at all.
    const auto notification = Compose(a_id, std::move(a_title), Unescape(a_body).value_or(std::string(a_body)));
    notification->SetBadgeNumber(kBadgeNumber);
    m_platform->ScheduleNotification(notification, a_deliveryTime);
}

void GameNotificationsManager::ScheduleAllNotifications() {
    for (PendingNotification& pending : m_pendingNotifications) {
        // The mark prevents a second move to the background from scheduling the same notification
        // twice. Those whose time has passed are skipped but stay in the list.
        if (pending.DeliveryTime > DateTime::Now() && !pending.Scheduled()) {
            m_platform->ScheduleNotification(pending.Notification, pending.DeliveryTime);
            pending.Schedule();
        }
    }
}

void GameNotificationsManager::CancelAllNotifications() {
    if (!CheckInitialized())
        return;
    m_platform->CancelAllScheduledNotifications();
    // Without clearing the marks, ScheduleAllNotifications would skip the notifications just
    // cancelled, and they would never be delivered.
    for (PendingNotification& pending : m_pendingNotifications)
        pending.Unschedule();
}

}  // namespace Orlix
