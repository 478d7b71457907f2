// A moment with the kind of clock it was read on, as saved records keep it: local time with its offset from UTC,
// UTC, or a time of no stated zone. Ticks are 100 ns since 0001-01-01 00:00 on that clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
    enum class Kind { Unspecified, Utc, Local };

    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
    /// For local times: minutes east of UTC.
    int offsetMinutes = 0;

    static constexpr int64_t TicksPerSecond = 10'000'000;

    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second, int64_t fraction = 0,
                              Kind kind = Kind::Unspecified, int offsetMinutes = 0);
    static DateTime UtcNow();

    /// The round-trip form: "2026-12-29T04:39:23.1234567+01:00", "...Z" for UTC, no designator when unspecified.
    std::string ToRoundTrip() const;
    /// ISO 8601 dates and times, the round-trip form among them; none when the text is no such moment.
    static std::optional<DateTime> Parse(std::string_view text);

    bool operator==(const DateTime&) const = default;
};
