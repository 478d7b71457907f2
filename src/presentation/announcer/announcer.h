// One praise text over the game view, on a pooled object: the text appears `showTextDelay` after the show animation
// starts, stays `showDuration` after it ends, and goes with the hide animation, after which the object goes back to
// its pool. Several can be up at once, one per object.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class LetterPopPlayer;

class Announcer final : public Component {
public:
    static void Describe(Fields<Announcer>& fields);

    void Initialize(const std::string& text);
    void ShowText(const std::string& text);

    std::vector<Ref<LetterPopPlayer>> players;
    float showTextDelay = 0.2f;  // s
    float showDuration = 0.5f;   // s, after the show animation
    Ref<Veltweens::VeltweenAnimation> showAnimation;
    Ref<Veltweens::VeltweenAnimation> hideAnimation;
    Ref<ParticleSystem> showFX;
    Ref<ParticleSystem> hideFX;

private:
    void Shown();
    void Hidden();
    void Dispose();

    /// The timers of the current announcement.
    std::vector<Subscription> _disposable;
    /// The end of the animation playing now.
    Subscription _animationEnd;
};

}  // namespace ScreenSystem
