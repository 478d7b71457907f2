// Shows a text letter by letter: each letter grows from nothing, a little past its size and back, `letterDelay`
// seconds after the one before it, and rises into place from `rise` units below.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

namespace ScreenSystem {

class LetterPopPlayer final : public Component {
public:
    static void Describe(Fields<LetterPopPlayer>& fields);

    /// Starts the letters over with the new text; an empty text shows nothing.
    void ShowText(const std::string& value);

    Ref<Text> text;
    float letterDelay = 0.04f;    // s
    float letterDuration = 0.3f;  // s
    float rise = 40;              // canvas units

protected:
    void OnCreate() override;

private:
    double _startTime = 0;
};

}  // namespace ScreenSystem
