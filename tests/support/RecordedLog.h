#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"

/// Keeps what is logged while it exists. An exception that the test never takes fails the test.
class RecordedLog : public LogSink {
public:
    ~RecordedLog() override;

    void Write(ELogLevel a_level, std::string_view a_line) override;

    const std::vector<std::string>& Lines() const { return m_lines; }
    const std::vector<std::string>& Errors() const { return m_errors; }
    /// How many lines hold the text.
    int Count(std::string_view a_text) const;
    /// The exceptions logged since the last call, for a test that expects some.
    std::vector<std::string> TakeExceptions();
    void Clear();

private:
    std::vector<std::string> m_lines, m_errors, m_exceptions;
};
