/*
 * Advances a state machine for each enabled animator and turns its current state into local poses
 * for the limbs. OnCreate resolves track names to limb indexes, copies parameter values and
 * behaviours, then enters the default state; later steps rely on those tables. Each frame
 * AnimationSystem gathers camera views and calls Advance, which moves the clock, may take one
 * transition, tells behaviours, moves the fade and, if seen, calls WritePose. Setters only change
 * stored values, so transitions react to them at the next step. Behaviours can call back into the
 * animator while being told, so the order inside Enter, Tell and Advance matters.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation_clip.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/render_system.h"

void Animator::Describe(Fields<Animator>& fields) {
    fields.Inherit<Component>();
    fields.Required("controller", &Animator::controller);
    fields.Optional("cullingMode", &Animator::cullingMode);
    fields.Optional("speed", &Animator::speed);
    fields.Optional("cullingCentre", &Animator::cullingCentre);
    fields.Optional("cullingRadius", &Animator::cullingRadius);
    // Data refers to this by the exposed name, so renaming the C++ method leaves wired events
    // working, while changing the string does not.
    fields.Method("SetTrigger", &Animator::SetTriggerByName);
}

Animator::Animator() = default;
Animator::~Animator() = default;

namespace {

// Depth first: a child's whole subtree is searched before its next sibling, so among equal names
// the first in that order wins. The starting object itself is not a candidate.
SceneObject* FindBelow(SceneObject& object, std::string_view name) {
    for (SceneObject* child : object.Children()) {
        if (child->Name() == name) return child;
        if (SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// Returns an index rather than an address because _limbs can still grow while clips are being
// resolved. A limb already known is reused, so tracks of several clips share one record and its
// built pose is captured once, before this animator has written anything to it. -1 means that no
// object below the host has the name.
int Animator::FindLimb(std::string_view name) {
    for (size_t i = 0; i < _limbs.size(); ++i) {
        if (const SceneObject* object = _limbs[i].object.Get(); object && object->Name() == name) {
            return static_cast<int>(i);
        }
    }
    SceneObject* object = FindBelow(Host(), name);
    if (!object) return -1;
    struct Limb& limb = _limbs.emplace_back();
    limb.object = object;
    limb.builtPosition = limb.position = limb.fromPosition = object->LocalPosition();
    limb.builtRotation = limb.rotation = limb.fromRotation = object->LocalRotation();
    // One number stands for the scale, read from x; a limb that gets sized is later written with
    // it on all three axes.
    limb.builtSize = limb.size = limb.fromSize = object->LocalScale().x;
    return static_cast<int>(_limbs.size()) - 1;
}

void Animator::OnCreate() {
    const AnimatorController* played = controller.Get();
    if (!played || played->states.empty()) {
        Log::Error("{}: an animator needs a controller with states", Component::Describe());
        return;
    }
    for (const AnimatorParameter& parameter : played->parameters) {
        // Booleans and triggers are normalised to 0 or 1, so a starting value of 0.5 becomes 1 for
        // a Bool but stays 0.5 for a Float. Values are stored in the controller's parameter order,
        // which is what makes a parameter's index usable here.
        const bool flag =
            parameter.kind == AnimatorParameterKind::Bool || parameter.kind == AnimatorParameterKind::Trigger;
        _values.push_back(flag ? (parameter.value != 0 ? 1.0f : 0.0f) : parameter.value);
    }
    for (size_t s = 0; s < played->states.size(); ++s) {
        const AnimatorState& state = played->states[s];
        // Clip slots are numbered through all states in a row: states with 2, 1 and 3 clips start
        // at slots 0, 2 and 3. An unset clip still takes a slot with an empty track list, or the
        // later slots would shift.
        _firstSlot.push_back(static_cast<int>(_trackLimbs.size()));
        for (int c = 0; c < state.ClipCount(); ++c) {
            std::vector<int>& limbs = _trackLimbs.emplace_back();
            if (const AnimationClip* clip = state.Clip(c)) {
                for (size_t t = 0; t < clip->tracks.size(); ++t) {
                    const int limb = FindLimb(clip->tracks[t].bone);
                    // One clip that sizes the limb marks it for good, in whatever state. Its scale
                    // is then written in the other states too, which brings it back to the built
                    // size there.
                    if (limb >= 0 && clip->Sizes(static_cast<int>(t))) _limbs[limb].sized = true;
                    limbs.push_back(limb);
                }
            }
        }
        for (const auto& behaviour : state.behaviours) {
            Behaviour& copy = _behaviours.emplace_back();
            CopyValue(behaviour, copy.code, CopyContext{});
            copy.state = static_cast<int>(s);
        }
    }
    // Must come last: entering reads a blend parameter from _values and tells the state's
    // behaviours, so both have to be filled. No exit is told, as _state is still -1, and a fade of
    // 0 shows the state at once.
    Enter(played->DefaultState(), 0, 0);
}

void Animator::OnEnable() {
    GetWorld().System<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    GetWorld().System<AnimationSystem>().Remove(*this);
}

// ---- parameters

int Animator::ParameterId(std::string_view name) const {
    const AnimatorController* played = controller.Get();
    return played ? played->ParameterIndex(name) : -1;
}

// Gives an index valid in _values, or -1. Only the first unknown name is logged per animator,
// since _warned is shared by all names. Before OnCreate has filled _values, a known name also
// yields -1, so setters do nothing and getters return 0.
int Animator::Parameter(std::string_view name) const {
    const int id = ParameterId(name);
    if (id < 0 && !_warned) {
        Log::Error("{}: the animator has no parameter \"{}\"", Component::Describe(), name);
        _warned = true;
    }
    return id < static_cast<int>(_values.size()) ? id : -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int id = Parameter(name); id >= 0) _values[id] = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    SetFloat(name, static_cast<float>(value));
}
void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}
void Animator::SetTrigger(std::string_view name) {
    SetFloat(name, 1);
}
void Animator::SetTriggerByName(std::string name) {
    SetTrigger(name);
}
void Animator::ResetTrigger(std::string_view name) {
    SetFloat(name, 0);
}

float Animator::GetFloat(std::string_view name) const {
    const int id = Parameter(name);
    return id >= 0 ? _values[id] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const {
    // Rounds to the nearest whole number, so 2.9999 reads as 3 where a plain cast would give 2.
    return static_cast<int>(std::lround(GetFloat(name)));
}
bool Animator::GetBool(std::string_view name) const {
    return GetFloat(name) != 0;
}

// ---- states

const AnimatorState& Animator::State() const {
    // Nothing is checked here: a caller needs a controller and a _state of 0 or more.
    return controller->states[_state];
}

std::string_view Animator::CurrentStateName() const {
    return _state >= 0 && controller ? std::string_view(State().name) : std::string_view();
}

// The first clip alone sets the state's clock, even when several are blended. Without one the
// length is 0, and normalised time then stays 0.
float Animator::StateLength() const {
    const AnimationClip* clip = State().Clip(0);
    return clip ? clip->Length() : 0.0f;
}

// Not wrapped at 1: with a 2 second clip, a _time of 3 gives 1.5. An exit time that has been
// passed therefore stays passed on later loops.
float Animator::NormalizedTime() const {
    if (_state < 0 || !controller) return 0;
    const float length = StateLength();
    return length > 0 ? _time / length : 0.0f;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = controller ? controller->StateIndex(state) : -1;
    if (index < 0) {
        Log::Error("{}: the animator has no state \"{}\"", Component::Describe(), state);
        return;
    }
    Play(index, normalizedTime);
}

// An index out of range is ignored without a log, unlike an unknown name. Moving within the
// current state tells no behaviour and starts no fade.
void Animator::Play(int state, float normalizedTime) {
    if (!controller || state < 0 || state >= static_cast<int>(controller->states.size())) return;
    if (state == _state) {
        _time = normalizedTime * StateLength();
        return;
    }
    Enter(state, normalizedTime, 0);
}

// Compares addresses with this animator's own copies, so the record held by the controller does
// not match. The entry is only marked, because a behaviour may ask for this while Tell is walking
// the list, and erasing would shift the indexes under it.
void Animator::RemoveBehaviour(const AnimatorStateBehaviour& behaviour) {
    for (Behaviour& entry : _behaviours) {
        if (entry.code.get() == &behaviour) entry.removed = true;
    }
}

void Animator::Tell(int state, void (AnimatorStateBehaviour::*call)(Animator&, const AnimatorStateInfo&)) {
    // Taken once before the loop, so all behaviours told in this call get the same time.
    const AnimatorStateInfo info{state, NormalizedTime()};
    // By index: a behaviour may play another state, which tells others in turn.
    for (size_t i = 0; i < _behaviours.size(); ++i) {
        if (_behaviours[i].state != state || _behaviours[i].removed) continue;
        (_behaviours[i].code.get()->*call)(*this, info);
        // A behaviour has moved the animator to another state, so the remaining ones must not hear
        // about a state that is over.
        if (_state != state) return;
    }
}

// Reads the scene objects themselves, where Enter starts from the pose the animator last computed.
// The current pose is overwritten along with the starting one, so a transition taken before the
// next WritePose also sets out from here. With 0 seconds there is no fade.
void Animator::BlendFromCurrentPose(float seconds) {
    for (struct Limb& limb : _limbs) {
        const SceneObject* object = limb.object.Get();
        if (!object) continue;
        limb.position = limb.fromPosition = object->LocalPosition();
        limb.rotation = limb.fromRotation = object->LocalRotation();
        if (limb.sized) limb.size = limb.fromSize = object->LocalScale().x;
    }
    _fadeSeconds = seconds;
    _fade = seconds > 0 ? 0.0f : 1.0f;
}

// The exit is told while _state still names the old state, and the enter once everything describes
// the new one. The fade starts from the last computed pose, which during an unfinished fade is the
// mixed pose, so interrupting one causes no jump.
void Animator::Enter(int state, float normalizedTime, float fade) {
    if (_state >= 0) Tell(_state, &AnimatorStateBehaviour::OnStateExit);
    for (struct Limb& limb : _limbs) {
        limb.fromPosition = limb.position;
        limb.fromRotation = limb.rotation;
        limb.fromSize = limb.size;
    }
    _state = state;
    // Needs _state set first, since StateLength reads the new state.
    _time = normalizedTime * StateLength();
    _fadeSeconds = fade;
    _fade = fade > 0 ? 0.0f : 1.0f;
    const std::string& blend = State().clipParameter;
    // The blend starts right at the parameter's value; only later changes are followed gradually.
    _clipBlend = blend.empty() ? 0.0f : GetFloat(blend);
    Tell(_state, &AnimatorStateBehaviour::OnStateEnter);
}

// All conditions must hold, and an empty list holds at once. An unknown parameter (-1) makes the
// whole link fail. The exit time counts only for links that name a state to leave; from any state
// it is ignored.
bool Animator::Holds(const AnimatorController::TransitionLink& link) const {
    const std::vector<AnimatorCondition>& conditions = link.transition->conditions;
    for (size_t i = 0; i < conditions.size(); ++i) {
        const int id = link.parameters[i];
        if (id < 0 || id >= static_cast<int>(_values.size())) return false;
        const float value = _values[id];
        const float threshold = conditions[i].threshold;
        bool holds = false;
        switch (conditions[i].mode) {
            case AnimatorConditionMode::If: holds = value != 0; break;
            case AnimatorConditionMode::IfNot: holds = value == 0; break;
            case AnimatorConditionMode::Greater: holds = value > threshold; break;
            case AnimatorConditionMode::Less: holds = value < threshold; break;
            // Numbers within 0.0001 count as equal: 2.00005 equals 2, 2.001 does not.
            case AnimatorConditionMode::Equals: holds = std::abs(value - threshold) < 1e-4f; break;
            case AnimatorConditionMode::NotEqual: holds = std::abs(value - threshold) >= 1e-4f; break;
        }
        if (!holds) return false;
    }
    if (link.from >= 0 && link.transition->exitTime && NormalizedTime() < *link.transition->exitTime) return false;
    return true;
}

// Takes at most one transition a step. Holds has refused links with unknown parameters, so the ids
// of the chosen one can index the parameter list.
bool Animator::TryTransitions() {
    const std::vector<AnimatorController::TransitionLink>& links = controller->Links();
    const AnimatorController::TransitionLink* taken = nullptr;
    for (const auto& link : links) {
        if (link.from == _state && Holds(link)) {
            taken = &link;
            break;
        }
    }
    for (size_t i = 0; !taken && i < links.size(); ++i) {
        const auto& link = links[i];
        if (link.from >= 0 || !Holds(link)) continue;
        // From any state back into the one playing only on a trigger, which the move spends; a lasting condition
        // would restart the state every frame.
        bool trigger = false;
        for (const int id : link.parameters) {
            trigger |= controller->parameters[id].kind == AnimatorParameterKind::Trigger;
        }
        if (link.to != _state || trigger) taken = &link;
    }
    if (!taken) return false;
    for (const int id : taken->parameters) {
        // Spent before Enter, so a trigger that a behaviour sets while being told of the change is
        // kept for the next step.
        if (controller->parameters[id].kind == AnimatorParameterKind::Trigger) _values[id] = 0;
    }
    Enter(taken->to, 0, taken->transition->duration);
    return true;
}

void Animator::Advance(float seconds, bool visible) {
    if (_state < 0 || !controller) return;
    const AnimatorState& state = State();
    // The clock moves before the transitions are tried, so an exit time reached in this step is
    // acted on in this step. Only this clock is scaled by the speeds; the clip blend and the
    // cross-fade below run on unscaled seconds.
    _time += seconds * speed * state.speed;
    TryTransitions();
    // Read again, because a transition may just have changed the state.
    const AnimatorState& now = State();
    if (!now.clipParameter.empty()) {
        const float wanted = GetFloat(now.clipParameter);
        // At a clipBlendSpeed of 3 and a step of 0.1 s the blend moves 0.3, so from 0 to 1 it goes
        // 0.3, 0.6, 0.9 and then lands exactly on 1.
        const float step = now.clipBlendSpeed * seconds;
        _clipBlend =
            std::abs(wanted - _clipBlend) <= step ? wanted : _clipBlend + std::copysign(step, wanted - _clipBlend);
    }
    Tell(_state, &AnimatorStateBehaviour::OnStateUpdate);
    // A fade begun in this step already advances: 0.2 s long with a step of 0.05 s, it stands at
    // 0.25 when the pose is first written.
    if (_fade < 1) _fade = _fadeSeconds > 0 ? std::min(1.0f, _fade + seconds / _fadeSeconds) : 1.0f;
    _visible = visible;
    if (visible) WritePose();
}

// Walks the limb list recorded at creation, whose positions match the clip's tracks. `other` picks
// the second pose of a blend as the target. The shift is added to the built position as it is, not
// turned by the built rotation.
void Animator::SampleClip(int slot, const AnimationClip& clip, float seconds, bool other) {
    const std::vector<int>& limbs = _trackLimbs[slot];
    for (size_t t = 0; t < limbs.size(); ++t) {
        if (limbs[t] < 0) continue;
        struct Limb& limb = _limbs[limbs[t]];
        Quat turn;
        Vec3 shift;
        clip.Sample(static_cast<int>(t), seconds, turn, shift);
        (other ? limb.otherRotation : limb.rotation) = limb.builtRotation * turn;
        (other ? limb.otherPosition : limb.position) = limb.builtPosition + shift;
        if (limb.sized && clip.Sizes(static_cast<int>(t))) {
            (other ? limb.otherSize : limb.size) = clip.SampleSize(static_cast<int>(t), seconds);
        }
    }
}

void Animator::WritePose() {
    const AnimatorState& state = State();
    const int count = state.ClipCount();
    // Both poses start from the built one, since a clip may have no track for a limb. Without this
    // the limb would keep its pose from an earlier state, and a blend with a clip that lacks the
    // track would not lead back to the built pose.
    for (struct Limb& limb : _limbs) {
        limb.position = limb.otherPosition = limb.builtPosition;
        limb.rotation = limb.otherRotation = limb.builtRotation;
        limb.size = limb.otherSize = limb.builtSize;
    }
    float share = 0;
    if (count > 0) {
        // The whole part picks the clip and the rest is the share of the next: with three clips,
        // 1.25 plays clip 1 with a quarter of clip 2, and anything from 2 up plays clip 2 alone.
        const float blend = std::clamp(_clipBlend, 0.0f, static_cast<float>(count - 1));
        const int first = std::min(static_cast<int>(blend), count - 1);
        share = blend - first;
        // Both clips are sampled at the same fraction of their own lengths, which keeps them in
        // phase: for clips of 1 s and 0.6 s, a _time of 0.5 samples them at 0.5 s and 0.3 s.
        const float loops = NormalizedTime();
        if (const AnimationClip* clip = state.Clip(first)) {
            SampleClip(_firstSlot[_state] + first, *clip, loops * clip->Length(), false);
        }
        if (share > 1e-3f && first + 1 < count) {
            if (const AnimationClip* clip = state.Clip(first + 1)) {
                SampleClip(_firstSlot[_state] + first + 1, *clip, loops * clip->Length(), true);
            }
        } else {
            share = 0;
        }
    }
    // Eased, so that a cross-fade leaves and reaches its poses without a jolt.
    const float fade = _fade * _fade * (3 - 2 * _fade);
    for (struct Limb& limb : _limbs) {
        if (share > 0) {
            limb.position = LerpUnclamped(limb.position, limb.otherPosition, share);
            limb.rotation = SlerpUnclamped(limb.rotation, limb.otherRotation, share);
            limb.size += (limb.otherSize - limb.size) * share;
        }
        // The clip blend is settled first, then faded against the starting pose. A _fade of 0.25
        // is eased to about 0.16. The result stays in the limb, where the next Enter picks it up.
        if (fade < 1) {
            limb.position = LerpUnclamped(limb.fromPosition, limb.position, fade);
            limb.rotation = SlerpUnclamped(limb.fromRotation, limb.rotation, fade);
            limb.size = limb.fromSize + (limb.size - limb.fromSize) * fade;
        }
        SceneObject* object = limb.object.Get();
        if (!object) continue;
        if (limb.sized) object->SetLocalScale(Vec3(limb.size));
        object->SetLocalPose(limb.position, limb.rotation);
    }
}

// ---- the system

void AnimationSystem::Add(Animator& animator) {
    // A second entry would advance the animator twice a frame.
    if (std::ranges::find(_animators, &animator) == _animators.end()) _animators.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase(_animators, &animator);
}

// Tests a box around the sphere, so it can report a figure as seen slightly outside the view. The
// radius grows with the largest axis scale, taken without sign for mirrored figures: 1.5 under a
// scale of (1, 2, 1) becomes 3.
bool AnimationSystem::Seen(const Animator& animator) const {
    if (animator.cullingMode == AnimatorCulling::AlwaysAnimate || _views.empty()) return true;
    const SceneObject& host = animator.Host();
    const Vec3 scale = host.LossyScale();
    const float radius = animator.cullingRadius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vec3 centre = host.TransformPoint(animator.cullingCentre);
    const Bounds bounds{centre - Vec3(radius), centre + Vec3(radius)};
    const uint32_t layer = 1u << host.Layer();
    for (const auto& [mask, frustum] : _views) {
        if ((mask & layer) && frustum.Intersects(bounds)) return true;
    }
    return false;
}

void AnimationSystem::OnFrame() {
    // Built once a frame and shared by all animators. Without a render system the list stays
    // empty, and Seen then answers true.
    _views.clear();
    if (const RenderSystem* render = _world.FindSystem<RenderSystem>()) {
        for (const Camera* camera : render->Cameras()) {
            _views.emplace_back(camera->LayerMask(),
                                Frustum::FromMatrix(camera->View().ViewProjectionMatrix(camera->TargetSize())));
        }
    }
    const float seconds = _world.Time().deltaTime;
    // By index: an animator's behaviours may enable or disable others.
    for (size_t i = 0; i < _animators.size(); ++i) {
        Animator& animator = *_animators[i];
        animator.Advance(seconds, Seen(animator));
    }
}
