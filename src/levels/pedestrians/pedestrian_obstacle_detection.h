// A pedestrian's look ahead: every `raycastTimerInterval` seconds, a sphere cast from `raycastRoot` along its
// forward axis, as far as a distance drawn for this pedestrian. Something in the way stops the walk; the way clear
// again after a stop walks on, if the pedestrian may still move and has somewhere to go.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/kit/values/min_max.h"

namespace Game::Pedestrians {

class PedestrianMovement;

class PedestrianObstacleDetection final : public Component {
public:
    static void Describe(Fields<PedestrianObstacleDetection>& fields);

    Ref<SceneObject> raycastRoot;
    std::vector<std::string> raycastLayerMask;  // layer names; empty: every layer
    float raycastThickness = 0.2f;              // m, the sphere's radius
    MinMaxFloat raycastDistanceRange{0.4f, 0.5f};
    float raycastTimerInterval = 0.1f;  // s

    /// The component's own switch is its enabled flag; this one holds the look ahead off while it stays enabled.
    bool IsDetectionEnabled = true;

    bool IsStopped() const { return _isStopped; }

protected:
    void OnCreate() override;

private:
    void Look();

    Ref<PedestrianMovement> _pedestrianMovement;
    float _raycastDistance = 0;
    uint32_t _layers = ~0u;
    bool _isStopped = false;
    Subscription _timer;
};

}  // namespace Game::Pedestrians
