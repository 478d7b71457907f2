// A log yard's conveyor: a ring of pusher spikes driven round a closed path, so that logs lying on them are carried
// along. The spikes are the bodies below `spikesRoot`, spread evenly along the path and moved kinematically every
// physics step.
#pragma once

#include <vector>

#include "engine/path/bezier_path.h"
#include "engine/scene/component.h"

class Body;

namespace Game::CargoSystem {

class LogConveyor final : public Component {
public:
    static void Describe(Fields<LogConveyor>& fields);

    /// The track, closed (its last point is its first), in the conveyor's space: 3n + 1 points, a start and then two
    /// handles and an end for each segment.
    std::vector<Vec3> path;
    Ref<SceneObject> spikesRoot;
    float speed = 1;        // m/s
    float startOffset = 0;  // m along the path of the first spike

    const BezierPath& Path() const { return _path; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void StartMotion();
    void MoveSpikes(float distance);

    BezierPath _path;
    std::vector<Ref<Body>> _spikes;
    float _distance = 0;
    float _spacing = 0;
    Subscription _updateSpikes;
};

}  // namespace Game::CargoSystem
