/*
 * Looks a text up in the current language's table, then in the fallback's, and fills its numbered
 * markers with values. The constructor and SetLanguage choose a language only if its file exists,
 * and otherwise take the fallback, which is not checked. Tables are read on first use and kept, so
 * even a const lookup may read a file and add to the shared cache.
 */
#include "publisher/text_tables.h"

#include <cstdlib>

#include "engine/content/content_reader.h"
#include "engine/core/log.h"

namespace Publisher {

TextTables::TextTables(ContentReader& reader, std::string fallbackLanguage)
    : _reader(reader), _fallback(std::move(fallbackLanguage)) {
    // The fallback must be set by now, since SystemLanguage returns it when no locale fits.
    _language = SystemLanguage();
}

std::string TextTables::SystemLanguage() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (!locale || !*locale) continue;
        std::string language(locale);
        // "en_US.UTF-8" is cut at index 2 and gives "en"; a locale without any of these
        // separators, such as "C", stays whole.
        language = language.substr(0, language.find_first_of("_.@"));
        if (HasLanguage(language)) return language;
        // The first variable that is set decides alone: with LC_ALL at "fr_FR" and no table for
        // "fr", LANG is not tried.
        break;
    }
    return _fallback;
}

bool TextTables::HasLanguage(std::string_view language) const {
    return !language.empty() && _reader.Exists("texts/" + std::string(language));
}

void TextTables::SetLanguage(std::string_view language) {
    _language = HasLanguage(language) ? std::string(language) : _fallback;
}

const std::map<std::string, std::string, std::less<>>* TextTables::Table(std::string_view language) const {
    if (const auto found = _tables.find(language); found != _tables.end()) return &found->second;
    // The entry is made before the file is read, so a missing or malformed file leaves an empty
    // table and is not read again. Map nodes stay in place, so pointers handed out earlier outlive
    // later insertions.
    auto& table = _tables[std::string(language)];
    const std::string path = "texts/" + std::string(language);
    if (!_reader.Exists(path)) return &table;
    const std::optional<Value> read = _reader.Read(path);
    if (read && read->IsRecord()) {
        for (const auto& [key, text] : read->AsRecord().entries) {
            if (text.IsString()) {
                table[key] = text.AsString();
            } else {
                Log::Error("content/{}.lua: {} is not a text", path, key);
            }
        }
    } else if (read) {
        Log::Error("content/{}.lua: expected a table of texts", path);
    }
    return &table;
}

bool TextTables::Has(std::string_view key) const {
    for (const std::string& language : {_language, _fallback}) {
        if (Table(language)->contains(key)) return true;
    }
    return false;
}

// The keys come in the map's sorted order, without those that only the fallback has.
std::vector<std::string> TextTables::Keys(std::string_view language) const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : *Table(language)) keys.push_back(key);
    return keys;
}

std::string TextTables::Text(std::string_view key, std::span<const std::optional<std::string>> values) const {
    for (const std::string& language : {_language, _fallback}) {
        const auto* table = Table(language);
        if (const auto found = table->find(key); found != table->end()) return SubstituteValues(found->second, values);
    }
    return std::string(key);
}

std::string SubstituteValues(std::string text, std::span<const std::optional<std::string>> values) {
    for (size_t index = 0; index < values.size(); ++index) {
        // Formatted rather than added up: GCC 12 warns falsely about the sum's copy.
        const std::string marker = fmt::format("{{{}}}", index);
        const std::string value = values[index].value_or("");
        // The search goes on behind the inserted value, so a value that contains its own marker
        // cannot loop for ever.
        for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
            text.replace(at, marker.size(), value);
        }
    }
    return text;
}

}  // namespace Publisher
