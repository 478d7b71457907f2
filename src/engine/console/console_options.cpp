/*
 * Lets an options object describe its rows with typed functions and stores them all in one untyped
 * form. The ConsoleRows methods wrap each reader and writer so that it deals in ConsoleValue, and
 * Sorted hands the finished rows over. ConsoleRow then works on such values alone: Stepped
 * computes a new one without writing it, and Shown turns one into text.
 */
#include "engine/console/console_options.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/math.h"

namespace {

template <class T>
std::function<ConsoleValue()> Reader(std::function<T()> read) {
    return [read = std::move(read)]() -> ConsoleValue { return read(); };
}

// An absent writer must stay absent: wrapped in a lambda it would count as present, and IsReadOnly
// would be false. A value of another type than T is ignored.
template <class T>
std::function<void(const ConsoleValue&)> Writer(std::function<void(T)> write) {
    if (!write) return nullptr;
    return [write = std::move(write)](const ConsoleValue& value) {
        if (const T* typed = std::get_if<T>(&value)) write(*typed);
    };
}

}  // namespace

// Int rows use only the sign of `direction`; choices and floats multiply or add it, so callers
// pass +1 or -1.
ConsoleValue ConsoleRow::Stepped(const ConsoleValue& value, int direction) const {
    const float low = markers.minimum.value_or(-std::numeric_limits<float>::max());
    // A maximum below the minimum is raised to it, which leaves the minimum as the one allowed
    // value.
    const float high = std::max(markers.maximum.value_or(std::numeric_limits<float>::max()), low);
    if (const int* number = std::get_if<int>(&value)) {
        if (kind == ConsoleRowKind::Choice) {
            // Without names the upper bound below would be -1, under the lower bound 0.
            if (choices.empty()) return *number;
            return Clamp(*number + direction, 0, static_cast<int>(choices.size()) - 1);
        }
        // An increment of 0.25 rounds to 0 and would leave the number stuck, hence the floor of 1.
        // The saturating sums keep a number at the end of int's range from overflowing.
        const int step = std::max(RoundToInt(markers.increment), 1);
        const int stepped = direction > 0 ? SaturatingAdd(*number, step) : SaturatingSubtract(*number, step);
        // Bounds are rounded inward to whole numbers: a range of 0.5 to 9.5 allows 1 to 9. Double
        // holds every int exactly, which float does not.
        const double clamped = Clamp(static_cast<double>(stepped), std::ceil(low), std::floor(high));
        return static_cast<int>(clamped);
    }
    if (const float* number = std::get_if<float>(&value))
        return Clamp(*number + static_cast<float>(direction) * markers.increment, low, high);
    return value;
}

std::string ConsoleRow::Shown(const ConsoleValue& value) const {
    if (const int* number = std::get_if<int>(&value)) {
        // An index without a name is shown as its number instead of reading past the list.
        const bool named = kind == ConsoleRowKind::Choice && *number >= 0 && *number < static_cast<int>(choices.size());
        return named ? choices[static_cast<size_t>(*number)] : std::to_string(*number);
    }
    if (const float* number = std::get_if<float>(&value)) {
        // As many decimals as the increment has, at least one and at most four.
        int decimals = 1;
        // Looks for the first power of ten that makes the increment whole: 0.25 gives 2.5, then
        // 25, so two decimals. The tolerance absorbs float error, as 0.1f times 10 is not exactly
        // 1.
        while (decimals < 4) {
            const double scaled = std::abs(markers.increment) * std::pow(10.0, decimals);
            if (std::abs(scaled - std::round(scaled)) < 1e-3) break;
            ++decimals;
        }
        return fmt::format("{:.{}f}", *number, decimals);
    }
    if (const bool* on = std::get_if<bool>(&value)) return *on ? "On" : "Off";
    return std::get<std::string>(value);
}

void ConsoleRows::Int(std::string name, ConsoleMarkers markers, std::function<int()> read,
                      std::function<void(int)> write) {
    // The braces fill ConsoleRow by position: name, kind, markers, choices, read, write, run.
    // Reordering its members means changing each of these methods.
    _rows.push_back({std::move(name),
                     ConsoleRowKind::Int,
                     std::move(markers),
                     {},
                     Reader(std::move(read)),
                     Writer(std::move(write)),
                     nullptr});
}

void ConsoleRows::Float(std::string name, ConsoleMarkers markers, std::function<float()> read,
                        std::function<void(float)> write) {
    _rows.push_back({std::move(name),
                     ConsoleRowKind::Float,
                     std::move(markers),
                     {},
                     Reader(std::move(read)),
                     Writer(std::move(write)),
                     nullptr});
}

void ConsoleRows::Bool(std::string name, ConsoleMarkers markers, std::function<bool()> read,
                       std::function<void(bool)> write) {
    _rows.push_back({std::move(name),
                     ConsoleRowKind::Bool,
                     std::move(markers),
                     {},
                     Reader(std::move(read)),
                     Writer(std::move(write)),
                     nullptr});
}

void ConsoleRows::Choice(std::string name, ConsoleMarkers markers, std::vector<std::string> choices,
                         std::function<int()> read, std::function<void(int)> write) {
    _rows.push_back({std::move(name), ConsoleRowKind::Choice, std::move(markers), std::move(choices),
                     Reader(std::move(read)), Writer(std::move(write)), nullptr});
}

void ConsoleRows::Text(std::string name, ConsoleMarkers markers, std::function<std::string()> read) {
    _rows.push_back(
        {std::move(name), ConsoleRowKind::Text, std::move(markers), {}, Reader(std::move(read)), nullptr, nullptr});
}

// With no reader the panel skips the row when it reads values.
void ConsoleRows::Action(std::string name, ConsoleMarkers markers, std::function<void()> run) {
    _rows.push_back(
        {std::move(name), ConsoleRowKind::Action, std::move(markers), {}, nullptr, nullptr, std::move(run)});
}

// Empties the collector, so it is called once, after the object has described its rows.
std::vector<ConsoleRow> ConsoleRows::Sorted() && {
    std::stable_sort(_rows.begin(), _rows.end(),
                     [](const ConsoleRow& a, const ConsoleRow& b) { return a.markers.sort < b.markers.sort; });
    return std::move(_rows);
}
