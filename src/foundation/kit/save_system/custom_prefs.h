// The game's typed view of the preference store. Every Set writes to the store at once; the store reaches the disk
// at Save (and by itself soon after a change). Keys are used verbatim.
//
// Stored forms: a bool as 1 or 0 (any non-zero integer reads true), int and float as numbers, string as text, a long
// as its decimal text, a date-time as its round-trip text, an object as JSON text in one of two forms. Whatever is
// missing, blank or unreadable gives the caller's default; an unreadable object's text is set aside by the store
// (kept in a damaged file beside it and taken out), so that the default saved in its place does not lose it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/fields.h"
#include "foundation/kit/save_system/date_time.h"

namespace Bralkit::SaveSystem {

class CustomPrefs {
public:
    enum class JsonType : int32_t { Engine = 0, General = 1 };

    static bool GetBool(std::string_view key, bool defaultValue);
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static int64_t GetLong(std::string_view key, int64_t defaultValue);
    static DateTime GetDateTime(std::string_view key, const DateTime& defaultValue);

    static void SetBool(std::string_view key, bool value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetLong(std::string_view key, int64_t value);
    static void SetDateTime(std::string_view key, const DateTime& value);

    template <class T>
    static T GetObject(std::string_view key, T defaultValue, JsonType type) {
        const DataForm form = FormOf(type);
        const std::optional<Value> stored = ReadJson(key);
        if (!stored) return defaultValue;
        T read = defaultValue;
        if (ReadRecord(*stored, read, form)) return read;
        SetAside(key);
        return defaultValue;
    }
    template <class T>
    static void SetObject(std::string_view key, const T& record, JsonType type) {
        WriteJson(key, WriteRecord(record, FormOf(type)));
    }

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

private:
    /// Throws for a `JsonType` that is neither form.
    static DataForm FormOf(JsonType type);
    /// The stored text as JSON; none when it is missing, blank or unreadable, and then set aside if unreadable.
    static std::optional<Value> ReadJson(std::string_view key);
    static void SetAside(std::string_view key);
    static void WriteJson(std::string_view key, const Value& value);
};

}  // namespace Bralkit::SaveSystem
