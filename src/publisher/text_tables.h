// Localised texts: one table a language in content/texts/ (en.lua returns { Key = "Text", ... }). A key that the
// current language lacks comes from the fallback language's table, and one that no table has reads as the key.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

class ContentReader;

namespace Publisher {

class TextTables {
public:
    TextTables(ContentReader& reader, std::string fallbackLanguage);

    /// The language of the system's locale ("de_DE.UTF-8": "de"), or the fallback when there is no table for it.
    std::string SystemLanguage() const;
    const std::string& Language() const { return _language; }
    void SetLanguage(std::string_view language);
    bool HasLanguage(std::string_view language) const;

    std::string Text(std::string_view key, std::span<const std::optional<std::string>> values) const;
    bool Has(std::string_view key) const;
    /// Every key of a language's table.
    std::vector<std::string> Keys(std::string_view language) const;

private:
    const std::map<std::string, std::string, std::less<>>* Table(std::string_view language) const;

    ContentReader& _reader;
    std::string _fallback;
    std::string _language;
    mutable std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> _tables;
};

/// Replaces each "{N}" by the N-th value, literally: a text is never used as a format.
std::string SubstituteValues(std::string text, std::span<const std::optional<std::string>> values);

}  // namespace Publisher
