/*
 * Holds typed settings in a sorted map in memory and writes the whole map to disk as one JSON
 * record. The setters turn a value into its stored form and hand it to Change, which starts the
 * save clock only if that form differs from what the map holds. The getters look the key up with
 * Find and return the caller's fallback when the stored kind does not suit. EndFrame saves once
 * the clock has run out, and a failed Save leaves the changes marked so that a later frame tries
 * again.
 */
#include "engine/storage/preferences.h"

#include "engine/core/log.h"
#include "engine/storage/json.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace {

// Keys and texts are kept as the file will hold them, so that memory and disk never differ.
std::string Stored(std::string_view text) {
    return Json::ValidUtf8(text);
}

// The kinds are compared as well, so that replacing the Integer 1 with the Number 1.0 counts as a
// change whatever == says of the two; GetInt reads the one and not the other.
bool SameStored(const Value& a, const Value& b) {
    return a.GetKind() == b.GetKind() && a == b;
}

/// The float as the double of its shortest decimal form, so the file says 0.1 rather than 0.10000000149011612.
double FloatAsDouble(float value) {
    char digits[32];
    // Without a format or precision, to_chars gives the shortest digits that read back as the same
    // float: 0.1f gives "0.1", which from_chars then reads as the double 0.1.
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    double shortest = value;
    std::from_chars(digits, end, shortest);
    // Going from decimal to double to float rounds twice and could land on a neighbouring float;
    // then the exact widening is used instead.
    return static_cast<float>(shortest) == value ? shortest : double{value};
}

}  // namespace

Preferences::Preferences(std::string folder, FileSystem& files) : _file(files, std::move(folder), FileName) {
    // Fills the map directly rather than through Change, so a store just loaded has nothing
    // unsaved.
    for (auto& [key, value] : _file.Load().entries) _values.insert_or_assign(std::move(key), std::move(value));
}

Preferences::~Preferences() {
    // Waits for neither SaveDelay nor _retryAt, since no later frame will come.
    if (_unsaved) Save();
}

bool Preferences::GetBool(std::string_view key, bool fallback) const {
    const Value* value = Find(key);
    if (value && value->IsInteger()) return value->AsInteger() != 0;
    if (value && value->IsBool()) return value->AsBool();
    return fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Value* value = Find(key);
    if (!value || !value->IsInteger()) return fallback;
    const int64_t stored = value->AsInteger();
    // Checked before the cast, so that 3000000000 gives the fallback rather than a wrapped number.
    return stored >= INT32_MIN && stored <= INT32_MAX ? static_cast<int>(stored) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Value* value = Find(key);
    if (!value || !value->IsNumber()) return fallback;
    // Past FLT_MAX the conversion is undefined.
    const double stored = value->AsNumber();
    return std::abs(stored) <= FLT_MAX ? static_cast<float>(stored) : fallback;
}

int64_t Preferences::GetLong(std::string_view key, int64_t fallback) const {
    const Value* value = Find(key);
    // A whole number is accepted besides the text that SetLong writes, so a key set with SetInt
    // reads here too. The reverse fails, because GetInt does not parse text.
    if (value && value->IsInteger()) return value->AsInteger();
    if (!value || !value->IsString()) return fallback;
    const std::string& text = value->AsString();
    int64_t stored = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
    // The whole text must be the number: "12x", an empty text and a number too large for 64 bits
    // all give the fallback.
    return error == std::errc() && end == text.data() + text.size() ? stored : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void Preferences::SetBool(std::string_view key, bool value) {
    Change(key, Value(value ? 1 : 0));
}

void Preferences::SetInt(std::string_view key, int value) {
    Change(key, Value(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    // The null still occupies the key, so HasKey returns true for it.
    Change(key, std::isfinite(value) ? Value(FloatAsDouble(value)) : Value());
}

void Preferences::SetLong(std::string_view key, int64_t value) {
    Change(key, Value(std::to_string(value)));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Change(key, Value(Stored(value)));
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}

void Preferences::DeleteKey(std::string_view key) {
    if (const auto found = _values.find(Stored(key)); found != _values.end()) {
        _values.erase(found);
        MarkUnsaved();
    }
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    MarkUnsaved();
}

void Preferences::SetAside(std::string_view key) {
    const auto found = _values.find(Stored(key));
    if (found == _values.end()) return;
    Value::Record damaged;
    // The key is copied and the value moved out before the erase, which ends the life of both.
    damaged.entries.emplace_back(found->first, std::move(found->second));
    _values.erase(found);
    // This only sets flags and writes nothing, so KeepAside runs before a Save can drop the entry
    // from the main file.
    MarkUnsaved();
    _file.KeepAside(Json::Write(Value(std::move(damaged)), true));
}

bool Preferences::Save() {
    if (!_unsaved) return true;
    Value::Record record;
    record.entries.reserve(_values.size());
    // Copied, not moved: the map stays the live state whether or not the write succeeds.
    for (const auto& [key, value] : _values) record.entries.emplace_back(key, value);
    if (const FileSystem::Result stored = _file.Store(Json::Write(Value(std::move(record)), true)); !stored) {
        Log::Error("Cannot save the preferences to {}: {}. Trying again in {} s.", Path(), stored.Reason(), SaveDelay);
        // Only EndFrame heeds this time; an explicit Save tries at once. After a failure at a
        // frame end of 11.5, the next try comes at 13.0 or later.
        _retryAt = _lastFrameEnd.value_or(0) + SaveDelay;
        return false;
    }
    _unsaved = false;
    // Cleared so that the next change starts a delay of its own.
    _unsavedSince.reset();
    return true;
}

void Preferences::EndFrame(double unscaledTime) {
    // A change made before any frame ended is dated to this, the first end known.
    if (_unsaved && !_unsavedSince) _unsavedSince = unscaledTime;
    // Set before Save runs, because a failed Save counts its retry from this time.
    _lastFrameEnd = unscaledTime;
    if (_unsaved && unscaledTime >= *_unsavedSince + SaveDelay && unscaledTime >= _retryAt) Save();
}

const Value* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(Stored(key));
    return found != _values.end() ? &found->second : nullptr;
}

void Preferences::Change(std::string_view key, Value value) {
    auto [entry, added] = _values.try_emplace(Stored(key));
    // A new entry starts as null, so without the test of `added` a null set on a new key would
    // look unchanged and not be marked for saving.
    if (!added && SameStored(entry->second, value)) return;
    entry->second = std::move(value);
    MarkUnsaved();
}

void Preferences::MarkUnsaved() {
    // Later changes keep the first one's date; if each moved it, a value changed in every frame
    // would put the save off for ever.
    if (_unsaved) return;
    _unsaved = true;
    // The change came after the last frame's end, so dating it there never lets it wait too long.
    _unsavedSince = _lastFrameEnd;
}
