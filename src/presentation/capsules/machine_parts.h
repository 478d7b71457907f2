// The capsule machine's smaller parts. `ShowCapsulePoint` is where a capsule comes to rest, with the world-space
// button that chooses it in the `Default` mode. `LootBoxCoin` is one Gear flying into the coin slot. `CapsulePath`
// is a curved path given by its points in its own object's space (3n + 1 points for n Bézier segments), which a
// capsule or a coin follows by the share of its length.
#pragma once

#include <vector>

#include "engine/path/bezier_path.h"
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

class CapsulePath final : public Component {
public:
    static void Describe(Fields<CapsulePath>& fields);

    /// The path in world space as its object stands now, with any segment added since.
    const BezierPath& Path();
    /// The point and the facing at a share of the length, clamped to [0, 1].
    Vec3 PointAt(float share);
    Quat RotationAt(float share);
    /// Adds one straight segment from the end to a world point.
    void ExtendTo(const Vec3& worldPoint);

    std::vector<Vec3> points;

private:
    std::vector<Vec3> _extra;  // world points added at run time
    BezierPath _path;
    bool _built = false;
};

}  // namespace GachaSystem
