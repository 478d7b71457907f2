/*
 * Gives callers the means to set up and control a tween whose state is a shared TweenState. The
 * builder registers the tween with the current world's TweenSystem first, so its setters change a
 * tween that is already added. A handle keeps only a weak pointer, and its calls do nothing once
 * the state is gone.
 */
#include "engine/tween/tween.h"

#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/tween_system.h"

void TweenHandle::Kill(bool complete) const {
    // The locked pointer keeps the state alive while Finish runs callbacks, even if one drops the
    // other references.
    if (const auto tween = _tween.lock()) tween->Finish(complete);
}

bool TweenHandle::IsPlaying() const {
    const auto tween = _tween.lock();
    return tween && !tween->IsOver() && !tween->paused;
}

void TweenHandle::Pause() const {
    if (const auto tween = _tween.lock()) tween->paused = true;
}

void TweenHandle::Resume() const {
    if (const auto tween = _tween.lock()) tween->paused = false;
}

TweenBuilder::TweenBuilder(const Object* owner, float seconds, std::unique_ptr<TweenTrack> track)
    : _tween(World::Current().System<TweenSystem>().Add(owner, seconds, std::move(track))) {}

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
    _tween->delay = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
    _tween->ease = ease;
    // A curve takes precedence over the named ease, so one set earlier has to go.
    _tween->curve.reset();
    return *this;
}

TweenBuilder& TweenBuilder::SetEase(Curve curve) {
    _tween->curve = std::move(curve);
    return *this;
}

TweenBuilder& TweenBuilder::SetLoops(int count, LoopMode mode) {
    _tween->loops = count;
    _tween->loopMode = mode;
    return *this;
}

TweenBuilder& TweenBuilder::SetIgnoreTimeScale(bool ignore) {
    // Goes through a method because changing clocks must also restart the time the next step is
    // measured from.
    _tween->SetIgnoreTimeScale(ignore);
    return *this;
}

TweenBuilder& TweenBuilder::SetId(TweenId id) {
    _tween->id = std::move(id);
    return *this;
}

TweenBuilder& TweenBuilder::SetTarget(const Object* target) {
    _tween->target = target ? target->GetHandle() : Identities::Handle{};
    return *this;
}

TweenBuilder& TweenBuilder::OnUpdate(std::function<void()> code) {
    _tween->onUpdate = std::move(code);
    return *this;
}

TweenBuilder& TweenBuilder::OnComplete(std::function<void()> code) {
    _tween->onComplete = std::move(code);
    return *this;
}

TweenBuilder& TweenBuilder::OnKill(std::function<void()> code) {
    _tween->onKill = std::move(code);
    return *this;
}
