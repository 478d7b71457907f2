// The reference that our vehicle physics is measured against: Bullet's own ray-cast vehicle in a bare world of
// static boxes, tuned to the car of the physics notes.
#pragma once

#include <memory>

class BulletReference {
public:
    /// `staticBoxes` boxes of scenery, one car that drives, and `parkedCars` cars that stand still.
    BulletReference(int staticBoxes, int parkedCars);
    ~BulletReference();

    /// One fixed step of 0.02 s, the driving car at full throttle on a gentle curve.
    void Step();

private:
    struct State;
    std::unique_ptr<State> _state;
};
