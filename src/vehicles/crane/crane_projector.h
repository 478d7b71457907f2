// The footprint under a crane's hook: an engine projector looking straight down from the hook that paints the
// current footprint picture (`ProjectorInfo`) on whatever lies below, coloured by whether the action button would
// act now (Neutral, Correct, Incorrect). The crane owns it: it initialises it with the transform whose forward axis
// the picture follows (the jaw rotator), starts it when the job starts, sets its state every frame, grows and
// shrinks it around takes and drops, and finishes it at the end, which returns the state to None without touching
// the colour, so that the next state set colours it again.
//
// The projector draws with a copy of `projectorMaterial` of its own, which goes with this component. A size change
// belongs to this component: when it goes, a running one stops without calling back.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "vehicles/crane/crane_state.h"

class Material;
class MaterialAsset;
class Projector;

namespace Game::CraneSystem {

class ProjectorInfo;

class CraneProjector : public Component {
public:
    static void Describe(Fields<CraneProjector>& fields);

    Ref<::Projector> projector;
    /// Copied for the projector's own use.
    Ref<MaterialAsset> projectorMaterial;
    Color correctColor = Color::FromHex(0x3BD16F);
    Color incorrectColor = Color::FromHex(0xF2473F);
    Color neutralColor = Color::FromHex(0xF4F4F0);

    /// Gives the projector its own material, follows `target`'s forward axis and turns Neutral.
    void Initialize(SceneObject* target);
    /// From now on, every frame, looks straight down with its up along the target's forward axis.
    void Started();
    /// Stops following and forgets the state, leaving the colour as it is.
    void Finished();
    /// Colours the picture for a new state; the same state again changes nothing, and None only stores.
    void ChangeProjectorState(ProjectorState state);
    /// Shows this footprint's picture; the size stays as it is.
    void ChangeProjectorInfo(ProjectorInfo* info);
    /// Scales the current footprint's size and aspect ratio from `start` to `end` times over `time` seconds, then
    /// calls back. A change made while another runs overlaps it.
    void ChaneProjectorSize(float start, float end, std::function<void()> callback, float time);
    void SwitchProjector(bool value);
    /// Moves the projector across, keeping its height.
    void ChangeProjectorPosition(const Vec3& offset);
    void ChangeProjectorTarget(SceneObject* target);

    ProjectorState CurrentState() const { return _currentState; }
    ProjectorInfo* CurrentInfo() const { return _currentProjectorInfo.Get(); }
    /// Where the footprint is cast from, looking along its forward axis; null without a projector.
    SceneObject* Projector() const;

protected:
    void OnDestroy() override;

private:
    void FaceDown();

    Ref<SceneObject> _projectorTarget;
    Ref<ProjectorInfo> _currentProjectorInfo;
    ProjectorState _currentState = ProjectorState::None;
    std::shared_ptr<Material> _material;
    Subscription _updateRotationDisposable;
};

}  // namespace Game::CraneSystem
