/*
 * Keeps every logged line in order, with errors and exceptions also held in lists of their own;
 * exceptions still held at destruction become test failures.
 */
#include "tests/support/RecordedLog.h"

#include <algorithm>

#include <gtest/gtest.h>

RecordedLog::~RecordedLog() {
    for (const std::string& exception : m_exceptions)
        ADD_FAILURE() << "Logged exception: " << exception;
}

void RecordedLog::Write(ELogLevel a_level, std::string_view a_line) {
    m_lines.emplace_back(a_line);
    if (a_level == ELogLevel::ERROR)
        m_errors.emplace_back(a_line);
    if (a_level == ELogLevel::EXCEPTION)
        m_exceptions.emplace_back(a_line);
}

int RecordedLog::Count(std::string_view a_text) const {
    const auto holdsText = [&](const std::string& a_line) { return a_line.find(a_text) != std::string::npos; };
    return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), holdsText));
}

std::vector<std::string> RecordedLog::TakeExceptions() {
    // Leaves the list empty, so the destructor does not report what the test has taken.
    return std::exchange(m_exceptions, {});
}

// m_exceptions stays, so clearing the log cannot hide an exception from the destructor.
void RecordedLog::Clear() {
    m_lines.clear();
    m_errors.clear();
}
