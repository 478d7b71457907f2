// A vehicle that keeps pace beside another, as the grain tractor drives beside the harvester it is loaded from: each
// frame its object eases towards `offset` in the leader's space (on the leader's ground, turned as it is), by
// `smoothSpeed` of the way a second, and turns its `wheels` about their axles as far as it went. It has no physics:
// it never pushes or is pushed, and the harvester drives through nothing of it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Game::Harvester {

class AlongsideFollower final : public Component {
public:
    static void Describe(Fields<AlongsideFollower>& fields);

    Ref<SceneObject> leader;
    Vec3 offset{-6, 0, 0};  // m in the leader's space
    float smoothSpeed = 2;  // share of the way a second
    std::vector<Ref<SceneObject>> wheels;
    float wheelRadius = 0.55f;  // m

    /// Where the follower is heading now, in the world.
    Pose Target() const;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float _wheelTurn = 0;  // degrees
};

}  // namespace Game::Harvester
