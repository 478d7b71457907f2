/*
 * Opens each font once, on the first request for its name, and owns it until the library goes.
 * `FontFor` reaches fallbacks through `Find`, so one is opened only when a letter gets that far
 * down the list.
 */
#include "engine/ui/text/font_library.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/ui/text/font.h"

FontLibrary::FontLibrary(std::string folder)
    : _folder(folder.empty() ? ProgramFolder() + "fonts/" : std::move(folder)) {}

FontLibrary::~FontLibrary() = default;

Font* FontLibrary::Find(std::string_view name) {
    for (const auto& [known, font] : _fonts) {
        if (known == name) return font.get();
    }
    std::string error;
    const std::string path = _folder + std::string(name);
    // With neither file there, the .ttf path is tried and appears in the error.
    const bool outlinesInCff = !std::filesystem::exists(path + ".ttf") && std::filesystem::exists(path + ".otf");
    std::unique_ptr<Font> font = Font::Open(path + (outlinesInCff ? ".otf" : ".ttf"), std::string(name), error);
    if (!font) Log::Error("Font {} is missing: {}", name, error);
    // A null is stored as well, which keeps a missing font from being tried and logged again.
    _fonts.emplace_back(std::string(name), std::move(font));
    return _fonts.back().second.get();
}

Font* FontLibrary::FontFor(Font& primary, char32_t code) {
    if (primary.Has(code)) return &primary;
    for (const std::string& name : _fallbacks) {
        Font* fallback = Find(name);
        if (fallback && fallback != &primary && fallback->Has(code)) return fallback;
    }
    return nullptr;
}
