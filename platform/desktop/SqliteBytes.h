#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// What the reading of a SQLite file and the reading of its write-ahead log share.
namespace SqlitePages {

using Bytes = std::string_view;

constexpr std::uint32_t kLeastPageSize = 512;
constexpr std::uint32_t kLargestPageSize = 65536;

/// The caller has made sure that the bytes are there.
inline std::uint64_t BigEndian(Bytes a_bytes, std::size_t a_at, std::size_t a_width) {
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < a_width; ++byte)
        value = value << 8 | static_cast<std::uint8_t>(a_bytes[a_at + byte]);
    return value;
}

inline std::uint32_t Big32(Bytes a_bytes, std::size_t a_at) {
    return static_cast<std::uint32_t>(BigEndian(a_bytes, a_at, 4));
}

inline std::uint16_t Big16(Bytes a_bytes, std::size_t a_at) {
    return static_cast<std::uint16_t>(BigEndian(a_bytes, a_at, 2));
}

inline bool IsPageSize(std::uint32_t a_size) {
    return a_size >= kLeastPageSize && a_size <= kLargestPageSize && (a_size & (a_size - 1)) == 0;
}

/// The page size that a file header or a log header gives, where 1 stands for the largest.
inline std::uint32_t PageSizeField(std::uint32_t a_field) {
    return a_field == 1 ? kLargestPageSize : a_field;
}

}  // namespace SqlitePages
