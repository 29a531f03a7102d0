/*
 * Keeps a list of scheduled notifications and a badge number in memory, and writes the whole state
 * to a JSON file after each change. Initialize has to come first, because it replaces whatever is
 * in memory with what the file holds.
 */
#include "platform/local/LocalNotifications.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/services/AnswerLater.h"

void LocalNotifications::Initialize(const NotificationChannel& a_channel) {
    try {
        // A file that gives no text is treated as an empty object, while malformed JSON is logged
        // and leaves an empty schedule.
        m_state = FromJson<State>(ReadFile(m_file).value_or("{}"));
    } catch (const JsonError& error) {
        Log::Error("The scheduled notifications cannot be read: {}", error.what());
        m_state = {};
    }
    // Set after reading, so the caller's channel wins over the stored one. It reaches the file
    // with the next Save.
    m_state.channelId = a_channel.id;
    m_state.channelName = a_channel.name;
    m_state.channelDescription = a_channel.description;
}

void LocalNotifications::RequestPermission(Callback<bool> a_onAnswered) {
    AnswerLater(*this, [a_onAnswered] { a_onAnswered(true); });
}

int LocalNotifications::Schedule(const Notification& a_notification, DateTime a_deliveryTime) {
    const int id = a_notification.id.value_or(UnusedId());
    // Scheduling under an id in use replaces that entry, so ids stay unique.
    std::erase_if(m_state.scheduled, [id](const Entry& a_entry) { return a_entry.id == id; });
    m_state.scheduled.push_back(
        {id, a_notification.title, a_notification.text, a_notification.data, a_notification.badge, a_deliveryTime});
    // The badge only rises here: 3 followed by 1 stays 3. Cancelling does not lower it; ClearBadge
    // does.
    m_state.badge = std::max(m_state.badge, a_notification.badge);
    Save();
    return id;
}

void LocalNotifications::CancelScheduled(int a_id) {
    std::erase_if(m_state.scheduled, [a_id](const Entry& a_entry) { return a_entry.id == a_id; });
    Save();
}

void LocalNotifications::CancelAllScheduled() {
    m_state.scheduled.clear();
    Save();
}

void LocalNotifications::ClearBadge() {
    m_state.badge = 0;
    Save();
}

int LocalNotifications::UnusedId() const {
    int id = 1;
    // Finds the lowest free id: with 1, 2 and 4 scheduled it gives 3. Cancelled ids are therefore
    // used again.
    while (std::ranges::count(m_state.scheduled, id, &Entry::id) > 0)
        ++id;
    return id;
}

void LocalNotifications::Save() const {
    // A failed write is only logged; the change stays in memory and goes out with the next Save
    // that succeeds.
    if (!WriteFile(m_file, ToJson(m_state) + '\n'))
        Log::Error("Could not write to {}", m_file.filename().string());
}
