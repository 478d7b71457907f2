// The fonts the interface draws with, found by name in a folder (the program's fonts/ by default, "name.ttf", else
// "name.otf") and opened on first use. A letter that a font lacks is drawn from the first fallback that has it: the
// icon font by default, so that icon code points can sit inside any text, then the fonts of scripts that the default
// font lacks, each named with its script's flag ("-JP"), for a label to switch to whole (a fallback font setter).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Font;

class FontLibrary {
public:
    static constexpr std::string_view DefaultFont = "Quicksand-Bold";
    static constexpr std::string_view IconFont = "MaterialIcons-Regular";
    static constexpr std::string_view JapaneseFont = "Mplus1-Bold-JP";

    /// Empty: the program's fonts/ folder.
    explicit FontLibrary(std::string folder = {});
    ~FontLibrary();

    /// "name.ttf" in the folder; null, with one error for each name, when it cannot be opened.
    Font* Find(std::string_view name);
    const std::vector<std::string>& Fallbacks() const { return _fallbacks; }
    void SetFallbacks(std::vector<std::string> names) { _fallbacks = std::move(names); }
    /// The font that draws a letter: `primary` when it has it, else the first fallback that does, else null.
    Font* FontFor(Font& primary, char32_t code);

private:
    std::string _folder;
    std::vector<std::string> _fallbacks{std::string(IconFont), std::string(JapaneseFont)};
    std::vector<std::pair<std::string, std::unique_ptr<Font>>> _fonts;  // null when it failed to open
};
