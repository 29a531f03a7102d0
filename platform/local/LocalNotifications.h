#pragma once

#include <filesystem>
#include <vector>

#include "platform/Describe.h"
#include "platform/Notifications.h"

/// Keeps the schedule and the badge in a JSON file. Nothing on this machine shows a notification, so none is ever
/// received, dismissed or opened.
class LocalNotifications final : public Notifications {
public:
    explicit LocalNotifications(std::filesystem::path a_file) : m_file(std::move(a_file)) {}

    void Initialize(const NotificationChannel& a_channel) override;
    void RequestPermission(Callback<bool> a_onAnswered) override;
    int Schedule(const Notification& a_notification, DateTime a_deliveryTime) override;
    void CancelScheduled(int a_id) override;
    void CancelAllScheduled() override;
    void ClearBadge() override;

    void Dismiss(int /*a_id*/) override {}
    void DismissAll() override {}
    std::optional<Notification> LastOpened() const override { return std::nullopt; }

private:
    struct Entry {
        int id = 0;
        std::string title, text, data;
        int badge = 0;
        DateTime deliveryTime;

        JSON_RECORD(Entry, id, title, text, data, badge, deliveryTime)
    };

    struct State {
        std::string channelId, channelName, channelDescription;
        /// The number that the icon is to carry.
        int badge = 0;
        std::vector<Entry> scheduled;

        JSON_RECORD(State, channelId, channelName, channelDescription, badge, scheduled)
    };

    int UnusedId() const;
    void Save() const;

    std::filesystem::path m_file;
    State m_state;
};
