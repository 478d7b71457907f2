/*
 * Runs the win screen from the first views to the choice of the next level or a restart. The base
 * class shows the track, the money and the currency counter; each variant then supplies its own
 * stars, which fly to the track one after another. `_landed` counts the arrivals, and the last one
 * makes the track report whether a vehicle was unlocked: if so the screen moves on by itself,
 * otherwise the next button appears. Both exits pass through `TryLeave`, which lets just one of
 * them happen.
 */
#include "economy/progress/unlock_vehicle_screen_variant.h"

#include <algorithm>

#include "economy/progress/level_result_data.h"
#include "economy/progress/reward_panel.h"
#include "economy/progress/summary_panel.h"
#include "economy/progress/unlock_vehicle_progress.h"
#include "economy/wallet/currency_manager.h"
#include "economy/wallet/currency_type.h"
#include "engine/content/fields.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "foundation/services/playing_level.h"
#include "foundation/shell/game_manager.h"
#include "foundation/shell/ovra_kit_game_config.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/screens/screen.h"
#include "presentation/screens/ui_manager.h"
#include "presentation/widgets/animated_button.h"
#include "presentation/widgets/base_currency_counter.h"

namespace UnlockVehicleSystem {
namespace {

/// The share of its size that a star keeps as it lands.
constexpr float LandedStarScale = 0.65f;

// Used both to build the track and to take a level back on restart, so the two work with the same
// count. Without a playing level it is 0.
int CurrentLevelStars() {
    const Game::Services::PlayingLevel* level = Game::Services::PlayingLevel::Current();
    return level ? level->GetResultStarsCount() : 0;
}

/// Puts an interface object under `parent` at a world point, keeping it there once the layout has run.
void MoveUnder(SceneObject& object, SceneObject& parent) {
    // Read before the parent changes, as the world point that the new position has to reproduce.
    const Vec3 at = object.Position();
    object.SetParent(&parent, true);
    UiRect* rect = object.Find<UiRect>();
    const UiRect* parentRect = parent.Find<UiRect>();
    if (!rect || !parentRect) return;
    // With both anchors at the parent's middle, `position` is measured from the parent's centre,
    // hence the subtraction below. In a parent whose local rect runs from 0 to 400, a point at 250
    // gets the position 50.
    rect->anchorMin = rect->anchorMax = Vec2(0.5f);
    rect->position = parentRect->WorldToLocal(at) - parentRect->GetRect().Center();
}

}  // namespace

void BaseUnlockVehicleScreenVariant::StarInfo::Describe(Fields<StarInfo>& fields) {
    fields.Optional("starObject", &StarInfo::starObject);
    fields.Optional("startFX", &StarInfo::startFX);
}

void BaseUnlockVehicleScreenVariant::Describe(Fields<BaseUnlockVehicleScreenVariant>& fields) {
    fields.Inherit<Component>();
    fields.Optional("viewInfos", &BaseUnlockVehicleScreenVariant::viewInfos);
    fields.Optional("restartButton", &BaseUnlockVehicleScreenVariant::restartButton);
    fields.Optional("restartButtonDelay", &BaseUnlockVehicleScreenVariant::restartButtonDelay);
    fields.Required("nextButton", &BaseUnlockVehicleScreenVariant::nextButton);
    fields.Optional("nextButtonDelay", &BaseUnlockVehicleScreenVariant::nextButtonDelay);
    fields.Required("moneyPanel", &BaseUnlockVehicleScreenVariant::moneyPanel);
    fields.Optional("showMoneyPanelDelay", &BaseUnlockVehicleScreenVariant::showMoneyPanelDelay);
    fields.Optional("showCurrencyCounterDelay", &BaseUnlockVehicleScreenVariant::showCurrencyCounterDelay);
    fields.Required("unlockProgress", &BaseUnlockVehicleScreenVariant::unlockProgress);
    fields.Optional("moveStarDuration", &BaseUnlockVehicleScreenVariant::moveStarDuration);
    fields.Optional("moveStarCurve", &BaseUnlockVehicleScreenVariant::moveStarCurve);
    fields.Optional("scaleStarDuration", &BaseUnlockVehicleScreenVariant::scaleStarDuration);
    fields.Optional("scaleStarCurve", &BaseUnlockVehicleScreenVariant::scaleStarCurve);
    fields.Optional("delayBetweenCollectStar", &BaseUnlockVehicleScreenVariant::delayBetweenCollectStar);
}

void BaseUnlockVehicleScreenVariant::Initialize(const LevelResultData& result) {
    for (const ScreenSystem::ViewInfo& info : viewInfos) info.Show(*this);
    // Comes before any star can fly: it chooses the current cell, which `CanCollect` and the
    // landing point depend on.
    if (UnlockVehicleProgress* track = unlockProgress.Get()) track->Initialize(CurrentLevelStars());
    if (RewardPanel* money = moneyPanel.Get()) {
        money->SetValue(result.TotalLevelReward());
        // The panel is looked up again when the delay ends, since it may be gone by then.
        After(showMoneyPanelDelay, [this] {
            if (RewardPanel* panel = moneyPanel.Get()) panel->Show(false);
        }).Release();
    }
    After(showCurrencyCounterDelay, [] {
        auto* interface = ScreenSystem::UiManager::Instance();
        ScreenSystem::BaseCurrencyCounter* counter = nullptr;
        if (!interface || !interface->TryGetCurrencyCounter(CurrencySystem::CurrencyType::Default, counter)) return;
        // Brings the counter up to date before it appears, so it does not come in with an old
        // amount.
        counter->ForceUpdateValue();
        counter->Show(false);
    }).Release();
}

// Sends each active star to the track and hands `callback` the track's verdict after the last
// landing. With no track, no current cell or no active star it answers false at once, so the
// caller can still bring up its next button.
void BaseUnlockVehicleScreenVariant::CollectStars(const std::vector<StarInfo>& stars, Delegate<bool> callback) {
    const int active = static_cast<int>(std::count_if(stars.begin(), stars.end(), [](const StarInfo& star) {
        return star.starObject && star.starObject->IsActive();
    }));
    UnlockVehicleProgress* track = unlockProgress.Get();
    if (!track || !track->CanCollect() || active == 0) return callback(false);
    // Reset before any flight is scheduled, because each landing compares this counter with the
    // number of active stars.
    _landed = 0;
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i].starObject || !stars[i].starObject->IsActive()) continue;
        // The delay follows the star's place in the list, so an inactive star leaves a gap. With
        // 0.2 s between stars and only the first and third active, they start at 0 and 0.4 s.
        Fly(stars[i], delayBetweenCollectStar * static_cast<float>(i), moveStarDuration, scaleStarDuration, active,
            callback);
    }
}

// Works like `CollectStars`, but without gaps for inactive stars and with shorter flights for
// later ones.
void BaseUnlockVehicleScreenVariant::CollectStars2(const std::vector<StarInfo>& stars, Delegate<bool> callback) {
    const int active = static_cast<int>(std::count_if(stars.begin(), stars.end(), [](const StarInfo& star) {
        return star.starObject && star.starObject->IsActive();
    }));
    UnlockVehicleProgress* track = unlockProgress.Get();
    if (!track || !track->CanCollect() || active == 0) return callback(false);
    _landed = 0;
    float delay = 0;
    for (size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i].starObject || !stars[i].starObject->IsActive()) continue;
        // Based on the place in the list, while `delay` grows only with active stars. If the first
        // and third are active and 0.2 s apart, the third starts at 0.2 s and its flight is
        // shorter by twice the factor. `Fly` treats a negative result as 0.
        const float shorter = DurationDecreaseFactor * static_cast<float>(i);
        Fly(stars[i], delay, moveStarDuration - shorter, scaleStarDuration - shorter, active, callback);
        delay += delayBetweenCollectStar;
    }
}

// Schedules one star's flight: its effect, a shrinking and a moving tween, and the landing. The
// caller must have checked `unlockProgress`, which is used here without a test.
void BaseUnlockVehicleScreenVariant::Fly(const StarInfo& star, float delay, float moveDuration, float scaleDuration,
                                         int activeCount, Delegate<bool> callback) {
    // Taken as a world point when the flight is scheduled and turned into local coordinates only
    // at take-off.
    const Vec3 landing = unlockProgress->GetTargetPointToCollectStar();
    After(delay, [this, star, landing, moveDuration, scaleDuration, activeCount, callback] {
        SceneObject* flying = star.starObject.Get();
        if (!flying) return;
        if (ParticleSystem* effect = star.startFX.Get()) effect->Play();
        // Must precede the reading of `rect->position`: under this object the start and the target
        // share one coordinate space, measured from its centre.
        MoveUnder(*flying, Host());
        UiRect* rect = flying->Find<UiRect>();
        const UiRect* own = Host().Find<UiRect>();
        const Vec2 from = rect ? rect->position : Vec2(0);
        // Without a rect of its own to convert with, the target equals the start and the star only
        // shrinks.
        const Vec2 to = own ? own->WorldToLocal(landing) - own->GetRect().Center() : from;
        const Vec3 scale = flying->LocalScale();
        Ref<SceneObject> object = flying;
        Tween(this, scale, scale * LandedStarScale, std::max(scaleDuration, 0.0f), [object](const Vec3& size) {
            if (object) object->SetLocalScale(size);
        }).SetEase(scaleStarCurve);
        Tween(this, from, to, std::max(moveDuration, 0.0f), [object](const Vec2& at) {
            if (UiRect* moved = object ? object->Find<UiRect>() : nullptr) moved->position = at;
        }).SetEase(moveStarCurve);
        // Waits for the longer of the two tweens: a move of 0.6 s and a shrink of 0.4 s land after
        // 0.6 s.
        After(std::max({moveDuration, scaleDuration, 0.0f}), [this, object, activeCount, callback] {
            if (object) object->SetActive(false);
            UnlockVehicleProgress* track = unlockProgress.Get();
            if (!track) return;
            // The star is handed over before the count is checked, because the last star may be
            // the one that completes the cell, and `CheckComplete` has to see that.
            track->CollectStar();
            if (++_landed == activeCount) track->CheckComplete(callback);
        }).Release();
    }).Release();
}

void BaseUnlockVehicleScreenVariant::InitializeNextButton(bool isNewVehicleUnlocked) {
    // The player has already claimed the vehicle on its own screen, so no further press is asked
    // for.
    if (isNewVehicleUnlocked) return OnNext();
    ArmButton(nextButton, nextButtonDelay, _next, &BaseUnlockVehicleScreenVariant::OnNext);
}

void BaseUnlockVehicleScreenVariant::InitializeRestartButton() {
    if (!restartButton) return;
    ArmButton(restartButton, restartButtonDelay, _restart, &BaseUnlockVehicleScreenVariant::OnRestart);
}

// Waits, then starts listening to the button and shows it. `listening` is captured by reference
// and written after the delay, so it must be a member such as `_next` or `_restart`, never a
// local.
void BaseUnlockVehicleScreenVariant::ArmButton(const Ref<ScreenSystem::AnimatedButton>& button, float delay,
                                               Subscription& listening,
                                               void (BaseUnlockVehicleScreenVariant::*press)()) {
    After(delay, [this, button, &listening, press] {
        ScreenSystem::AnimatedButton* shown = button.Get();
        // The player may have left through the other button during the delay; without this test
        // the late button would appear and take clicks again.
        if (!shown || _hasLeft) return;
        listening = Listen(shown->OnClick(), [this, press] { (this->*press)(); });
        shown->Show(false);
    }).Release();
}

bool BaseUnlockVehicleScreenVariant::TryLeave() {
    if (_hasLeft) return false;
    // The screen's own rule disarms every other button on it too.
    if (auto* screen = Host().FindInParents<ScreenSystem::Screen>(true); screen && !screen->TryLeave()) return false;
    // Set before the buttons are disarmed; from here on a repeated press, or a button still
    // waiting for its delay, does nothing.
    _hasLeft = true;
    _next.Cancel();
    _restart.Cancel();
    for (const Ref<ScreenSystem::AnimatedButton>& each : {nextButton, restartButton}) {
        if (ScreenSystem::AnimatedButton* button = each.Get()) button->SetIsEnabled(false);
    }
    return true;
}

void BaseUnlockVehicleScreenVariant::OnNext() {
    if (!TryLeave()) return;
    // After an unlock this runs without the button ever having been shown, so there may be nothing
    // to hide.
    if (ScreenSystem::AnimatedButton* button = nextButton.Get(); button && button->IsShown()) button->Hide(false);
    auto& money = CurrencySystem::CurrencyManager::Instance();
    if (RewardPanel* panel = moneyPanel.Get()) {
        money.CreateMoneyEffector(CurrencySystem::MoneyEffectType::Small, panel->Host().Position());
    }
    // The next level is requested from the callback of the money's collection, not directly, while
    // the rating popup and the interstitial below are requested without waiting for it.
    money.CollectCurrencyEffector(MoneyMoveDuration, true, Callback(this, [] {
                                      if (auto* game = Core::GameManager::InstanceIfExist())
                                          game->TryCreateNextMissionLevel();
                                  }));
    if (auto* sdk = Managers::OvraKitManager::Instance()) {
        sdk->TryShowRateAppPopup();
        sdk->TryShowInterstitial("ad_interstitial_level_complete_2",
                                 OvraKitGameConfig::Current().levelComplete2InterstitialDelay);
    }
}

void BaseUnlockVehicleScreenVariant::OnRestart() {
    if (!TryLeave()) return;
    // The stars are counted and taken back while the finished level is still the current one. This
    // also lowers the saved level index, which has to happen before the game is told to go back.
    UnlockVehicleController::Instance().TakeBackLevel(CurrentLevelStars());
    if (auto* game = Core::GameManager::InstanceIfExist()) game->PrevMissionLevel();
}

void ComingSoonUnlockVehicleVariant::Describe(Fields<ComingSoonUnlockVehicleVariant>& fields) {
    fields.Inherit<BaseUnlockVehicleScreenVariant>();
    fields.Optional("starInfos", &ComingSoonUnlockVehicleVariant::starInfos);
    fields.Optional("delayBeforeCollectStars", &ComingSoonUnlockVehicleVariant::delayBeforeCollectStars);
}

void ComingSoonUnlockVehicleVariant::Initialize(const LevelResultData& result) {
    BaseUnlockVehicleScreenVariant::Initialize(result);
    auto& feedbacks = Game::Audio::GameFeedbacks::Instance();
    // Feedbacks are numbered from 1, one per entry in `starInfos`: three entries ask for 1, 2 and
    // 3.
    for (int star = 1; star <= static_cast<int>(starInfos.size()); ++star) feedbacks.PlayShowLevelStarFeedback(star);
    After(delayBeforeCollectStars, [this] {
        // The track's verdict goes straight to the next button: true leaves the screen, false arms
        // the button.
        CollectStars(starInfos, Delegate<bool>(this, [this](bool unlocked) { InitializeNextButton(unlocked); }));
    }).Release();
}

void SummaryUnlockVehicleVariant::Describe(Fields<SummaryUnlockVehicleVariant>& fields) {
    fields.Inherit<BaseUnlockVehicleScreenVariant>();
    fields.Required("summaryPanel", &SummaryUnlockVehicleVariant::summaryPanel);
    fields.Optional("delayBeforeShowSummaryPanel", &SummaryUnlockVehicleVariant::delayBeforeShowSummaryPanel);
    fields.Optional("starFXTemplate", &SummaryUnlockVehicleVariant::starFXTemplate);
    fields.Optional("fxScale", &SummaryUnlockVehicleVariant::fxScale);
    fields.Optional("delayBeforeCollectStars", &SummaryUnlockVehicleVariant::delayBeforeCollectStars);
}

void SummaryUnlockVehicleVariant::Initialize(const LevelResultData& result) {
    BaseUnlockVehicleScreenVariant::Initialize(result);
    SummaryPanel* panel = summaryPanel.Get();
    if (!panel) return;
    // Prepares the panel before its collected stars are read below.
    panel->Initialize();
    After(delayBeforeShowSummaryPanel, [this] {
        if (SummaryPanel* shown = summaryPanel.Get()) shown->Show(false);
    }).Release();
    for (SceneObject* star : panel->GetCollectedStars()) {
        // The reference is valid only until the next `emplace_back`, so it is used within this
        // pass alone. The list is a member because the delayed collection reads it after this
        // method has returned.
        StarInfo& info = _starInfos.emplace_back();
        info.starObject = star;
        if (const Template* effect = starFXTemplate.Get()) {
            SceneObject& made = GetWorld().Instantiate(*effect, star);
            made.SetLocalScale(fxScale);
            info.startFX = made.FindInChildren<ParticleSystem>(true);
        }
    }
    After(delayBeforeCollectStars, [this] {
        for (const StarInfo& info : _starInfos) {
            // The effects were children of their stars. Moved out before the flight, they stay at
            // the starting point and are not switched off when a star is hidden on landing.
            if (ParticleSystem* effect = info.startFX.Get()) effect->Host().SetParent(&Host(), true);
        }
        CollectStars2(_starInfos, Delegate<bool>(this, [this](bool unlocked) { InitializeNextButton(unlocked); }));
    }).Release();
    // A restart is offered only when there is something left to gain: with a maximum of 3, two
    // collected stars bring up the button and three do not.
    if (static_cast<int>(_starInfos.size()) < panel->MaxStarsCount()) InitializeRestartButton();
}

}  // namespace UnlockVehicleSystem
