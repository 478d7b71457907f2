// The world's tweens. It advances every tween once a frame, in the frame phase after the timers, in the order they
// were made, and drops those that have ended. Callbacks may make and kill tweens meanwhile: one killed before its
// turn does not move again, and one made during the phase waits for the next frame.
//
//     world.System<TweenSystem>().Kill(*door, true);   // every tween of the door jumps to its end
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/tween.h"

class TweenSystem : public WorldSystem {
public:
    explicit TweenSystem(World& world) : _world(world) {}
    ~TweenSystem() override;

    /// A builder's new tween.
    std::shared_ptr<TweenState> Add(const Object* owner, float seconds, std::unique_ptr<TweenTrack> track);

    /// Ends every tween that has this target, or this id, completing them first if asked; how many ended.
    int Kill(const Object& target, bool complete = false);
    int Kill(const TweenId& id, bool complete = false);

    /// Tweens that have not ended.
    int Count() const;

    void OnFrame() override;

private:
    template <class Match>
    int KillWhere(Match match, bool complete);

    World& _world;
    std::vector<std::shared_ptr<TweenState>> _tweens;
};
