/*
 * Turns a type and its members into one JSON line stamped with the UTC time, and appends it to the
 * file.
 */
#include "platform/local/RecordFile.h"

#include "platform/Log.h"

void RecordFile::Write(std::string_view a_type, const EventParameters& a_members) {
    Json record;
    record.Add("time", DateTime::UtcNow().ToIso());
    record.Add("type", a_type);
    for (const auto& [name, value] : a_members)
        record.Add(name, value);

    // Keeps the latest outcome: three failures in a row log once, and a success lets the next
    // failure be logged again.
    const bool bWasFailing = std::exchange(m_bFailing, !m_file.Append(record.ToString()));
    if (m_bFailing && !bWasFailing)
        Log::Error("Could not write to {}", m_name);
}

void RecordFile::WriteEvent(std::string_view a_name, Json a_parameters) {
    Write("event", {{"name", a_name}, {"parameters", std::move(a_parameters)}});
}
