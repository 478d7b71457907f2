// A joint holds two bodies (or a body and the world) at a common anchor. Each of its six axes, taken in the first
// body's anchor frame, is locked, limited or free. Linear limits are in metres, angular ones in degrees. Angles are
// taken about x, then y, then z, so a limit about y stays within -90 to 90 degrees: turn the anchor frame to put a
// wide hinge about x or z.
//
// Mass scales say how much heavier than it is the solver should take each body to be, for this joint alone, so that a
// light link between two heavy bodies is moved by them and does not shake them. The solver has no such weights: it
// stands in for them by working a joint of unequal scales harder (ten passes a step more than the space's ten for each
// tenfold of their ratio, up to sixty) and by correcting most of its error within the step, which holds such a chain
// several times as firmly as plain joints.
#pragma once

#include <array>

#include "engine/content/named_enum.h"
#include "engine/core/math.h"

template <class T>
class Fields;

struct JointAxis {
    NAMED_MEMBER_ENUM(Mode, Locked, Limited, Free);
    Mode mode = Mode::Locked;
    float min = 0;
    float max = 0;

    static JointAxis Locked() { return {}; }
    static JointAxis Free() { return {Mode::Free}; }
    static JointAxis Limited(float min, float max) { return {Mode::Limited, min, max}; }
    static void Describe(Fields<JointAxis>& fields);
    bool operator==(const JointAxis&) const = default;
};

struct JointSettings {
    NAMED_MEMBER_ENUM(Kind,
                      Axes,  // six configurable axes
                      Point  // a ball joint without limits: cheap and firm, for trailers
    );

    Kind kind = Kind::Axes;
    Pose anchor;                        // in the first body's frame
    Pose otherAnchor;                   // in the second body's frame, or in the world without one
    std::array<JointAxis, 3> linear{};  // x, y, z of the anchor frame
    std::array<JointAxis, 3> angular{};
    float breakForce = INFINITY;  // newtons
    bool collideConnected = false;
    float massScale = 1;           // of the first body
    float connectedMassScale = 1;  // of the second

    /// The solver's passes a step for this joint: 0 is the space's own count.
    int SolverPasses() const;
};
