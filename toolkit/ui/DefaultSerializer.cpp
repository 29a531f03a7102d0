/*
 * Writes the pending notifications into one string of bytes and reads them back by cutting pieces
 * off the front of a view. The format has no field names or padding, so the Take calls must follow
 * the Put calls in the same order and with the same widths. Any change to one side needs the same
 * change on the other, and a new Version if old files are to be refused.
 */
#include "toolkit/ui/DefaultSerializer.h"

#include <cstring>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Log.h"

namespace Orlix {
namespace {

// Numbers are in the machine's own byte order, as the file never leaves it. A text follows its length.

template <class Number>
void Put(std::string& a_bytes, Number a_value) {
    // The argument's type decides how many bytes are written, so it has to be as wide as the type
    // later given to Take.
    a_bytes.append(reinterpret_cast<const char*>(&a_value), sizeof a_value);
}

void PutText(std::string& a_bytes, const std::string& a_text) {
    Put(a_bytes, static_cast<std::uint32_t>(a_text.size()));
    a_bytes += a_text;
}

std::string_view TakeBytes(std::string_view& a_rest, size_t a_count) {
    // Without this test, substr would throw std::out_of_range on a short file, which is no
    // std::runtime_error and would escape the catch in Deserialize.
    if (a_count > a_rest.size())
        throw std::runtime_error("it ends too soon");
    // Taking 2 from "abcdef" returns "ab" and leaves "cdef" in a_rest.
    return std::exchange(a_rest, a_rest.substr(a_count)).substr(0, a_count);
}

template <class Number>
Number Take(std::string_view& a_rest) {
    Number value;
    // Copied, since a number may start at any offset in the bytes and need not be aligned for its
    // type.
    std::memcpy(&value, TakeBytes(a_rest, sizeof value).data(), sizeof value);
    return value;
}

std::string TakeText(std::string_view& a_rest) {
    // The length is taken before TakeBytes runs, and a_rest is a reference, so the text is cut
    // from behind its length.
    return std::string(TakeBytes(a_rest, Take<std::uint32_t>(a_rest)));
}

PendingNotification TakeNotification(std::string_view& a_rest) {
    const auto notification = std::make_shared<GameNotification>();
    // The byte tells whether an identifier follows; without one, the title comes next.
    if (Take<std::uint8_t>(a_rest) != 0)
        notification->SetId(Take<std::int32_t>(a_rest));
    notification->SetTitle(TakeText(a_rest));
    notification->SetBody(TakeText(a_rest));
    notification->SetData(TakeText(a_rest));
    notification->SetBadgeNumber(Take<std::int32_t>(a_rest));
    return {notification, DateTime::FromTicks(Take<std::int64_t>(a_rest), DateTime::EKind::LOCAL)};
}

}  // namespace

// Reschedule and the scheduled mark are not stored, so both are false after reading. One
// notification with an identifier, the title "Hi" and no other text takes 5 + 31 = 36 bytes.
void DefaultSerializer::Serialize(const std::vector<PendingNotification>& a_notifications) const {
    std::string bytes;
    Put(bytes, Version);
    Put(bytes, static_cast<std::uint32_t>(a_notifications.size()));
    for (const PendingNotification& pending : a_notifications) {
        const GameNotification& notification = *pending.Notification;
        Put<std::uint8_t>(bytes, notification.Id().has_value());
        if (const std::optional<int> id = notification.Id())
            Put<std::int32_t>(bytes, *id);
        PutText(bytes, notification.Title());
        PutText(bytes, notification.Body());
        PutText(bytes, notification.Data());
        Put<std::int32_t>(bytes, notification.BadgeNumber());
        Put(bytes, pending.DeliveryTime.Ticks());
    }
    if (!WriteFile(m_fileName, bytes))
        Log::Error("Could not write the notifications to {}", m_fileName);
}

std::optional<std::vector<PendingNotification>> DefaultSerializer::Deserialize() const {
    const std::optional<std::string> bytes = ReadFile(m_fileName);
    if (!bytes)
        return std::nullopt;

    try {
        std::string_view rest = *bytes;
        if (Take<std::uint8_t>(rest) != Version)
            throw std::runtime_error("its version is unknown");
        std::vector<PendingNotification> notifications;
        // A count that is too high makes TakeBytes throw, and the notifications read so far are
        // dropped. Bytes after the last one are ignored.
        for (auto left = Take<std::uint32_t>(rest); left > 0; --left)
            notifications.push_back(TakeNotification(rest));
        return notifications;
    } catch (const std::runtime_error& error) {
        Log::Error("Could not read the notifications from {}: {}", m_fileName, error.what());
        return std::nullopt;
    }
}

}  // namespace Orlix
