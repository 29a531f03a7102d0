/*
 * Puts the UTC time and the level's name before each text and appends the result to the bounded
 * file.
 */
#include "platform/desktop/LogFile.h"

#include <ctime>
#include <iostream>

#include <fmt/chrono.h>

namespace {

std::string_view NameOf(ELogLevel a_level) {
    constexpr std::string_view kNames[] = {"info", "warning", "error", "exception"};
    // The level's value is the index, so the names must keep ELogLevel's order.
    return kNames[static_cast<int>(a_level)];
}

}  // namespace

void LogFile::Write(ELogLevel a_level, std::string_view a_line) {
    m_file.Append(fmt::format("{:%FT%TZ} {}: {}", fmt::gmtime(std::time(nullptr)), NameOf(a_level), a_line));
    if (a_level >= ELogLevel::ERROR)
        std::cerr << a_line << '\n';
}
