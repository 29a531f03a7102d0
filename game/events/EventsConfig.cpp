/*
 * Finds calendar rows by the UTC day of the year, and times and colours by a mode's distance from
 * EVENT_MEDIEVAL.
 */
#include "game/events/EventsConfig.h"

namespace Nerin {
namespace {

const EventData* RowOfDay(const std::vector<EventData>& a_calendar, int a_dayOfYear) {
    // With 7 rows, day 10 gives row 3.
    return a_calendar.empty() ? nullptr : &a_calendar[a_dayOfYear % a_calendar.size()];
}

template <class T>
T EntryOfMode(const std::vector<T>& a_entries, EGameMode a_mode) {
    // Negative for modes before the first event, which get T{} like those past the end.
    const int index = static_cast<int>(a_mode) - static_cast<int>(EGameMode::EVENT_MEDIEVAL);
    return index >= 0 && index < std::ssize(a_entries) ? a_entries[index] : T{};
}

}  // namespace

const EventData* EventsConfig::GetEventData() const {
    return RowOfDay(possibleEvents, DateTime::UtcNow().DayOfYear());
}

const EventData* EventsConfig::GetYesterdayEvent() const {
    // The date is moved first, so that 1 January leads to 31 December.
    return RowOfDay(possibleEvents, DateTime::UtcNow().AddDays(-1).DayOfYear());
}

Vec2Int EventsConfig::GetTimeRangeForEvent(EGameMode a_mode) const {
    return EntryOfMode(possibleTimes, a_mode);
}

Color EventsConfig::GetColorForEvent(EGameMode a_mode) const {
    return EntryOfMode(possibleColors, a_mode);
}

}  // namespace Nerin
