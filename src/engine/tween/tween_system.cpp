/*
 * Keeps the tweens in one list, in the order they were added, and walks it by index because
 * callbacks can append to it in mid-walk. Killing a tween ends it but leaves it in the list;
 * entries are removed only at the end of the frame pass, so indexes hold while callbacks run.
 */
#include "engine/tween/tween_system.h"

#include <stdexcept>

#include "engine/tween/tween_state.h"

TweenSystem::~TweenSystem() = default;

std::shared_ptr<TweenState> TweenSystem::Add(const Object* owner, float seconds, std::unique_ptr<TweenTrack> track) {
    if (!owner) throw std::invalid_argument("a tween needs an owner");
    _tweens.push_back(std::make_shared<TweenState>(owner->GetHandle(), _world.Time(), seconds, std::move(track)));
    return _tweens.back();
}

template <class Match>
int TweenSystem::KillWhere(Match match, bool complete) {
    int killed = 0;
    // By index, and each held while it finishes: callbacks may add tweens.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        const std::shared_ptr<TweenState> tween = _tweens[i];
        // Ended tweens stay listed until the frame pass, so they are skipped here and not counted
        // twice.
        if (tween->IsOver() || !match(*tween)) continue;
        tween->Finish(complete);
        ++killed;
    }
    return killed;
}

int TweenSystem::Kill(const Object& target, bool complete) {
    const Identities::Handle handle = target.GetHandle();
    return KillWhere([&](const TweenState& tween) { return tween.target == handle; }, complete);
}

int TweenSystem::Kill(const TweenId& id, bool complete) {
    // Two empty ids compare equal, so without this an empty id would end the tweens that were
    // never given one.
    if (std::holds_alternative<std::monostate>(id)) return 0;
    return KillWhere([&](const TweenState& tween) { return tween.id == id; }, complete);
}

int TweenSystem::Count() const {
    return static_cast<int>(
        std::count_if(_tweens.begin(), _tweens.end(), [](const auto& tween) { return !tween->IsOver(); }));
}

void TweenSystem::OnFrame() {
    // Taken before callbacks run: with 3 tweens at the start and one added on the way, indexes 0
    // to 2 advance.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenState> tween = _tweens[i];
        tween->Advance();
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsOver(); });
}
