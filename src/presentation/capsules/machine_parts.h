// The capsule machine's smaller parts. `ShowCapsulePoint` is where a capsule comes to rest, with the world-space
// button that chooses it in the `Default` mode. `LootBoxCoin` is one Gear flying into the coin slot.
#pragma once

#include "engine/reactive/event.h"
#include "engine/scene/component.h"

class Canvas;

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {
class AnimatedButton;
}

namespace GachaSystem {

class GachaCapsule;

class ShowCapsulePoint final : public Component {
public:
    static void Describe(Fields<ShowCapsulePoint>& fields);

    /// The capsule under `capsuleRoot`, at its origin, and the open button shown for it.
    void SetCapsuleToPoint(GachaCapsule& capsule);
    /// Every listener gone and the button hidden at once.
    void ResetButton();
    Event<GachaCapsule*>& OnClick() { return _onClick; }

    Ref<SceneObject> capsuleRoot;
    Ref<Canvas> buttonCanvas;
    Ref<ScreenSystem::AnimatedButton> openCapsuleButton;

private:
    Event<GachaCapsule*> _onClick;
    Subscription _buttonClick;
};

class LootBoxCoin final : public Component {
public:
    static void Describe(Fields<LootBoxCoin>& fields);

    void Show(Callback callback);
    void Hide(Callback callback);

    Ref<Veltweens::VeltweenAnimation> showAnimation;

private:
    Subscription _end;
};

}  // namespace GachaSystem
