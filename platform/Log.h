#pragma once

#include <string_view>
#include <utility>

#include <fmt/core.h>

/// EXCEPTION marks a piece of work that was cut short by a fault, where ERROR is one that the code expected.
enum class ELogLevel { INFO, WARNING, ERROR, EXCEPTION };

/// Receives every log line for as long as it exists. With no sink at all, lines go to the standard error stream.
class LogSink {
public:
    LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;
    virtual ~LogSink();

    virtual void Write(ELogLevel a_level, std::string_view a_line) = 0;
};

namespace Log {

void Write(ELogLevel a_level, std::string_view a_line);

/// Switches the running application's log off, or on again.
void SetEnabled(bool a_bEnabled);

/// Logs the exception that is being handled.
void CurrentException() noexcept;

template <class... Args>
void Info(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(ELogLevel::INFO, fmt::format(a_format, std::forward<Args>(a_args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(ELogLevel::WARNING, fmt::format(a_format, std::forward<Args>(a_args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> a_format, Args&&... a_args) {
    Write(ELogLevel::ERROR, fmt::format(a_format, std::forward<Args>(a_args)...));
}

}  // namespace Log

/// Runs one piece of work. A fault is logged, and ends only that work.
template <class Work>
void Guarded(Work&& a_work) noexcept {
    try {
        a_work();
    } catch (...) {
        Log::CurrentException();
    }
}
