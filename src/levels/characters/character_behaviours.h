// Two behaviours on the characters' animator states that keep a crowd from moving in step.
//
// `RandomChangedAnim` redraws the state's variant once a loop, in the loop's second half: with a chance of
// `changeAnimChance` it sets the float parameter `controllingParameter` to a random variant from 0 to `animCount` - 1
// (maybe the same one). The first loop keeps its variant.
//
// `StartOnRandomTime` plays its state from a random point the first time it is entered, then leaves it alone.
#pragma once

#include <string>

#include "engine/anim/animator_controller.h"

namespace CharacterSystem {

class RandomChangedAnim final : public AnimatorStateBehaviour {
public:
    static void Describe(Fields<RandomChangedAnim>& fields);

    int animCount = 1;
    float changeAnimChance = 0.5f;  // 0 to 1
    std::string controllingParameter;

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;

private:
    bool _availableChange = false;
    int _currentIdleAnim = 0;
};

class StartOnRandomTime final : public AnimatorStateBehaviour {
public:
    static void Describe(Fields<StartOnRandomTime>& fields);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

private:
    bool _firstStart = true;
};

}  // namespace CharacterSystem
