/*
 * Passes typed reads and writes to the current world's preference store, which is looked up afresh
 * on each call. Simple values go straight through, while date-times and objects are turned into
 * text on the way in and parsed on the way out. The object templates in the header rely on the
 * helpers here: `FormOf` picks the form, and `ReadJson` and `WriteJson` move the text.
 */
#include "foundation/kit/save_system/custom_prefs.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/storage/json.h"
#include "engine/storage/preferences.h"

namespace Bralkit::SaveSystem {
namespace {

Preferences& Store() {
    return World::Current().GetPreferences();
}

// Also true for empty text, where the search finds nothing either.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

}  // namespace

bool CustomPrefs::GetBool(std::string_view key, bool defaultValue) {
    return Store().GetBool(key, defaultValue);
}

int CustomPrefs::GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

float CustomPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

std::string CustomPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

int64_t CustomPrefs::GetLong(std::string_view key, int64_t defaultValue) {
    return Store().GetLong(key, defaultValue);
}

DateTime CustomPrefs::GetDateTime(std::string_view key, const DateTime& defaultValue) {
    // The empty default makes a missing key look like a blank one, so both take the caller's
    // default. Text that does not parse does too, but it stays in the store, unlike damaged JSON.
    const std::string text = Store().GetString(key, "");
    if (IsBlank(text)) return defaultValue;
    return DateTime::Parse(text).value_or(defaultValue);
}

void CustomPrefs::SetBool(std::string_view key, bool value) {
    Store().SetBool(key, value);
}

void CustomPrefs::SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

void CustomPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}

void CustomPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}

void CustomPrefs::SetLong(std::string_view key, int64_t value) {
    Store().SetLong(key, value);
}

void CustomPrefs::SetDateTime(std::string_view key, const DateTime& value) {
    Store().SetString(key, value.ToRoundTrip());
}

DataForm CustomPrefs::FormOf(JsonType type) {
    switch (type) {
        case JsonType::Engine: return DataForm::Engine;
        case JsonType::General: return DataForm::General;
    }
    // Reached when an integer outside the enum was cast to `JsonType`. `GetObject` calls this
    // before it reads, so a bad type throws before the store is touched.
    throw std::invalid_argument(fmt::format("Incorrect {} ({})", "JsonType", static_cast<int32_t>(type)));
}

std::optional<Value> CustomPrefs::ReadJson(std::string_view key) {
    const std::string text = Store().GetString(key, "");
    if (IsBlank(text)) return std::nullopt;
    std::optional<Value> parsed = Json::Parse(text);
    // Only text that is present but is not JSON is set aside; a missing or blank value returns
    // earlier without a warning.
    if (!parsed) SetAside(key);
    return parsed;
}

// Has two callers: `ReadJson` for text that is not JSON, and `GetObject` for valid JSON that does
// not fit the record.
void CustomPrefs::SetAside(std::string_view key) {
    Log::Warning("The saved \"{}\" is damaged; the game starts it afresh", key);
    Store().SetAside(key);
}

void CustomPrefs::WriteJson(std::string_view key, const Value& value) {
    Store().SetString(key, Json::Write(value));
}

bool CustomPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void CustomPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

// `Statistics::Reset` relies on this to empty the store before it drops its cached instance.
void CustomPrefs::DeleteAll() {
    Store().DeleteAll();
}

void CustomPrefs::Save() {
    Store().Save();
}

}  // namespace Bralkit::SaveSystem
