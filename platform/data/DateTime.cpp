/*
 * Represents moments as ticks counted from the first day of year 1, each with a kind that tells
 * UTC from local readings. Fields and text become ticks through TicksOf, which refuses dates that
 * do not exist, while FromTicks clamps to the calendar's range. Conversions between UTC and local
 * time ask the Clock service for the offset at that moment. Format and ParseExact share one set of
 * placeholders, and the ISO functions add fractions and offsets to them.
 */
#include "platform/DateTime.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "platform/Clock.h"
#include "platform/Service.h"

namespace {

namespace chrono = std::chrono;

using TickDuration = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int64_t kSystemEpochTicks = TickDuration(chrono::sys_days() - kFirstDay).count();
// The last tick before the year 10000.
constexpr int64_t kMaxTicks = TickDuration(chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() - 1;
constexpr std::string_view kIsoPattern = "yyyy-MM-ddTHH:mm:ss";
constexpr size_t kFractionDigits = 7;

/// The placeholders of a pattern, in the order of `Fields`. Each takes as many digits as it has letters.
constexpr std::array<std::string_view, 6> kPlaceholders = {"yyyy", "MM", "dd", "HH", "mm", "ss"};
using Fields = std::array<int, kPlaceholders.size()>;

std::optional<size_t> LeadingPlaceholder(std::string_view a_pattern) {
    // The comparison minds case, which keeps MM, the month, apart from mm, the minute.
    for (size_t i = 0; i < kPlaceholders.size(); ++i) {
        if (a_pattern.starts_with(kPlaceholders[i]))
            return i;
    }
    return std::nullopt;
}

// Signs and blanks are refused. The longest placeholder has four letters, so the value cannot
// overflow.
std::optional<int> ParseDigits(std::string_view a_digits) {
    int value = 0;
    for (const char digit : a_digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        value = value * 10 + (digit - '0');
    }
    return value;
}

std::optional<int64_t> TicksOf(const Fields& a_fields) {
    constexpr Fields kLowest = {1, 1, 1, 0, 0, 0};
    constexpr Fields kHighest = {9999, 12, 31, 23, 59, 59};
    for (size_t i = 0; i < a_fields.size(); ++i) {
        // The ranges come first, because the chrono fields hold only small numbers. This also
        // catches the -1 that ParseExact puts in for unreadable digits.
        if (a_fields[i] < kLowest[i] || a_fields[i] > kHighest[i])
            return std::nullopt;
    }
    const auto [year, month, day, hour, minute, second] = a_fields;
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // Catches days that their month lacks: 2023-02-29 passes the ranges but is no date.
    if (!date.ok())
        return std::nullopt;
    const auto time = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return TickDuration(chrono::sys_days(date) - kFirstDay + time).count();
}

chrono::sys_days DayOf(int64_t a_ticks) {
    return kFirstDay + chrono::days(a_ticks / TimeSpan::kTicksPerDay);
}

/// How far the local clock is ahead at a moment given in UTC.
TimeSpan OffsetAt(DateTime a_utc) {
    // The system clock spans fewer years than the calendar.
    constexpr int64_t kReach = chrono::duration_cast<TickDuration>(chrono::system_clock::duration::max()).count();
    // Converting a moment beyond the clock's reach would overflow, so it gets the offset at the
    // nearest end. Where the clock counts nanoseconds in 64 bits, the year 9999 is looked up as
    // 2262.
    const TickDuration sinceEpoch(std::clamp(a_utc.Ticks() - kSystemEpochTicks, -kReach, kReach));
    const chrono::system_clock::time_point moment(chrono::duration_cast<chrono::system_clock::duration>(sinceEpoch));
    return TimeSpan(TickDuration(Service<Clock>().UtcOffset(moment)).count());
}

/// The same for a local reading, which must first be placed roughly to see which side of a clock change it is on.
TimeSpan OffsetAtLocal(DateTime a_local) {
    // Say the offset goes from +1 to +2 hours at 01:00 UTC. The local reading 01:30, first taken
    // as UTC, gives +2; that places it at 23:30 UTC the day before, where the offset is +1, the
    // right one.
    return OffsetAt(a_local - OffsetAt(a_local));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double a_seconds) {
    constexpr int64_t kTicksPerMillisecond = kTicksPerSecond / 1000;
    constexpr double kLongest = INT64_MAX / kTicksPerMillisecond;
    // NaN has to go first, as clamp would let it through. Infinities are clamped to the longest
    // span.
    if (std::isnan(a_seconds))
        return {};
    // Rounds to whole milliseconds, so 1.2346 seconds becomes 1235 of them. The clamp comes before
    // the multiplication so that the ticks fit.
    return TimeSpan(std::llround(std::clamp(a_seconds * 1000, -kLongest, kLongest)) * kTicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan a_other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(m_ticks, a_other.m_ticks, &sum))
        sum = a_other.m_ticks > 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan a_other) const {
    int64_t rest = 0;
    if (__builtin_sub_overflow(m_ticks, a_other.m_ticks, &rest))
        rest = a_other.m_ticks < 0 ? INT64_MAX : INT64_MIN;
    return TimeSpan(rest);
}

DateTime::DateTime(int a_year, int a_month, int a_day, int a_hour, int a_minute, int a_second, EKind a_kind)
    : m_kind(a_kind) {
    const auto ticks = TicksOf({a_year, a_month, a_day, a_hour, a_minute, a_second});
    if (!ticks) {
        throw std::out_of_range(
            fmt::format("No such moment: {}-{}-{} {}:{}:{}", a_year, a_month, a_day, a_hour, a_minute, a_second));
    }
    m_ticks = *ticks;
}

DateTime DateTime::MaxValue() {
    return FromTicks(kMaxTicks);
}

DateTime DateTime::FromTicks(int64_t a_ticks, EKind a_kind) {
    DateTime result;
    // Moments outside the years 1 to 9999 become the first or the last one; nothing is thrown.
    result.m_ticks = std::clamp<int64_t>(a_ticks, 0, kMaxTicks);
    result.m_kind = a_kind;
    return result;
}

DateTime DateTime::FromTimePoint(chrono::system_clock::time_point a_moment) {
    // Rounds down and not towards zero, so that moments before 1970 do not move to a later tick.
    return FromTicks(kSystemEpochTicks + chrono::floor<TickDuration>(a_moment.time_since_epoch()).count(), EKind::UTC);
}

DateTime DateTime::UtcNow() {
    return FromTimePoint(Service<Clock>().UtcNow());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(m_ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(m_ticks)).day()));
}

int DateTime::DayOfYear() const {
    // 1 January is zero days after itself, hence the one added.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::ToLocalTime() const {
    // Whatever is not marked local is read as UTC here, while ToUniversalTime reads whatever is
    // not marked UTC as local. A moment of neither kind is therefore shifted by both.
    return m_kind == EKind::LOCAL ? *this : (*this + OffsetAt(*this)).WithKind(EKind::LOCAL);
}

DateTime DateTime::ToUniversalTime() const {
    return m_kind == EKind::UTC ? *this : (*this - OffsetAtLocal(*this)).WithKind(EKind::UTC);
}

std::string DateTime::Format(std::string_view a_pattern) const {
    const Fields fields = {Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    // Each placeholder gives as many characters as it has letters, so the length of the text is
    // also the position in the pattern. "dd.MM" on 7 March gives "07.03".
    while (text.size() < a_pattern.size()) {
        const std::string_view rest = a_pattern.substr(text.size());
        if (const auto field = LeadingPlaceholder(rest))
            text += fmt::format("{:0{}}", fields[*field], kPlaceholders[*field].size());
        else
            text += rest.front();
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view a_text, std::string_view a_pattern) {
    if (a_text.size() != a_pattern.size())
        return std::nullopt;

    // Fields that the pattern lacks keep these values, so "HH:mm" alone gives a time on the first
    // day of year 1. ParseIso reads offsets that way.
    Fields fields = {1, 1, 1, 0, 0, 0};
    for (size_t at = 0; at < a_pattern.size();) {
        if (const auto field = LeadingPlaceholder(a_pattern.substr(at))) {
            const size_t width = kPlaceholders[*field].size();
            fields[*field] = ParseDigits(a_text.substr(at, width)).value_or(-1);
            at += width;
        } else if (a_text[at] == a_pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    const auto ticks = TicksOf(fields);
    return ticks ? std::optional(FromTicks(*ticks)) : std::nullopt;
}

std::string DateTime::ToIso() const {
    std::string text = Format(kIsoPattern);
    if (const int64_t fraction = m_ticks % TimeSpan::kTicksPerSecond) {
        text += fmt::format(".{:0{}}", fraction, kFractionDigits);
        // Half a second is first written as ".5000000" and then cut to ".5". The fraction is not
        // zero here, so a digit remains.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (m_kind == EKind::UTC) {
        text += 'Z';
    } else if (m_kind == EKind::LOCAL) {
        const TimeSpan offset = OffsetAtLocal(*this);
        // The sign comes from the ticks, since at an offset of minus 30 minutes the hours are 0
        // and show none.
        text += fmt::format("{}{:02}:{:02}", offset.Ticks() < 0 ? '-' : '+', std::abs(offset.Hours()),
                            std::abs(offset.Minutes()));
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view a_text) {
    // A text that is too short fails the length check in ParseExact, so the prefix removed below
    // is there.
    auto moment = ParseExact(a_text.substr(0, kIsoPattern.size()), kIsoPattern);
    if (!moment)
        return std::nullopt;
    a_text.remove_prefix(kIsoPattern.size());

    if (a_text.starts_with('.')) {
        // If the digits run to the end, the search gives npos, and the count still takes in all
        // the rest.
        std::string fraction(a_text.substr(1, a_text.find_first_not_of("0123456789", 1) - 1));
        if (fraction.empty())
            return std::nullopt;
        a_text.remove_prefix(1 + fraction.size());
        // Pads or cuts to seven digits, so that the number counts ticks: "5" becomes "5000000",
        // and digits after the seventh are dropped.
        fraction.resize(kFractionDigits, '0');
        moment = *moment + TimeSpan(std::stoi(fraction));
    }

    if (a_text.empty())
        return moment;
    if (a_text == "Z")
        return moment->WithKind(EKind::UTC);
    const auto offset = ParseExact(a_text.substr(1), "HH:mm");
    if (!offset || (a_text.front() != '+' && a_text.front() != '-'))
        return std::nullopt;
    // A plus means ahead of UTC, so it is taken off: 12:00 with +02:00 is 10:00 UTC, which is then
    // turned into local time.
    return (a_text.front() == '+' ? *moment - offset->TimeOfDay() : *moment + offset->TimeOfDay()).ToLocalTime();
}

std::ostream& operator<<(std::ostream& a_stream, const DateTime& a_value) {
    return a_stream << a_value.Format("yyyy-MM-dd HH:mm:ss");
}
