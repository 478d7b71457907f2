// The Summary variant's panel on the win screen: up to three reward rows (level complete, vehicle health, level
// time), each with its money amount and whether its star was earned. As the panel shows, the rows count their
// amounts up one after another, `showInfoDelay` and then `delayBetweenPlayAnimation` seconds apart.
#pragma once

#include <string>
#include <vector>

#include "engine/content/named_enum.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "foundation/kit/ui_system/view.h"

class Template;
class Text;
class Graphic;

namespace Veltweens {
class VeltweenAnimation;
}

namespace UnlockVehicleSystem {

/// One reward row.
class SummaryPanelInfo final : public Component {
public:
    static void Describe(Fields<SummaryPanelInfo>& fields);

    Ref<Graphic> filledStarImage;  // the earned star
    Ref<Text> rewardNameLabel;
    Ref<Text> rewardLabel;
    Ref<Text> moneyText;
    Ref<Veltweens::VeltweenAnimation> additionalAnimation;
    float rewardAnimationDuration = 0.5f;  // s
    Curve rewardAnimationCurve = Curve::Linear();

    bool IsGetStart() const { return _isGetStar; }
    int Reward() const { return _reward; }
    /// `rewardName` is a text key.
    void Initialize(bool isGetStar, const std::string& rewardName, int reward);
    /// The count-up; an earned star plays its feedback as star number `starNumber`.
    void TryStartAdditionalAnimation(int starNumber);
    /// The star picture's object, and whether it is earned.
    bool TryGetStar(SceneObject*& star) const;

private:
    int _reward = 0;
    bool _isGetStar = false;
    TweenHandle _count;
};

class SummaryPanel final : public Bralkit::UiSystem::View {
public:
    NAMED_MEMBER_ENUM(RewardType, CompleteLevel = 1, VehicleHeath = 2, LevelTime = 3);
    struct RewardInfo {
        static void Describe(Fields<RewardInfo>& fields);
        RewardType rewardType = RewardType::CompleteLevel;
        std::string text;  // the row's name, a text key
    };

    static void Describe(Fields<SummaryPanel>& fields);

    Ref<Template> panelInfoTemplate;
    Ref<SceneObject> panelInfoRoot;
    Ref<SceneObject> totalInfoRoot;
    std::vector<RewardInfo> rewardInfos;
    float showInfoDelay = 0.3f;              // s
    float delayBetweenPlayAnimation = 0.4f;  // s

    /// The rows made: the stars the panel can show.
    int MaxStarsCount() const { return static_cast<int>(_panelInfos.size()); }
    /// Makes the rows for the level just completed, in the fixed order, each type once and only when listed.
    void Initialize();
    /// The star objects of the rows whose star was earned, in row order.
    std::vector<SceneObject*> GetCollectedStars() const;
    const std::vector<Ref<SummaryPanelInfo>>& PanelInfos() const { return _panelInfos; }

protected:
    void OnShowStart(bool immediately, Callback continuation) override;

private:
    std::vector<Ref<SummaryPanelInfo>> _panelInfos;
};

}  // namespace UnlockVehicleSystem
