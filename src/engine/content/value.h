// A tree of plain data. Designer data (Lua) and saved or remote records (JSON) are both read into it first, and
// field lists read objects out of it, so that no class parses anything by hand.
//
// A record keeps its keys in the order they were written. A record that designer data made with a constructor
// (`Box { ... }`) carries that type name, and one that appears in several places carries the same identity in each,
// so that a reference to it can be told from a copy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class Value {
public:
    using List = std::vector<Value>;
    struct Record;

    enum class Kind { Null, Bool, Integer, Number, String, List, Record };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : _data(value) {}
    Value(int value) : _data(int64_t{value}) {}
    Value(int64_t value) : _data(value) {}
    Value(double value) : _data(value) {}
    Value(const char* value) : _data(std::string(value)) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(List value) : _data(std::move(value)) {}
    Value(Record value);

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsInteger() const { return GetKind() == Kind::Integer; }
    /// Integers are numbers too.
    bool IsNumber() const { return GetKind() == Kind::Number || GetKind() == Kind::Integer; }
    bool IsString() const { return GetKind() == Kind::String; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsRecord() const { return GetKind() == Kind::Record; }

    /// Each accessor expects its kind (check first); a number also reads as a double.
    bool AsBool() const { return std::get<bool>(_data); }
    int64_t AsInteger() const { return std::get<int64_t>(_data); }
    double AsNumber() const { return IsInteger() ? static_cast<double>(AsInteger()) : std::get<double>(_data); }
    const std::string& AsString() const { return std::get<std::string>(_data); }
    const List& AsList() const { return std::get<List>(_data); }
    List& AsList() { return std::get<List>(_data); }
    const Record& AsRecord() const { return *std::get<std::shared_ptr<Record>>(_data); }
    Record& AsRecord() { return *std::get<std::shared_ptr<Record>>(_data); }

    /// A record's entry, or null when this is no record or has no such key.
    const Value& operator[](std::string_view key) const;

    /// The kind's name, for messages: "null", "boolean", "integer", "number", "text", "list", "record".
    static std::string_view KindName(Kind kind);

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, List, std::shared_ptr<Record>> _data;
};

struct Value::Record {
    std::vector<std::pair<std::string, Value>> entries;
    /// The constructor that designer data made it with, or empty.
    std::string type;
    /// Equal and non-zero where designer data used one table in several places.
    int identity = 0;

    const Value* Find(std::string_view key) const;
    /// Replaces an existing entry or appends a new one.
    void Set(std::string key, Value value);
    bool operator==(const Record& other) const { return entries == other.entries && type == other.type; }
};

inline Value::Value(Record value) : _data(std::make_shared<Record>(std::move(value))) {}
