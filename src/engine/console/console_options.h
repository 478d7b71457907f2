// What the debug console's options tab shows: the rows of one options object. Each row is one of the object's
// properties (a number, a switch, a choice among names or a text) or actions, read and written through functions the
// object hands over when the console asks it to describe itself. Markers place a row: its category (rows of one
// category stand together under its name, in the order the categories first appear), its display name (the member's
// name when empty), the step of its number stepper, the range a number is kept in, and a sort key (lower first; rows
// of equal keys keep the order they were described in).
//
// The console reads a row's value when the panel opens and when the entry code has been typed, after it wrote the
// row, and when the object raises `PropertyChanged` with the row's name, which the object does whenever a value
// changes behind the console's back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/scene/world.h"

struct ConsoleMarkers {
    std::string category;
    std::string displayName;
    /// The stepper's step; int rows step by at least 1.
    float increment = 1;
    std::optional<float> minimum;
    std::optional<float> maximum;
    int sort = 0;
};

enum class ConsoleRowKind { Int, Float, Bool, Choice, Text, Action };

/// A row's value: int for Int and Choice rows (the index of the name), float, bool, or a text.
using ConsoleValue = std::variant<int, float, bool, std::string>;

struct ConsoleRow {
    std::string name;
    ConsoleRowKind kind = ConsoleRowKind::Action;
    ConsoleMarkers markers;
    /// The names of a Choice row's values 0, 1, ...
    std::vector<std::string> choices;
    std::function<ConsoleValue()> read;
    /// Empty for a read-only row.
    std::function<void(const ConsoleValue&)> write;
    std::function<void()> run;

    const std::string& ShownName() const { return markers.displayName.empty() ? name : markers.displayName; }
    bool IsReadOnly() const { return kind != ConsoleRowKind::Action && !write; }
    /// A number or a choice one step up (+1) or down (-1), kept in the range (choices in their list).
    ConsoleValue Stepped(const ConsoleValue& value, int direction) const;
    /// The value as the row shows it: floats to the increment's decimals, a choice by its name.
    std::string Shown(const ConsoleValue& value) const;
};

/// Collects an options object's rows; a row without a writer is read-only.
class ConsoleRows {
public:
    void Int(std::string name, ConsoleMarkers markers, std::function<int()> read,
             std::function<void(int)> write = nullptr);
    void Float(std::string name, ConsoleMarkers markers, std::function<float()> read,
               std::function<void(float)> write = nullptr);
    void Bool(std::string name, ConsoleMarkers markers, std::function<bool()> read,
              std::function<void(bool)> write = nullptr);
    /// An int shown by name: value i is `choices[i]`.
    void Choice(std::string name, ConsoleMarkers markers, std::vector<std::string> choices, std::function<int()> read,
                std::function<void(int)> write = nullptr);
    void Text(std::string name, ConsoleMarkers markers, std::function<std::string()> read);
    void Action(std::string name, ConsoleMarkers markers, std::function<void()> run);

    /// By sort key, then in the order described.
    std::vector<ConsoleRow> Sorted() &&;

private:
    std::vector<ConsoleRow> _rows;
};

class ConsoleOptions {
public:
    virtual ~ConsoleOptions() = default;

    /// Hands the console this object's rows; the functions may be called as long as the panel shows them.
    virtual void DescribeRows(ConsoleRows& rows) = 0;

    /// The sender and the property's name.
    Event<ConsoleOptions&, std::string_view> PropertyChanged;

protected:
    void RaisePropertyChanged(std::string_view name) { PropertyChanged.Raise(*this, name); }
};

/// An options class with one shared instance per world, made on first use.
template <class T>
class SharedConsoleOptions : public ConsoleOptions {
public:
    static T& Current() { return World::Current().Singleton<T>(); }
};
