/*
 * Describes the controller's records to the data loader and turns the names in its transitions
 * into indexes. Loading calls LinkTransitions, which resolves states and parameters into links, so
 * animators compare integers each frame instead of strings. The links point into the transition
 * list and the indexes depend on list order, so a change to states, parameters or transitions
 * calls for linking again.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/animation_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"

void AnimatorParameter::Describe(Fields<AnimatorParameter>& fields) {
    fields.Required("name", &AnimatorParameter::name);
    fields.Optional("kind", &AnimatorParameter::kind);
    fields.Optional("value", &AnimatorParameter::value);
}

void AnimatorCondition::Describe(Fields<AnimatorCondition>& fields) {
    fields.Required("parameter", &AnimatorCondition::parameter);
    fields.Optional("mode", &AnimatorCondition::mode);
    fields.Optional("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    fields.Optional("from", &AnimatorTransition::from);
    fields.Required("to", &AnimatorTransition::to);
    fields.Optional("conditions", &AnimatorTransition::conditions);
    fields.Optional("duration", &AnimatorTransition::duration);
    fields.Optional("exitTime", &AnimatorTransition::exitTime);
}

void AnimatorStateBehaviour::Describe(Fields<AnimatorStateBehaviour>&) {}

// A state may have neither `clip` nor `clips`; its clip count is then 0 and the figure stands in
// its built pose.
void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Required("name", &AnimatorState::name);
    fields.Optional("clip", &AnimatorState::clip);
    fields.Optional("clips", &AnimatorState::clips);
    fields.Optional("clipParameter", &AnimatorState::clipParameter);
    fields.Optional("clipBlendSpeed", &AnimatorState::clipBlendSpeed);
    fields.Optional("speed", &AnimatorState::speed);
    fields.Optional("behaviours", &AnimatorState::behaviours);
}

// A set `clip` is returned for any index and hides `clips`, matching a ClipCount of 1. Otherwise
// an index out of range gives null.
const AnimationClip* AnimatorState::Clip(int index) const {
    if (clip) return clip.Get();
    return index >= 0 && index < static_cast<int>(clips.size()) ? clips[index].Get() : nullptr;
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("parameters", &AnimatorController::parameters);
    fields.Required("states", &AnimatorController::states);
    fields.Optional("transitions", &AnimatorController::transitions);
    fields.Optional("defaultState", &AnimatorController::defaultState);
}

// The header only forward-declares AnimationClip, which the states refer to; here its full type is
// known.
AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

void AnimatorController::OnLoad() {
    LinkTransitions();
}

// Of states with the same name, the first is found.
int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The position found is also the index into each animator's values, which are laid out in this
// order when the animator is created.
int AnimatorController::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

void AnimatorController::LinkTransitions() {
    // An unknown name falls back to the first state after the error, so the index is not negative.
    _defaultState = defaultState.empty() ? 0 : StateIndex(defaultState);
    if (_defaultState < 0) {
        Log::Error("{}: no state \"{}\" to start in", Asset::Describe(), defaultState);
        _defaultState = 0;
    }
    _links.clear();
    for (const AnimatorTransition& transition : transitions) {
        TransitionLink link;
        // -1 here can mean either any state or a name that was not found, so the check below looks
        // at the text again. A broken link let through would count as one from any state.
        link.from = transition.from.empty() ? -1 : StateIndex(transition.from);
        link.to = StateIndex(transition.to);
        link.transition = &transition;
        if (link.to < 0 || (!transition.from.empty() && link.from < 0)) {
            Log::Error("{}: a transition names a state it does not have (\"{}\" to \"{}\")", Asset::Describe(),
                       transition.from, transition.to);
            continue;
        }
        for (const AnimatorCondition& condition : transition.conditions) {
            const int parameter = ParameterIndex(condition.parameter);
            if (parameter < 0) Log::Error("{}: no parameter \"{}\"", Asset::Describe(), condition.parameter);
            // Kept even when -1, so that parameters[i] still belongs to conditions[i]. The
            // animator refuses such a link, whereas leaving the condition out would let the
            // transition happen on the others alone.
            link.parameters.push_back(parameter);
        }
        // Added in list order, which decides between transitions that hold at the same time.
        _links.push_back(std::move(link));
    }
}
