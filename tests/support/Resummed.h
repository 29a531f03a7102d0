#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The write-ahead log with its header's sum and every frame's worked out afresh over what they hold, and every frame
/// given the header's salts: as a log would be that was written with these bytes. A frame cut short is left as it is.
inline std::string Resummed(std::string a_log) {
    if (a_log.size() < 32)
        return a_log;
    const auto big32 = [&](std::size_t a_at) {
        std::uint32_t number = 0;
        for (std::size_t byte = 0; byte < 4; ++byte)
            number = number << 8 | static_cast<std::uint8_t>(a_log[a_at + byte]);
        return number;
    };
    const bool bBigEndian = a_log[3] & 1;
    const auto word = [&](std::size_t a_at) { return bBigEndian ? big32(a_at) : __builtin_bswap32(big32(a_at)); };
    std::uint32_t first = 0, second = 0;
    const auto sum = [&](std::size_t a_at, std::size_t a_length) {
        for (std::size_t at = a_at; at + 8 <= a_at + a_length; at += 8) {
            first += word(at) + second;
            second += word(at + 4) + first;
        }
    };
    const auto store = [&](std::size_t a_at) {
        for (std::size_t byte = 0; byte < 4; ++byte) {
            a_log[a_at + byte] = static_cast<char>(first >> (24 - 8 * byte));
            a_log[a_at + 4 + byte] = static_cast<char>(second >> (24 - 8 * byte));
        }
    };
    const std::uint32_t field = big32(8);
    const std::size_t pageSize = field == 1 ? 65536 : field;
    sum(0, 24);
    store(24);
    for (std::size_t at = 32; pageSize > 0 && at + 24 + pageSize <= a_log.size(); at += 24 + pageSize) {
        a_log.replace(at + 8, 8, a_log, 16, 8);
        sum(at, 8);
        sum(at + 24, pageSize);
        store(at + 16);
    }
    return a_log;
}
