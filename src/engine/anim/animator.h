// An animator plays a controller's states on a rigid-limb figure: the scene objects below its own, found by the
// names the clips' tracks give. It keeps the figure's built pose and writes each limb's local pose every frame as
// that pose turned and shifted by the playing clip, cross-fading from the pose it showed when a transition began.
//
// Parameters are floats, integers, booleans and triggers, set by name; a trigger stays set until a transition uses
// it or it is reset. `speed` scales the state's clock (0 holds the pose). A disabled animator does nothing; with
// `CullUpdateTransforms` its clock and transitions run but its limbs stay put while no camera that draws its layer
// sees the sphere of `cullingRadius` round its centre (nothing is culled in a world without cameras).
//
// Everything it needs is sized when it is created: a frame allocates nothing. The `AnimationSystem` steps every
// enabled animator once a frame, after the tweens have moved the figures.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/content/named_enum.h"
#include "engine/render/frustum.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

class AnimationSystem;

NAMED_ENUM(AnimatorCulling, AlwaysAnimate, CullUpdateTransforms);

class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    Animator();
    ~Animator() override;

    Ref<AnimatorController> controller;
    AnimatorCulling cullingMode = AnimatorCulling::AlwaysAnimate;
    float speed = 1;
    /// The sphere that must be seen for the limbs to move while culled: its centre above the object, in metres.
    Vec3 cullingCentre{0, 1, 0};
    float cullingRadius = 1.5f;

    // ---- parameters; an unknown name is logged once and ignored
    int ParameterId(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    /// For events wired in data.
    void SetTriggerByName(std::string name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // ---- states
    /// Jumps to the state at once, at a normalised time; the state already playing only changes its time.
    void Play(std::string_view state, float normalizedTime = 0);
    void Play(int state, float normalizedTime = 0);
    int CurrentState() const { return _state; }
    std::string_view CurrentStateName() const;
    /// Loops played of the current state: 1.5 is halfway through its second loop.
    float NormalizedTime() const;
    bool IsInTransition() const { return _fade < 1; }
    /// Cross-fades from the pose its limbs stand in now, wherever something else left them, to the state playing.
    void BlendFromCurrentPose(float seconds);
    /// Stops telling this behaviour of its state from now on.
    void RemoveBehaviour(const AnimatorStateBehaviour& behaviour);

    /// Whether its limbs moved in the last step.
    bool WasVisible() const { return _visible; }
    /// Advances the clock and writes the pose: what the system does each frame.
    void Advance(float seconds, bool visible);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Limb {
        Ref<SceneObject> object;
        Vec3 builtPosition{0};
        Quat builtRotation = NoRotation;
        Vec3 position{0};  // the pose written last
        Quat rotation = NoRotation;
        Vec3 fromPosition{0};  // the pose a cross-fade starts from
        Quat fromRotation = NoRotation;
        Vec3 otherPosition{0};  // the second clip's, while a state blends two
        Quat otherRotation = NoRotation;
        // Only limbs that some clip sizes have their scale written.
        bool sized = false;
        float builtSize = 1, size = 1, fromSize = 1, otherSize = 1;
    };
    struct Behaviour {
        std::unique_ptr<AnimatorStateBehaviour> code;
        int state = 0;
        bool removed = false;
    };

    int FindLimb(std::string_view name);
    void SampleClip(int slot, const AnimationClip& clip, float seconds, bool other);
    int Parameter(std::string_view name) const;
    void Enter(int state, float normalizedTime, float fade);
    void Tell(int state, void (AnimatorStateBehaviour::*call)(Animator&, const AnimatorStateInfo&));
    bool TryTransitions();
    bool Holds(const AnimatorController::TransitionLink& link) const;
    void WritePose();
    float StateLength() const;
    const AnimatorState& State() const;

    std::vector<struct Limb> _limbs;
    std::vector<std::vector<int>> _trackLimbs;  // per clip slot, each track's limb or -1
    std::vector<int> _firstSlot;                // per state, its first clip slot
    std::vector<float> _values;
    std::vector<Behaviour> _behaviours;
    int _state = -1;
    float _time = 0;  // seconds of the state's clips
    float _fade = 1;
    float _fadeSeconds = 0;
    float _clipBlend = 0;
    bool _visible = true;
    mutable bool _warned = false;  // an unknown parameter was logged
};

/// Steps the world's enabled animators once a frame.
class AnimationSystem final : public WorldSystem {
public:
    explicit AnimationSystem(World& world) : _world(world) {}

    void Add(Animator& animator);
    void Remove(Animator& animator);
    int Count() const { return static_cast<int>(_animators.size()); }

    void OnFrame() override;

private:
    bool Seen(const Animator& animator) const;

    World& _world;
    std::vector<Animator*> _animators;
    std::vector<std::pair<uint32_t, Frustum>> _views;  // each enabled camera's layers and view
};
