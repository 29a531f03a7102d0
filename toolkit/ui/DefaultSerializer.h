#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/ui/GameNotification.h"

namespace Orlix {

/// Keeps pending notifications in a binary file: the version byte, their number, then of each the identifier, title,
/// body, data, badge number and delivery time in ticks. Failures are logged.
class DefaultSerializer {
public:
    static constexpr std::uint8_t Version = 1;

    explicit DefaultSerializer(std::string a_fileName) : m_fileName(std::move(a_fileName)) {}

    void Serialize(const std::vector<PendingNotification>& a_notifications) const;
    /// Nothing when the file is missing or damaged.
    std::optional<std::vector<PendingNotification>> Deserialize() const;

private:
    std::string m_fileName;
};

}  // namespace Orlix
