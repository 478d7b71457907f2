/*
 * Converts between calendar parts, tick counts and ISO 8601 text. `Parse` consumes a view from the
 * front with two small readers, checks the ranges and hands the parts to `FromParts`;
 * `ToRoundTrip` does the reverse with divisions and remainders. Ticks count the clock's own
 * reading, so the offset is stored and printed but not added to or taken from them.
 */
#include "foundation/kit/save_system/date_time.h"

#include <fmt/core.h>

#include <cctype>
#include <chrono>

namespace {

using Days = std::chrono::sys_days;

/// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t EpochDays = 719162;

// The calendar type counts from 1970, so the shift moves the zero to year one: 1970-01-02 gives 1
// + 719162 = 719163. The date must be a valid one, which `Parse` checks first.
int64_t DaysSinceYearOne(int year, int month, int day) {
    const Days date =
        std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    return date.time_since_epoch().count() + EpochDays;
}

/// Reads `count` digits.
bool ReadDigits(std::string_view& text, int count, int& out) {
    // The view is shortened only after all digits are read, so a failed call leaves it as it was,
    // though `out` may hold a partial number.
    if (static_cast<int>(text.size()) < count) return false;
    out = 0;
    for (int i = 0; i < count; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        out = out * 10 + (text[i] - '0');
    }
    text.remove_prefix(count);
    return true;
}

bool Take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int64_t fraction,
                             Kind kind, int offsetMinutes) {
    const int64_t seconds = DaysSinceYearOne(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    // Dropping the offset for other kinds keeps the defaulted `==`, which compares all three
    // fields, from telling apart equal UTC times.
    return {seconds * TicksPerSecond + fraction, kind, kind == Kind::Local ? offsetMinutes : 0};
}

DateTime DateTime::UtcNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // One tick is 100 ns, so a second of 1,000,000,000 ns becomes 10,000,000 ticks.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return {ticks + EpochDays * 86400 * TicksPerSecond, Kind::Utc, 0};
}

std::string DateTime::ToRoundTrip() const {
    // Expects ticks of zero or more; with a negative count the remainder would be negative too and
    // the time fields would print wrongly.
    const int64_t days = ticks / (86400 * TicksPerSecond);
    const int64_t inDay = ticks % (86400 * TicksPerSecond);
    const std::chrono::year_month_day date{Days(std::chrono::days(days - EpochDays))};
    const int64_t seconds = inDay / TicksPerSecond;
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int(date.year()), unsigned(date.month()),
                    unsigned(date.day()), seconds / 3600, seconds / 60 % 60, seconds % 60, inDay % TicksPerSecond);
    if (kind == Kind::Utc) {
        text += 'Z';
    } else if (kind == Kind::Local) {
        // The sign is written separately, so the parts must come from the absolute value: -90
        // gives 1 and 30, printed as "-01:30".
        const int offset = std::abs(offsetMinutes);
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // The time parts start at zero, so a date alone means midnight.
    int year, month, day, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, 4, year) || !Take(text, '-') || !ReadDigits(text, 2, month) || !Take(text, '-') ||
        !ReadDigits(text, 2, day)) {
        return std::nullopt;
    }
    int64_t fraction = 0;
    if (Take(text, 'T') || Take(text, ' ')) {
        if (!ReadDigits(text, 2, hour) || !Take(text, ':') || !ReadDigits(text, 2, minute)) return std::nullopt;
        if (Take(text, ':') && !ReadDigits(text, 2, second)) return std::nullopt;
        if (Take(text, '.')) {
            int digits = 0;
            while (!text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
                // Digits past the seventh are consumed but dropped, so ".12345678" is cut to
                // 1234567 ticks, not rounded.
                if (digits < 7) fraction = fraction * 10 + (text.front() - '0');
                ++digits;
                text.remove_prefix(1);
            }
            if (digits == 0) return std::nullopt;
            // Pads short fractions to seven places: ".5" starts as 5 and, after six
            // multiplications, is 5,000,000 ticks, half a second.
            for (int i = digits; i < 7; ++i) fraction *= 10;
        }
    }
    Kind kind = Kind::Unspecified;
    int offset = 0;
    if (Take(text, 'Z')) {
        kind = Kind::Utc;
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        const int sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
        int hours, minutes = 0;
        if (!ReadDigits(text, 2, hours)) return std::nullopt;
        // Accepts "+01:30", "+0130" and "+01". After a colon the minutes are required; without one
        // they may be absent, but whatever follows must then be two digits.
        if (Take(text, ':') ? !ReadDigits(text, 2, minutes) : !text.empty() && !ReadDigits(text, 2, minutes)) {
            return std::nullopt;
        }
        kind = Kind::Local;
        // The sign covers hours and minutes together, so "-01:30" is -(60 + 30) = -90.
        offset = sign * (hours * 60 + minutes);
    }
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Leftover text makes the whole parse fail. `date.ok()` refuses days such as 2026-02-30, and
    // the year check is separate because the calendar type accepts year 0. Hour 24 and second 60
    // are refused as well.
    if (!text.empty() || !date.ok() || hour > 23 || minute > 59 || second > 59 || year < 1) return std::nullopt;
    return FromParts(year, month, day, hour, minute, second, fraction, kind, offset);
}
