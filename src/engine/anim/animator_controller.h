// A controller: the states a figure can be in, the clips each plays, and the transitions between them on the
// animator's parameters. Designer data; every animator that uses it keeps its own parameter values, time and
// behaviour copies.
//
// A state plays one clip, or picks among `clips` by the float parameter named `clipParameter` (0 the first, 1 the
// second, fractions blending the two), following a change of it at `clipBlendSpeed` a second. A transition leaves
// `from` (any state when empty) for `to` once all its conditions hold and, when it has an exit time, once the
// state's normalised time has reached it; it cross-fades over `duration` seconds. Triggers that a transition used are
// spent. Transitions are tried in list order, those of the state itself before those from any state.
//
// Behaviours are records on a state that hear its enter, each frame it plays, and its exit.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/content/polymorphic_record.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"

class AnimationClip;
class Animator;

NAMED_ENUM(AnimatorParameterKind, Float, Int, Bool, Trigger);
NAMED_ENUM(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual);

struct AnimatorParameter {
    static void Describe(Fields<AnimatorParameter>& fields);

    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    /// The starting value; booleans and triggers are set when it is not 0.
    float value = 0;
};

struct AnimatorCondition {
    static void Describe(Fields<AnimatorCondition>& fields);

    std::string parameter;
    /// `If` and `IfNot` read booleans and triggers; the others compare numbers with `threshold`.
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    static void Describe(Fields<AnimatorTransition>& fields);

    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float duration = 0.2f;  // s
    /// The normalised time of `from` at which it may leave; none leaves as soon as the conditions hold.
    std::optional<float> exitTime;
};

/// What a behaviour is told about the state it belongs to.
struct AnimatorStateInfo {
    int state = -1;
    /// Loops played: 1.5 is halfway through the second loop.
    float normalizedTime = 0;
};

/// Code attached to a state. Each animator plays its own copy, so a behaviour may keep what it learns.
class AnimatorStateBehaviour : public PolymorphicRecord {
public:
    static void Describe(Fields<AnimatorStateBehaviour>& fields);

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

struct AnimatorState {
    static void Describe(Fields<AnimatorState>& fields);

    std::string name;
    Ref<AnimationClip> clip;
    std::vector<Ref<AnimationClip>> clips;
    std::string clipParameter;
    float clipBlendSpeed = 3;  // clip steps a second
    float speed = 1;
    std::vector<std::unique_ptr<AnimatorStateBehaviour>> behaviours;

    /// The clips it may play: `clip`, else `clips`.
    int ClipCount() const { return clip ? 1 : static_cast<int>(clips.size()); }
    const AnimationClip* Clip(int index) const;
};

class AnimatorController final : public Asset {
public:
    static void Describe(Fields<AnimatorController>& fields);

    AnimatorController();
    ~AnimatorController() override;

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    /// The first state when empty.
    std::string defaultState;

    void OnLoad() override;

    int StateIndex(std::string_view name) const;
    int ParameterIndex(std::string_view name) const;
    int DefaultState() const { return _defaultState; }

    /// Transitions with their names looked up; built when the controller loads.
    struct TransitionLink {
        int from = -1;  // -1: any state
        int to = -1;
        const AnimatorTransition* transition = nullptr;
        std::vector<int> parameters;  // one a condition; -1 when the name is unknown
    };
    const std::vector<TransitionLink>& Links() const { return _links; }
    /// Looks the names up again, after a change in code.
    void LinkTransitions();

private:
    std::vector<TransitionLink> _links;
    int _defaultState = 0;
};
