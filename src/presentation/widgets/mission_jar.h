// A jar that fills with money objects level by level of a mission. `Initialize` splits the mission's reward and the
// objects over its levels (level 1 first; each level takes the share of what is left, so the last gets the rest);
// the levels already played show their objects full size, the current one and later ones at the small end of the
// range. `Fill`, after a won level, grows the current level's objects one by one and shows its reward.
#pragma once

#include <vector>

#include "engine/tween/curve.h"
#include "foundation/kit/ui_system/view.h"
#include "foundation/kit/values/min_max.h"

class Text;

namespace Veltweens {
class VeltweenAnimation;
}

namespace ScreenSystem {

class MissionJar : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<MissionJar>& fields);

    static constexpr const char* RewardFormat = "+{0}";

    struct MoneyAnimation {
        static void Describe(Fields<MoneyAnimation>& fields);

        float duration = 0.2f;                                                     // s, one object's growth
        Curve curve = Curve(std::vector<Curve::Key>{{0, 0, 0, 0}, {1, 1, 0, 0}});  // ease in and out
        MinMaxFloat scaleRange{0, 1};                                              // uniform scale, empty to full
    };

    struct RewardInfo {
        int moneyCount = 0;
        std::vector<SceneObject*> moneyObjects;
    };

    void Initialize(int levelNumber, int levelCount, int missionReward, bool isSuccess);
    void Fill();
    const std::vector<RewardInfo>& RewardInfos() const { return _rewardInfos; }

    MoneyAnimation moneyAnimation;
    float showMoneyStartDelay = 0;    // s
    float showMoneyBetweenDelay = 0;  // s
    std::vector<Ref<SceneObject>> moneyObjects;
    Ref<Veltweens::VeltweenAnimation> showRewardAnimation;
    float showRewardDelay = 0;  // s
    Ref<Text> rewardLabel;

protected:
    void OnCreate() override;

private:
    Routine ShowMoney();

    std::vector<RewardInfo> _rewardInfos;
    const RewardInfo* _currentRewardInfo = nullptr;
    bool _isSuccess = false;
    Subscription _showMoney;
    Subscription _showReward;
};

}  // namespace ScreenSystem
