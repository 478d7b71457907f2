// The field of a harvester step: standing corn over a paint mask that the harvester's cutter marks as it passes.
// At the scene's start the mask is all "no corn", and the field's shape is stamped on it as corn: the `figure`
// polygon over the plane, or else a square of `cornStampSize` at each of the `corns` places. The corn's material then
// learns its height range (the foot at `grassHeightRoot`, the top the stalks' tallest), the way from the world into
// the mask, and that it stands in full. A frame later the field is ready (`OnReady`, raised once; `IsReady` for a
// step that comes later), and from then on its count of cut pixels is sampled once a second.
//
// `AutoComplete` sinks what is left of the corn over `autoCompleteData.duration`, eased by its curve, once the step
// has its share.
#pragma once

#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"

class Collider;
class MaterialAsset;
class MeshRenderer;
class PaintMask;
class StalkField;

namespace Game::Harvester {

class CutCornController final : public Component {
public:
    struct AutoCompleteData {
        static void Describe(Fields<AutoCompleteData>& fields);

        Curve curve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
        float duration = 0.3f;  // s
    };

    static void Describe(Fields<CutCornController>& fields);

    /// s between samples of the cut count once the field is ready.
    static constexpr float CounterInterval = 1;
    static constexpr uint8_t Corn = 0;
    static constexpr uint8_t NoCorn = 255;

    Ref<MaterialAsset> cornMaterial;
    Ref<StalkField> cornMesh;
    Ref<PaintMask> paintTexture;  // the mask and its counter; its object is the painting plane
    Ref<MeshRenderer> plane;      // the ground under the corn; may be empty
    Ref<SceneObject> grassHeightRoot;
    std::vector<Vec2> figure;  // m on the plane; the field's shape when given
    std::vector<Ref<SceneObject>> corns;
    Vec2 cornStampSize{2, 2};  // m of the square stamped at each corn place
    AutoCompleteData autoCompleteData;

    PaintMask* Counter() const { return paintTexture.Get(); }
    bool IsReady() const { return _ready; }
    Event<> OnReady;
    void AutoComplete();

    /// Replaces `corns` with every object below `root`, not `root` itself.
    void CollectCorn(SceneObject& root);

protected:
    void OnStart() override;

private:
    void StampShape(PaintMask& mask);
    void SetUpMaterial(PaintMask& mask);

    bool _ready = false;
    Subscription _maskReady;
};

/// A single plant with a collider of its own, for a field laid out plant by plant: the first collider that enters its
/// trigger switches `cornCollider` off, squashes the plant to a fifth of its height over 0.4 s and calls
/// `OnReplaceMesh`, once.
class CornItem final : public Component, public PhysicsListener {
public:
    static void Describe(Fields<CornItem>& fields);

    static constexpr float CutHeight = 0.2f;
    static constexpr float CutSeconds = 0.4f;

    Ref<Collider> cornCollider;
    Callback OnReplaceMesh;

    void OnTriggerEnter(const TriggerContact& contact) override;
};

}  // namespace Game::Harvester
