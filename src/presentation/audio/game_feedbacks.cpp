/*
 * Maps game events to their feedbacks and passes this asset as the owner of the timers they start.
 * Button feedbacks are searched by type in a list, and star feedbacks are chosen by number. The
 * rate-limited events go through one shared helper, which keeps a separate busy flag for each of
 * them.
 */
#include "presentation/audio/game_feedbacks.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"

namespace Game::Audio {

void GameFeedbacks::ButtonFeedbackInfo::Describe(Fields<ButtonFeedbackInfo>& fields) {
    fields.Optional("type", &ButtonFeedbackInfo::type);
    fields.Optional("feedback", &ButtonFeedbackInfo::feedback);
}

// The strings are the keys designer data uses, so renaming a member leaves the data readable only
// while its string stays the same. An event without an entry keeps an empty Feedback, and playing
// that does nothing.
void GameFeedbacks::Describe(Fields<GameFeedbacks>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("collectableFeedback", &GameFeedbacks::collectableFeedback);
    fields.Optional("completeTaskFeedback", &GameFeedbacks::completeTaskFeedback);
    fields.Optional("failTaskFeedback", &GameFeedbacks::failTaskFeedback);
    fields.Optional("winLevelFeedback", &GameFeedbacks::winLevelFeedback);
    fields.Optional("loseLevelFeedback", &GameFeedbacks::loseLevelFeedback);
    fields.Optional("trafficCollisionFeedback", &GameFeedbacks::trafficCollisionFeedback);
    fields.Optional("pedestrianCollisionFeedback", &GameFeedbacks::pedestrianCollisionFeedback);
    fields.Optional("vehicleCollisionFeedback", &GameFeedbacks::vehicleCollisionFeedback);
    fields.Optional("showGachaFeedback", &GameFeedbacks::showGachaFeedback);
    fields.Optional("coinStartFlyFeedback", &GameFeedbacks::coinStartFlyFeedback);
    fields.Optional("addCoinFeedback", &GameFeedbacks::addCoinFeedback);
    fields.Optional("openGachaFeedback", &GameFeedbacks::openGachaFeedback);
    fields.Optional("openCapsuleFeedback", &GameFeedbacks::openCapsuleFeedback);
    fields.Optional("openRewardCapsulesFeedback", &GameFeedbacks::openRewardCapsulesFeedback);
    fields.Optional("claimMainRewardFeedback", &GameFeedbacks::claimMainRewardFeedback);
    fields.Optional("claimOtherRewardFeedback", &GameFeedbacks::claimOtherRewardFeedback);
    fields.Optional("claimNewCapsuleFeedback", &GameFeedbacks::claimNewCapsuleFeedback);
    fields.Optional("buttonFeedbackInfos", &GameFeedbacks::buttonFeedbackInfos);
    fields.Optional("buyItemFeedback", &GameFeedbacks::buyItemFeedback);
    fields.Optional("showCompleteLevelMarkerFeedback", &GameFeedbacks::showCompleteLevelMarkerFeedback);
    fields.Optional("showLevelRewardFeedback", &GameFeedbacks::showLevelRewardFeedback);
    fields.Optional("show1LevelStarFeedback", &GameFeedbacks::show1LevelStarFeedback);
    fields.Optional("show2LevelStarFeedback", &GameFeedbacks::show2LevelStarFeedback);
    fields.Optional("show3LevelStarFeedback", &GameFeedbacks::show3LevelStarFeedback);
    fields.Optional("showRewardScreenFeedback", &GameFeedbacks::showRewardScreenFeedback);
    fields.Optional("collectStarFeedback", &GameFeedbacks::collectStarFeedback);
    fields.Optional("showSummaryStar1Feedback", &GameFeedbacks::showSummaryStar1Feedback);
    fields.Optional("showSummaryStar2Feedback", &GameFeedbacks::showSummaryStar2Feedback);
    fields.Optional("showSummaryStar3Feedback", &GameFeedbacks::showSummaryStar3Feedback);
    fields.Optional("showXPEffectorFeedback", &GameFeedbacks::showXPEffectorFeedback);
    fields.Optional("showMoneyEffectorFeedback", &GameFeedbacks::showMoneyEffectorFeedback);
    fields.Optional("xpCollectFeedback", &GameFeedbacks::xpCollectFeedback);
    fields.Optional("moneyCollectFeedback", &GameFeedbacks::moneyCollectFeedback);
    fields.Optional("tapDashboardButton", &GameFeedbacks::tapDashboardButton);
    fields.Optional("tapDashboardShifter", &GameFeedbacks::tapDashboardShifter);
    fields.Optional("coupling", &GameFeedbacks::coupling);
}

void GameFeedbacks::PlayButtonFeedback(ButtonType type) const {
    for (const ButtonFeedbackInfo& info : buttonFeedbackInfos) {
        // Returning here makes list order matter: with Default, Positive, Positive a request for
        // Positive plays the second entry and never reaches the third. An entry whose type was not
        // set stays None, so only a request for None finds it.
        if (info.type == type) return Play(info.feedback);
    }
}

// Each number plays its own star alone: 3 plays the third feedback without the first two, so a row
// of three stars takes three calls.
void GameFeedbacks::PlayShowLevelStarFeedback(int starNumber) const {
    if (starNumber == 1) Play(show1LevelStarFeedback);
    if (starNumber == 2) Play(show2LevelStarFeedback);
    if (starNumber == 3) Play(show3LevelStarFeedback);
}

// The same numbering as for the level stars, but with a separate set of feedbacks, so the two
// displays can be tuned apart.
void GameFeedbacks::PlayShowSummaryStarFeedback(int starNumber) const {
    if (starNumber == 1) Play(showSummaryStar1Feedback);
    if (starNumber == 2) Play(showSummaryStar2Feedback);
    if (starNumber == 3) Play(showSummaryStar3Feedback);
}

// The flag is held by reference until the timer fires, so it must outlive this call; the callers
// pass members of this object, which also owns the timer. A local variable would not do.
void GameFeedbacks::PlayLimited(bool& active, const Feedback& feedback) {
    if (active) return;
    // The window opens at the request, not when the sound is heard, so a feedback's own delay does
    // not lengthen it. Requests at 0, 0.1, 0.2 and 0.35 s play the first and the last, as the flag
    // clears at about 0.3 s.
    active = true;
    Play(feedback);
    World::Current()
        .GetScheduler()
        .After(
            this, RateLimit, [&active] { active = false; }, Clock::Scaled)
        .Release();
}

}  // namespace Game::Audio
