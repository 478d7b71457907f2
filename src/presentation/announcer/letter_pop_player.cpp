/*
 * Animates letters as a pure function of time since the text was set. ShowText changes the text
 * and the start time, and the animator installed in OnCreate works out each letter's offset and
 * scale from them, so no state is kept per letter.
 */
#include "presentation/announcer/letter_pop_player.h"

#include <span>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/tween/ease.h"
#include "engine/ui/text.h"

namespace ScreenSystem {

void LetterPopPlayer::Describe(Fields<LetterPopPlayer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("text", &LetterPopPlayer::text);
    fields.Optional("letterDelay", &LetterPopPlayer::letterDelay);
    fields.Optional("letterDuration", &LetterPopPlayer::letterDuration);
    fields.Optional("rise", &LetterPopPlayer::rise);
}

void LetterPopPlayer::OnCreate() {
    Text* label = text.Get();
    if (!label) return;
    label->SetLetterAnimator(Delegate<std::span<TextLetter>>(this, [this](std::span<TextLetter> letters) {
        // Subtracts in double and narrows afterwards, which keeps short intervals exact when the
        // world time is large.
        const float elapsed = static_cast<float>(GetWorld().Time().time - _startTime);
        for (TextLetter& letter : letters) {
            // With the defaults, letter 5 starts at 0.2 s, is half way (t = 0.5) at 0.35 s and
            // done at 0.5 s. Clamping holds it at 0 before and 1 after.
            const float t = Clamp01((elapsed - letterDelay * static_cast<float>(letter.index)) / letterDuration);
            // At t = 0.5 the cubic ease gives 0.875, so a rise of 40 leaves the letter 5 units
            // low.
            letter.Move({0, -rise * (1 - Evaluate(Ease::OutCubic, t)), 0});
            letter.Scale(Evaluate(Ease::OutBack, t));
        }
    }));
}

void LetterPopPlayer::ShowText(const std::string& value) {
    if (Text* label = text.Get()) label->SetText(value);
    _startTime = GetWorld().Time().time;
}

}  // namespace ScreenSystem
