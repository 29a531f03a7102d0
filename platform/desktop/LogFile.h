#pragma once

#include "platform/LineFile.h"
#include "platform/Log.h"

/// Writes the log, with times, to a file of bounded size. Errors go to the standard error stream as well.
class LogFile final : public LogSink {
public:
    explicit LogFile(std::filesystem::path a_path) : m_file(std::move(a_path)) {}

    void Write(ELogLevel a_level, std::string_view a_line) override;

private:
    LineFile m_file;
};
