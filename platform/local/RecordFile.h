#pragma once

#include <filesystem>
#include <string_view>

#include "platform/EventParameters.h"
#include "platform/LineFile.h"

/// What a local service keeps in place of sending it: one JSON object a line, in a file of bounded size.
class RecordFile {
public:
    explicit RecordFile(const std::filesystem::path& a_file) : m_file(a_file), m_name(a_file.filename()) {}

    /// {"time": now, "type": a_type, and the members}. The first of a run of failures is logged.
    void Write(std::string_view a_type, const EventParameters& a_members = {});
    /// An event's record. Its parameters are a JSON object.
    void WriteEvent(std::string_view a_name, Json a_parameters);

private:
    LineFile m_file;
    std::string m_name;
    bool m_bFailing = false;
};
