// The truck crane's outriggers. Each `CraneSupport` is one: a beam that slides out sideways along its own -x, and at
// its end a leg that goes down along its own -y until its foot meets the ground, or its full travel. Opening slides
// the beam out and then lowers the leg; closing lifts the leg and then slides the beam in; one motion runs at a time.
// The `CraneSupportController` hands all of them the same motion data and opens or closes them together after a
// delay, a later request replacing a pending one. Metres and seconds.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

namespace Game::CraneSystem {

class CraneSupport final : public Component {
public:
    static void Describe(Fields<CraneSupport>& fields);

    /// One motion: how far, how long, and its easing over its progress.
    struct TransformData {
        static void Describe(Fields<TransformData>& fields);
        float size = 0.8f;  // m
        float time = 0.3f;  // s
        Curve curve = Curve(std::vector<Curve::Key>{{0, 0, 0, 0}, {1, 1, 0, 0}});
    };
    /// `lengthData.size` is how far the beam slides out, `heightData.size` the farthest the leg may go down.
    struct SupportData {
        static void Describe(Fields<SupportData>& fields);
        TransformData lengthData;
        TransformData heightData;
    };

    Ref<SceneObject> mainSupport;
    Ref<SceneObject> supportLeg;

    void Initialize(const SupportData& supportData);
    void OpenSupport();
    void CloseSupport();

private:
    void KillMotions();
    /// How far below the leg's foot the ground lies, or the leg's full travel when it meets nothing.
    float MeasureGround() const;
    TweenHandle Slide(SceneObject* target, int axis, float to, const TransformData& data, std::function<void()> done);

    std::optional<SupportData> _supportData;
    TweenHandle _lengthTween;
    TweenHandle _heightTween;
};

class CraneSupportController final : public Component {
public:
    static void Describe(Fields<CraneSupportController>& fields);

    CraneSupport::SupportData supportData;
    std::vector<Ref<CraneSupport>> supports;
    float openDelay = 0.5f;  // s
    float closeDelay = 0;    // s

    void OpenSupport();
    void CloseSupport();
    /// Lists every outrigger among the children, for designers who build the truck by hand.
    void CollectSupports();

protected:
    void OnCreate() override;

private:
    Subscription _supportDisposable;
};

}  // namespace Game::CraneSystem
