/*
 * Runs one announcement as a chain: Initialize starts it, Shown begins the hold, and Hidden gives
 * the object back. A step without an animation calls the next one directly, so the chain still
 * reaches its end. Pending timers and the current animation listener are kept in members, which
 * lets Dispose cut the chain at any point.
 */
#include "presentation/announcer/announcer.h"

#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "foundation/kit/pool/pool_object.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "presentation/announcer/letter_pop_player.h"

namespace ScreenSystem {

void Announcer::Describe(Fields<Announcer>& fields) {
    fields.Inherit<Component>();
    fields.Optional("players", &Announcer::players);
    fields.Optional("showTextDelay", &Announcer::showTextDelay);
    fields.Optional("showDuration", &Announcer::showDuration);
    fields.Optional("showAnimation", &Announcer::showAnimation);
    fields.Optional("hideAnimation", &Announcer::hideAnimation);
    fields.Optional("showFX", &Announcer::showFX);
    fields.Optional("hideFX", &Announcer::hideFX);
}

void Announcer::ShowText(const std::string& text) {
    for (const Ref<LetterPopPlayer>& player : players) {
        if (LetterPopPlayer* live = player.Get()) live->ShowText(text);
    }
}

void Announcer::Initialize(const std::string& text) {
    // Cancels what an earlier announcement on this object may have left pending, so that it cannot
    // act on the new one.
    Dispose();
    // Blanks the letters of the previous use, which would otherwise show until the delay has
    // passed.
    ShowText("");
    _disposable.push_back(After(showTextDelay, [this, text] { ShowText(text); }));
    if (Veltweens::VeltweenAnimation* show = showAnimation.Get()) {
        // Listening starts before playing, so an animation that ends at once is still noticed.
        _animationEnd = Listen(show->OnSetEndState().listeners, [this] { Shown(); });
        show->PlayForwardFromStart();
    } else {
        // The hold then starts immediately. With the defaults the text appears at 0.2 s and hiding
        // begins at 0.5 s, leaving it up for 0.3 s.
        Shown();
    }
    if (ParticleSystem* effect = showFX.Get()) effect->Play();
}

void Announcer::Shown() {
    // The end of the show animation counts once; a later end state must not start a second hold
    // timer.
    _animationEnd.Cancel();
    _disposable.push_back(After(showDuration, [this] {
        if (Veltweens::VeltweenAnimation* hide = hideAnimation.Get()) {
            _animationEnd = Listen(hide->OnSetEndState().listeners, [this] { Hidden(); });
            hide->PlayForwardFromStart();
        } else {
            Hidden();
        }
        if (ParticleSystem* effect = hideFX.Get()) effect->Play();
    }));
}

void Announcer::Hidden() {
    // Timers and listener are dropped before the object leaves, so none fires while it is pooled.
    // The return comes last because it may destroy this object.
    Dispose();
    ZunkPoolManager::PoolExtensions::ReturnToPoolOrDestroy(Host());
}

void Announcer::Dispose() {
    for (Subscription& pending : _disposable) pending.Cancel();
    _disposable.clear();
    _animationEnd.Cancel();
}

}  // namespace ScreenSystem
