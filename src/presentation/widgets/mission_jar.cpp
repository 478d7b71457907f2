/*
 * Divides a mission's reward and money objects into one share per level, then animates the current
 * level's share. `Initialize` has to come before `Fill`, which reads the share and the success
 * flag it stored. `Fill` starts two independent timelines: a routine that grows the objects and a
 * timer for the reward animation.
 */
#include "presentation/widgets/mission_jar.h"

#include <algorithm>
#include <string>

#include "engine/content/fields.h"
#include "engine/reactive/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/kit/veltweens/veltween_animation.h"

namespace ScreenSystem {

void MissionJar::MoneyAnimation::Describe(Fields<MoneyAnimation>& fields) {
    fields.Optional("duration", &MoneyAnimation::duration);
    fields.Optional("curve", &MoneyAnimation::curve);
    fields.Optional("scaleRange", &MoneyAnimation::scaleRange);
}

void MissionJar::Describe(Fields<MissionJar>& fields) {
    fields.Inherit<View>();
    fields.Optional("moneyAnimation", &MissionJar::moneyAnimation);
    fields.Optional("showMoneyStartDelay", &MissionJar::showMoneyStartDelay);
    fields.Optional("showMoneyBetweenDelay", &MissionJar::showMoneyBetweenDelay);
    fields.Optional("moneyObjects", &MissionJar::moneyObjects);
    fields.Optional("showRewardAnimation", &MissionJar::showRewardAnimation);
    fields.Optional("showRewardDelay", &MissionJar::showRewardDelay);
    fields.Optional("rewardLabel", &MissionJar::rewardLabel);
}

void MissionJar::OnCreate() {
    View::OnCreate();
    // Puts the reward animation in its opening pose, as it plays only after `Fill`.
    if (Veltweens::VeltweenAnimation* animation = showRewardAnimation.Get()) animation->SetBeginState();
}

void MissionJar::Initialize(int levelNumber, int levelCount, int missionReward, bool isSuccess) {
    _isSuccess = isSuccess;

    // Empty references are dropped first, so the shares are counted over objects that exist.
    std::vector<SceneObject*> left;
    for (const Ref<SceneObject>& object : moneyObjects) {
        if (SceneObject* money = object.Get()) left.push_back(money);
    }
    _rewardInfos.clear();
    int reward = missionReward;
    // `k` is the number of levels still to be served, so rounding remainders move on to later
    // levels. A reward of 100 and 7 objects over 3 levels give 33, 33 and 34 with 2, 2 and 3
    // objects.
    for (int k = levelCount; k >= 1; --k) {
        RewardInfo info;
        info.moneyCount = reward / k;
        const auto take = static_cast<std::ptrdiff_t>(left.size() / static_cast<size_t>(k));
        info.moneyObjects.assign(left.begin(), left.begin() + take);
        left.erase(left.begin(), left.begin() + take);
        reward -= info.moneyCount;
        _rewardInfos.push_back(std::move(info));
    }

    // A level number outside the mission has no share: every object stays as its place in the order says.
    const int current = levelNumber - 1;
    // Taken only once the vector is complete, since a later `push_back` could move the shares and
    // leave the pointer dangling.
    _currentRewardInfo =
        current >= 0 && current < static_cast<int>(_rewardInfos.size()) ? &_rewardInfos[current] : nullptr;
    for (int index = 0; index < static_cast<int>(_rewardInfos.size()); ++index) {
        // A level number past the last level leaves all objects full, and one below 1 leaves all
        // of them at the small end.
        const float scale = index < current ? moneyAnimation.scaleRange.max : moneyAnimation.scaleRange.min;
        for (SceneObject* money : _rewardInfos[index].moneyObjects) money->SetLocalScale(Vec3(scale));
    }
}

void MissionJar::Fill() {
    // Does nothing after a lost level or when the level number had no share.
    if (!_isSuccess || !_currentRewardInfo) return;
    _showMoney = Start(ShowMoney());
    if (Text* label = rewardLabel.Get()) {
        std::string text = RewardFormat;
        // `RewardFormat` must contain "{0}": without it `find` returns `npos` and `replace`
        // throws.
        text.replace(text.find("{0}"), 3, std::to_string(_currentRewardInfo->moneyCount));
        label->SetText(std::move(text));
    }
    _showReward = After(showRewardDelay, [this] {
        if (Veltweens::VeltweenAnimation* animation = showRewardAnimation.Get()) animation->PlayForwardFromStart();
    });
}

Routine MissionJar::ShowMoney() {
    co_await Wait::Seconds(showMoneyStartDelay);
    for (SceneObject* money : _currentRewardInfo->moneyObjects) {
        Tween(
            this, [money] { return money->LocalScale(); }, [money](const Vec3& scale) { money->SetLocalScale(scale); },
            Vec3(moneyAnimation.scaleRange.max), moneyAnimation.duration)
            .SetEase(moneyAnimation.curve)
            .SetTarget(money);
        // Waits between starts, not for the growth to end: with a pause of 0.1 s and a duration of
        // 0.2 s, neighbouring objects grow at the same time.
        co_await Wait::Seconds(showMoneyBetweenDelay);
    }
}

}  // namespace ScreenSystem
