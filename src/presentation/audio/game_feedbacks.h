// The table of the game's feedbacks: one sound-and-haptics answer per named game event, and one per kind of button.
// Game code plays an event by name; the designer fills the answers. Four answers that come in bursts (the currency
// effects and their arrivals) play at most once per 0.3 s each: requests meanwhile are dropped, not queued. A
// settings asset, loaded on first use; its limits start clear at every run.
#pragma once

#include <vector>

#include "engine/content/named_enum.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/services/machine_feedbacks.h"
#include "presentation/audio/feedback.h"

namespace Game::Audio {

class GameFeedbacks final : public AssetSingleton<GameFeedbacks>, public Services::MachineFeedbacks {
public:
    static void Describe(Fields<GameFeedbacks>& fields);

    /// s between two plays of a rate-limited feedback.
    static constexpr float RateLimit = 0.3f;

    NAMED_MEMBER_ENUM(ButtonType, None = 0, Default = 1, Positive = 2, Negative = 3, OpenClick = 4, CloseClick = 5);

    struct ButtonFeedbackInfo {
        static void Describe(Fields<ButtonFeedbackInfo>& fields);

        ButtonType type = ButtonType::None;
        Feedback feedback;
    };

    Feedback collectableFeedback;
    Feedback completeTaskFeedback;
    Feedback failTaskFeedback;
    Feedback winLevelFeedback;
    Feedback loseLevelFeedback;
    Feedback trafficCollisionFeedback;
    Feedback pedestrianCollisionFeedback;
    Feedback vehicleCollisionFeedback;
    Feedback showGachaFeedback;
    Feedback coinStartFlyFeedback;
    Feedback addCoinFeedback;
    Feedback openGachaFeedback;
    Feedback openCapsuleFeedback;
    Feedback openRewardCapsulesFeedback;
    Feedback claimMainRewardFeedback;
    Feedback claimOtherRewardFeedback;
    Feedback claimNewCapsuleFeedback;
    std::vector<ButtonFeedbackInfo> buttonFeedbackInfos;
    Feedback buyItemFeedback;
    Feedback showCompleteLevelMarkerFeedback;
    Feedback showLevelRewardFeedback;
    Feedback show1LevelStarFeedback;
    Feedback show2LevelStarFeedback;
    Feedback show3LevelStarFeedback;
    Feedback showRewardScreenFeedback;
    Feedback collectStarFeedback;
    Feedback showSummaryStar1Feedback;
    Feedback showSummaryStar2Feedback;
    Feedback showSummaryStar3Feedback;
    Feedback showXPEffectorFeedback;
    Feedback showMoneyEffectorFeedback;
    Feedback xpCollectFeedback;
    Feedback moneyCollectFeedback;
    Feedback tapDashboardButton;
    Feedback tapDashboardShifter;
    Feedback coupling;

    void PlayCollectableFeedback() const { Play(collectableFeedback); }
    void PlayCompleteTaskFeedback() const { Play(completeTaskFeedback); }
    void PlayFailTaskFeedback() const { Play(failTaskFeedback); }
    void PlayWinLevelFeedback() const { Play(winLevelFeedback); }
    void PlayLoseLevelFeedback() const { Play(loseLevelFeedback); }
    void PlayTrafficCollisionFeedback() const { Play(trafficCollisionFeedback); }
    void PlayPedestrianCollisionFeedback() const { Play(pedestrianCollisionFeedback); }
    void PlayVehicleCollisionFeedback() const { Play(vehicleCollisionFeedback); }
    void PlayShowGachaFeedback() const { Play(showGachaFeedback); }
    void PlayCoinStartFlyFeedback() const { Play(coinStartFlyFeedback); }
    void PlayAddCoinFeedback() const { Play(addCoinFeedback); }
    void PlayOpenGachaFeedback() const { Play(openGachaFeedback); }
    void PlayOpenCapsuleFeedback() const { Play(openCapsuleFeedback); }
    void PlayOpenRewardCapsuleFeedback() const { Play(openRewardCapsulesFeedback); }
    void PlayClaimMainRewardFeedback() const { Play(claimMainRewardFeedback); }
    void PlayClaimOtherRewardFeedback() const { Play(claimOtherRewardFeedback); }
    void PlayClaimNewCapsuleFeedback() const { Play(claimNewCapsuleFeedback); }
    /// The first entry of that type; nothing without one.
    void PlayButtonFeedback(ButtonType type) const;
    void PlayBuyItemFeedback() const { Play(buyItemFeedback); }
    void PlayShowCompleteLevelMarkerFeedback() const { Play(showCompleteLevelMarkerFeedback); }
    void PlayShowLevelRewardFeedback() const { Play(showLevelRewardFeedback); }
    /// Stars 1 to 3; nothing for any other number.
    void PlayShowLevelStarFeedback(int starNumber) const;
    void PlayShowRewardScreenFeedback() const { Play(showRewardScreenFeedback); }
    void PlayCollectStarFeedback() const { Play(collectStarFeedback); }
    /// Stars 1 to 3; nothing for any other number.
    void PlayShowSummaryStarFeedback(int starNumber) const;
    void PlayShowXPEffectorFeedback() { PlayLimited(_isShowXPActive, showXPEffectorFeedback); }
    void PlayShowMoneyEffectorFeedback() { PlayLimited(_isShowMoneyActive, showMoneyEffectorFeedback); }
    void PlayXPCollectFeedback() { PlayLimited(_isPlayXPActive, xpCollectFeedback); }
    void PlayMoneyCollectFeedback() { PlayLimited(_isPlayMoneyActive, moneyCollectFeedback); }
    void PlayTapDashboardButton() const override { Play(tapDashboardButton); }
    void PlayTapDashboardShifter() const override { Play(tapDashboardShifter); }
    void PlayCoupling() const override { Play(coupling); }

private:
    void Play(const Feedback& feedback) const { feedback.Play(*this); }
    void PlayLimited(bool& active, const Feedback& feedback);

    bool _isShowXPActive = false;
    bool _isPlayXPActive = false;
    bool _isShowMoneyActive = false;
    bool _isPlayMoneyActive = false;
};

}  // namespace Game::Audio
