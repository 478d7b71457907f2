/*
 * Gives value trees forgiving lookups and loose number comparison. A missing key or a value that
 * is no record yields one shared null, so lookups can be chained without a check at each level.
 */
#include "engine/content/value.h"

namespace {
const Value NullValue;
}

const Value& Value::operator[](std::string_view key) const {
    if (!IsRecord()) return NullValue;
    const Value* found = AsRecord().Find(key);
    return found ? *found : NullValue;
}

std::string_view Value::KindName(Kind kind) {
    switch (kind) {
        case Kind::Null: return "null";
        case Kind::Bool: return "boolean";
        case Kind::Integer: return "integer";
        case Kind::Number: return "number";
        case Kind::String: return "text";
        case Kind::List: return "list";
        case Kind::Record: return "record";
    }
    return "value";
}

bool Value::operator==(const Value& other) const {
    // Integer 2 equals number 2.0; the kind check below would tell them apart.
    if (IsNumber() && other.IsNumber()) return AsNumber() == other.AsNumber();
    if (GetKind() != other.GetKind()) return false;
    // Compares contents, since comparing the variants would compare the shared pointers, and equal
    // records built apart would differ.
    if (IsRecord()) return AsRecord() == other.AsRecord();
    return _data == other._data;
}

const Value* Value::Record::Find(std::string_view key) const {
    for (const auto& [name, value] : entries) {
        if (name == key) return &value;
    }
    return nullptr;
}

void Value::Record::Set(std::string key, Value value) {
    for (auto& [name, existing] : entries) {
        if (name == key) {
            existing = std::move(value);
            return;
        }
    }
    entries.emplace_back(std::move(key), std::move(value));
}
