/*
 * Maps the SDK's current language to a flag and searches the UI system's fallback font names for
 * it, replacing the label's font with the first match.
 */
#include "presentation/widgets/fallback_font_setter.h"

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/ui_system.h"
#include "publisher/sdk.h"

namespace Game {

void FallbackFontSetter::Describe(Fields<FallbackFontSetter>& fields) {
    fields.Inherit<Component>();
}

std::string_view FallbackFontSetter::FlagOf(std::string_view language) {
    // Cuts off region or script: "zh-Hant" becomes "zh", and a code without a separator stays
    // whole. The comparison is case-sensitive.
    const std::string_view base = language.substr(0, language.find_first_of("-_"));
    if (base == "zh") return Chinese;  // simplified and traditional alike
    if (base == "ja") return Japanese;
    if (base == "ko") return Korean;
    return {};
}

void FallbackFontSetter::OnCreate() {
    Text* label = Host().Find<Text>();
    if (!label) return;
    const std::string_view flag = FlagOf(Publisher::Sdk::Current().CurrentLanguage());
    // An empty flag would be found in every font name, and the first fallback would replace the
    // label's own font.
    if (flag.empty()) return;
    for (const std::string& font : GetWorld().System<UiSystem>().Fonts().Fallbacks())
        if (font.find(flag) != std::string::npos) {
            label->font = font;
            return;
        }
}

}  // namespace Game
