/*
 * Hands log lines to the registered sinks, or to stderr when there are none. A sink is registered
 * for exactly as long as it exists.
 */
#include "platform/Log.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "platform/Application.h"
#include "platform/PerApp.h"

namespace {

// Sinks belong to the process: there is much to report before the application starts and after it ends.
std::vector<LogSink*>& Sinks() {
    static std::vector<LogSink*> sinks;
    return sinks;
}

PerApp<bool> s_bSilenced;

}  // namespace

LogSink::LogSink() {
    Sinks().push_back(this);
}

LogSink::~LogSink() {
    std::erase(Sinks(), this);
}

void Log::Write(ELogLevel a_level, std::string_view a_line) {
    // The flag belongs to the application, so it may be read only while one is running.
    if (Application::IsRunning() && *s_bSilenced)
        return;
    if (Sinks().empty())
        fmt::print(stderr, "{}\n", a_line);
    for (LogSink* sink : Sinks())
        sink->Write(a_level, a_line);
}

void Log::SetEnabled(bool a_bEnabled) {
    *s_bSilenced = !a_bEnabled;
}

// Call it only inside a catch block: with no exception in flight, the bare throw ends the process.
void Log::CurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& fault) {
        Write(ELogLevel::EXCEPTION, fault.what());
    } catch (...) {
        Write(ELogLevel::EXCEPTION, "Unknown exception");
    }
}
