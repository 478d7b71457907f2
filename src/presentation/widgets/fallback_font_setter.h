// A label that switches whole to the font of its language's script when the game speaks Chinese, Japanese or Korean,
// so that its Latin letters and numbers match the script's rather than mixing two fonts. The font is the first of the
// label's fallback fonts whose name carries the language's flag; in any other language, or without such a font, the
// label keeps its own. It looks once, when the label is made.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace Game {

class FallbackFontSetter final : public Component {
public:
    static void Describe(Fields<FallbackFontSetter>& fields);

    static constexpr std::string_view Chinese = "SC";
    static constexpr std::string_view Korean = "KR";
    static constexpr std::string_view Japanese = "JP";

    /// The flag of a language code ("ja", "zh-Hant"); empty for a language that the default font writes.
    static std::string_view FlagOf(std::string_view language);

protected:
    void OnCreate() override;
};

}  // namespace Game
