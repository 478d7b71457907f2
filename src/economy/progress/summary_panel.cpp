/*
 * Builds the reward rows from the listed infos and the level that was played, then starts their
 * count-ups one by one. Initialize has to fill the row list before the show delay runs out,
 * because the animation, the star count and the collected stars all read that list. The amounts
 * are asked from the reward controller per row; LevelResultData supplies just the mission index.
 */
#include "economy/progress/summary_panel.h"

#include <algorithm>
#include <cmath>

#include "economy/progress/level_result_data.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "foundation/kit/extensions/string_extensions.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/services/playing_level.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/audio/game_feedbacks.h"

namespace UnlockVehicleSystem {
namespace {

using Bralkit::Extensions::IntExtensions::ToKFormat;

// Does nothing for a null node or when no layout group is found above it.
void RebuildLayoutAbove(SceneObject* node) {
    if (!node) return;
    if (auto* layout = node->FindInParents<LayoutGroup>(true)) layout->Rebuild();
}

}  // namespace

void SummaryPanelInfo::Describe(Fields<SummaryPanelInfo>& fields) {
    fields.Inherit<Component>();
    fields.Optional("filledStarImage", &SummaryPanelInfo::filledStarImage);
    fields.Optional("rewardNameLabel", &SummaryPanelInfo::rewardNameLabel);
    fields.Optional("rewardLabel", &SummaryPanelInfo::rewardLabel);
    fields.Optional("moneyText", &SummaryPanelInfo::moneyText);
    fields.Optional("additionalAnimation", &SummaryPanelInfo::additionalAnimation);
    fields.Optional("rewardAnimationDuration", &SummaryPanelInfo::rewardAnimationDuration);
    fields.Optional("rewardAnimationCurve", &SummaryPanelInfo::rewardAnimationCurve);
}

// Puts the row in its state before the count-up: the full amount is already in `rewardLabel`,
// while `moneyText` starts at 0 and is counted up later. Without the kit manager the text key
// itself is shown as the name.
void SummaryPanelInfo::Initialize(bool isGetStar, const std::string& rewardName, int reward) {
    _reward = reward;
    _isGetStar = isGetStar;
    if (Graphic* star = filledStarImage.Get()) star->SetEnabled(isGetStar);
    if (Text* name = rewardNameLabel.Get()) {
        auto* sdk = Managers::OvraKitManager::Instance();
        name->SetText(sdk ? sdk->GetLocalization(rewardName) : rewardName);
    }
    if (Text* amount = rewardLabel.Get()) amount->SetText(ToKFormat(reward));
    if (auto* animation = additionalAnimation.Get()) animation->SetBeginState();
    if (Text* money = moneyText.Get()) money->SetText("0");
}

void SummaryPanelInfo::TryStartAdditionalAnimation(int starNumber) {
    if (auto* animation = additionalAnimation.Get()) animation->PlayForwardFromStart();
    // An earlier count-up is stopped first, so two tweens never write the same label.
    _count.Kill();
    _count = Tween(this, 0.0f, 1.0f, rewardAnimationDuration, [this](float share) {
                 // The fraction is cut off: a reward of 250 at a share of 0.75 is 187.5 and shows
                 // as 187, and a share of 1 gives the full reward. Multiplying as double keeps
                 // large rewards exact, which a float cannot do for every whole number above
                 // 16777216.
                 const int shown = static_cast<int>(std::trunc(static_cast<double>(_reward) * share));
                 if (Text* money = moneyText.Get()) money->SetText(ToKFormat(shown));
             }).SetEase(rewardAnimationCurve);
    if (_isGetStar) Game::Audio::GameFeedbacks::Instance().PlayShowSummaryStarFeedback(starNumber);
}

// `star` is set even when the result is false, and is null just when the row has no picture. The
// answer comes from the picture's enabled flag, which Initialize sets from the earned state.
bool SummaryPanelInfo::TryGetStar(SceneObject*& star) const {
    Graphic* image = filledStarImage.Get();
    star = image ? &image->Host() : nullptr;
    return image && image->IsEnabled();
}

void SummaryPanel::RewardInfo::Describe(Fields<RewardInfo>& fields) {
    fields.Optional("rewardType", &RewardInfo::rewardType);
    fields.Optional("text", &RewardInfo::text);
}

void SummaryPanel::Describe(Fields<SummaryPanel>& fields) {
    fields.Inherit<View>();
    fields.Required("panelInfoTemplate", &SummaryPanel::panelInfoTemplate);
    fields.Required("panelInfoRoot", &SummaryPanel::panelInfoRoot);
    fields.Optional("totalInfoRoot", &SummaryPanel::totalInfoRoot);
    fields.Optional("rewardInfos", &SummaryPanel::rewardInfos);
    fields.Optional("showInfoDelay", &SummaryPanel::showInfoDelay);
    fields.Optional("delayBetweenPlayAnimation", &SummaryPanel::delayBetweenPlayAnimation);
}

// Rows are appended without clearing the list, so this is meant to run once per panel.
void SummaryPanel::Initialize() {
    const Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    const auto& rewards = Core::RewardController::Instance();
    const int mission = LevelResultData::SelectedMissionIndex();
    const Template* row = panelInfoTemplate.Get();
    SceneObject* root = panelInfoRoot.Get();
    if (!row || !root) return;
    // This order becomes the row order, and with it the order of the count-ups and the numbering
    // of the stars. If a type is listed twice, its first entry supplies the text.
    for (const RewardType type : {RewardType::CompleteLevel, RewardType::VehicleHeath, RewardType::LevelTime}) {
        const auto info = std::find_if(rewardInfos.begin(), rewardInfos.end(),
                                       [type](const RewardInfo& each) { return each.rewardType == type; });
        if (info == rewardInfos.end()) continue;
        // The completion row keeps this value, so its star is always earned; the other two rows
        // ask the level.
        bool star = true;
        int reward = 0;
        switch (type) {
            case RewardType::CompleteLevel: reward = rewards.GetLevelReward(mission, true); break;
            case RewardType::VehicleHeath:
                star = level && level->IsGetStarForHealth();
                // Without a playing level the star counts as not earned, while the amount is still
                // priced, with a health ratio of 1. The time row does the same with `true`.
                reward = rewards.GetVehicleHealthReward(mission, level ? level->RewardHealthRatio() : 1);
                break;
            case RewardType::LevelTime:
                star = level && level->IsGetStarForTime();
                reward = rewards.GetLevelTimeReward(mission, level ? level->RewardTimeLeft() : true);
                break;
        }
        SceneObject& made = GetWorld().Instantiate(*row, root);
        auto* panelInfo = made.FindInChildren<SummaryPanelInfo>(true);
        if (!panelInfo) continue;
        panelInfo->Initialize(star, info->text, reward);
        _panelInfos.push_back(panelInfo);
    }
    // The layouts are rebuilt once, after all the rows are in place.
    RebuildLayoutAbove(root);
    RebuildLayoutAbove(totalInfoRoot.Get());
}

std::vector<SceneObject*> SummaryPanel::GetCollectedStars() const {
    std::vector<SceneObject*> stars;
    for (const Ref<SummaryPanelInfo>& info : _panelInfos) {
        SceneObject* star = nullptr;
        if (info && info->TryGetStar(star)) stars.push_back(star);
    }
    return stars;
}

void SummaryPanel::OnShowStart(bool immediately, Callback continuation) {
    // The base class's show starts right away and does not wait for this delay. With the default
    // times, three rows start 0.3, 0.7 and 1.1 seconds after the call.
    After(showInfoDelay, [this] {
        int earned = 0;
        for (size_t i = 0; i < _panelInfos.size(); ++i) {
            SummaryPanelInfo* info = _panelInfos[i].Get();
            if (!info) continue;
            // Counts the stars earned up to and including this row, and the delayed call captures
            // that number by value. If rows one and three have earned theirs, the numbers passed
            // are 1, 1 and 2; the middle row plays no star feedback.
            earned += info->IsGetStart();
            After(delayBetweenPlayAnimation * static_cast<float>(i), [this, i, earned] {
                // The row is fetched again through its reference, because it may be gone by the
                // time the delay ends.
                if (SummaryPanelInfo* row = _panelInfos[i].Get()) row->TryStartAdditionalAnimation(earned);
            }).Release();
        }
    }).Release();
    View::OnShowStart(immediately, std::move(continuation));
}

}  // namespace UnlockVehicleSystem
