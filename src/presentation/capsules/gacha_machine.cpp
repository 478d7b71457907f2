/*
 * Runs one showing of the capsule machine as a chain of animations, timers, tweens and one-shot
 * listeners. OnCreate fixes price, mode and rewards and marks the machine usable; Show flies the
 * coins, PrepareOpen draws the capsules and sends them out, and the arrival of the last index sets
 * up the open mode. Show points, paths, drawn capsules and rewards are matched by index, so their
 * order must stay in step. In the default mode later steps wait for calls to the public methods;
 * in the other modes each claim runs the shared register, retype and free-claim rules. Delayed
 * steps look their objects up again, since these may be gone by then.
 */
#include "presentation/capsules/gacha_machine.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/capsules/gachapon_controller.h"
#include "economy/capsules/loot_box_data.h"
#include "economy/capsules/loot_box_item.h"
#include "economy/wallet/currency_data.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/path/scene_path.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "foundation/kit/ui_system/view.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/capsules/machine_parts.h"
#include "presentation/capsules/timeline_steps.h"

namespace GachaSystem {
namespace {

using CurrencySystem::CurrencyType;
using ShopSystem::OpenItemMethodType;

const Game::Audio::GameFeedbacks& Feedbacks() {
    return Game::Audio::GameFeedbacks::Instance();
}

// A curve without keys counts as linear, so content may leave the movement curves out.
float Follow(const Curve& curve, float value) {
    return curve.keys.empty() ? value : curve.Evaluate(value);
}

// Where a share of a path's length lies, clamped to [0, 1]: coins and capsules follow their paths by share.
Vec3 PointAtShare(const ScenePath& path, float share) {
    // PointAt takes a distance, hence the multiplication by the length. The clamp matters for
    // curves that overshoot: a share of 1.1 gives the path's end, not a point past it.
    return path.PointAt(std::clamp(share, 0.0f, 1.0f) * path.Length());
}

// Adds a straight segment from the path's end to a world point.
void ExtendInLine(ScenePath& path, const Vec3& point) {
    // The old end is read before the append, because the new segment moves it. The two inner
    // points lie at one and two thirds of the line, which keeps the segment straight: from 0 to 3
    // they are 1 and 2.
    const Vec3 end = path.End();
    path.AppendSegment(Lerp(end, point, 1.0f / 3), Lerp(end, point, 2.0f / 3), point);
}

// Null both when the capsule has no reward object yet and when that object carries no item, so
// callers test once for either case.
LootBoxSystem::BaseLootBoxItem* ItemOf(GachaCapsule& capsule) {
    SceneObject* reward = capsule.Reward();
    return reward ? reward->Find<LootBoxSystem::BaseLootBoxItem>() : nullptr;
}

}  // namespace

// Nothing is required here, so incomplete content is not refused at this point: OnCreate checks
// the counts of capsules and paths, and the other references are tested where they are used.
void GachaMachine::Describe(Fields<GachaMachine>& fields) {
    fields.Inherit<Component>();
    fields.Optional("allCapsules", &GachaMachine::allCapsules);
    fields.Optional("capsulesForSpawn", &GachaMachine::capsulesForSpawn);
    fields.Optional("showAnimation", &GachaMachine::showAnimation);
    fields.Optional("openAnimation", &GachaMachine::openAnimation);
    fields.Optional("showCapsuleAnimation", &GachaMachine::showCapsuleAnimation);
    fields.Optional("closeAnimation", &GachaMachine::closeAnimation);
    fields.Optional("addCoinAnimation", &GachaMachine::addCoinAnimation);
    fields.Optional("coinTemplate", &GachaMachine::coinTemplate);
    fields.Optional("moveCoinPaths", &GachaMachine::moveCoinPaths);
    fields.Optional("coinsRoot", &GachaMachine::coinsRoot);
    fields.Optional("endCoinsTransform", &GachaMachine::endCoinsTransform);
    fields.Optional("delayBeforeMoveCoins", &GachaMachine::delayBeforeMoveCoins);
    fields.Optional("coinsMoveDuration", &GachaMachine::coinsMoveDuration);
    fields.Optional("showCollectDelay", &GachaMachine::showCollectDelay);
    fields.Optional("coinsMovementCurve", &GachaMachine::coinsMovementCurve);
    fields.Optional("coinsPanel", &GachaMachine::coinsPanel);
    fields.Optional("coinsLabel", &GachaMachine::coinsLabel);
    fields.Optional("coinsCounterText", &GachaMachine::coinsCounterText);
    fields.Optional("moveCapsulePaths", &GachaMachine::moveCapsulePaths);
    fields.Optional("showCapsulePoints", &GachaMachine::showCapsulePoints);
    fields.Optional("showRewardPoint", &GachaMachine::showRewardPoint);
    fields.Optional("openCapsulePoints", &GachaMachine::openCapsulePoints);
    fields.Optional("moveToShowMainRewardDuration", &GachaMachine::moveToShowMainRewardDuration);
    fields.Optional("delayBeforeShowCapsules", &GachaMachine::delayBeforeShowCapsules);
    fields.Optional("delayBeforeMoveCapsule", &GachaMachine::delayBeforeMoveCapsule);
    fields.Optional("delayBetweenMoveCapsule", &GachaMachine::delayBetweenMoveCapsule);
    fields.Optional("capsuleMoveDuration", &GachaMachine::capsuleMoveDuration);
    fields.Optional("capsuleMovementCurve", &GachaMachine::capsuleMovementCurve);
    fields.Optional("delayBetweenOpenCapsules", &GachaMachine::delayBetweenOpenCapsules);
    fields.Optional("coinsCounterRoot", &GachaMachine::coinsCounterRoot);
}

// Each early return leaves `_isUsable` false, while mode, price and counter are already set. The
// price and the rewards are read here once and kept for the whole showing.
void GachaMachine::OnCreate() {
    const GachaponController& controller = GachaponController::Instance();
    _openMode = PlayedOpenType(controller.OpenType());
    _requiredCoinsCount = controller.GetOpenCost();
    auto& wallet = CurrencySystem::CurrencyData::Instance();
    _temporaryCoins = wallet.GetTemporary(CurrencyType::Gears);
    if (_temporaryCoins < 0) {
        Log::Warning("The capsule machine was given {} level Gears; it flies none", _temporaryCoins);
        _temporaryCoins = 0;
    }
    // The counter starts without the level's Gears, which the flight then adds one by one. With
    // 120 Gears in the wallet and 20 of them temporary it starts at 100, and 20 counted coins
    // bring it to 120.
    _collectedCoins = SaturatingSubtract(wallet.Get(CurrencyType::Gears), _temporaryCoins);
    if (Text* label = coinsLabel.Get()) label->SetText(fmt::format("{}", _temporaryCoins));
    UpdateCounter();

    const size_t points = showCapsulePoints.size();
    // PrepareOpen and MoveCapsule index the paths by show point without checking again, and
    // PrepareOpen draws one capsule per point from a shrinking pool. Fewer paths or capsules than
    // points would run past the end of those vectors.
    if (points == 0 || capsulesForSpawn.size() < points || moveCapsulePaths.size() < points) {
        Log::Error("{}: the capsule machine needs as many spawnable capsules and paths as its {} show points",
                   Host().Path(), points);
        return;
    }
    // One reward is asked for per show point, because the open modes take `_rewards[i]` for
    // capsule i without a check of their own.
    std::optional<std::vector<Ref<Template>>> rewards = controller.GetFilledItems(points);
    if (!rewards) {
        Log::Error("The capsule rewards cannot be completed: no MoneyCommon default reward");
        return;
    }
    _rewards = std::move(*rewards);
    _isUsable = true;
}

// An index past the end and a capsule that no longer exists both give null, so the modes in turn
// can ask for the next capsule without knowing whether there is one.
GachaCapsule* GachaMachine::Capsule(size_t index) const {
    return index < _capsules.size() ? _capsules[index].Get() : nullptr;
}

// ---- coins

void GachaMachine::UpdateCounter() {
    if (Veltweens::VeltweenAnimation* added = addCoinAnimation.Get()) added->PlayForwardFromStart();
    if (Text* counter = coinsCounterText.Get()) {
        // The first number is not capped by the price: 120 Gears against a price of 50 read
        // "120/50".
        counter->SetText(fmt::format("{}/{}", _collectedCoins, _requiredCoinsCount));
    }
    // A free opening has no price to count towards, so the whole counter is switched off.
    if (SceneObject* root = coinsCounterRoot.Get(); root && _requiredCoinsCount <= 0) root->SetActive(false);
}

// Shows or hides the panel to match `_temporaryCoins`, and raises the matching event when that is
// done, or at once when there is no panel. A panel already in the wanted state raises nothing, so
// the calls made for each counted coin do not start the flight again.
void GachaMachine::UpdatePanel() {
    if (Text* label = coinsLabel.Get()) label->SetText(fmt::format("{}", _temporaryCoins));
    Bralkit::UiSystem::View* panel = coinsPanel.Get();
    if (_temporaryCoins <= 0) {
        if (!panel) return _onHideCoinPanel.Raise();
        if (!panel->IsShown()) return;
        panel->Hide(false, Bind([this] {
                        _onHideCoinPanel.Raise();
                        if (Bralkit::UiSystem::View* hidden = coinsPanel.Get()) hidden->ResetAnimation();
                    }));
        return;
    }
    if (!panel) return _onShowCoinPanel.Raise();
    if (panel->IsShown()) return;
    panel->Show(false, Bind([this] { _onShowCoinPanel.Raise(); }));
}

// Runs on the two panel events: shown starts all the coins, hidden ends the flight. The count must
// be above zero, since otherwise a hidden panel raises neither event and the callback never comes.
void GachaMachine::FlyCoins(int count, Callback callback) {
    _temporaryCoins = count;
    // Both listeners are added before UpdatePanel, which raises the event within the call when
    // there is no panel. RemoveAll makes each of them serve a single flight.
    Listen(_onShowCoinPanel, [this, count] {
        _onShowCoinPanel.RemoveAll();
        for (int i = 0; i < count; ++i) FlyCoin(i);
    }).Release();
    Listen(_onHideCoinPanel, [this, callback] {
        _onHideCoinPanel.RemoveAll();
        After(0.1f, [callback] { callback(); }).Release();
    }).Release();
    UpdatePanel();
}

// The coin's flight and its counting run on separate timers that start together, so the number
// does not wait for the coin to land.
void GachaMachine::FlyCoin(int index) {
    // A coin that cannot fly is still counted.
    const auto count = [this] {
        _collectedCoins = SaturatingAdd(_collectedCoins, 1);
        // Lowered before UpdatePanel, so that the last coin brings it to 0 there and the panel
        // hides, which is what ends FlyCoins.
        _temporaryCoins = SaturatingSubtract(_temporaryCoins, 1);
        UpdatePanel();
        UpdateCounter();
    };
    if (!coinTemplate || moveCoinPaths.empty()) {
        // Keeps the timing of a real flight: with the default delays coin 3 is counted after 0.5 +
        // 3 * 0.1 = 0.8 s.
        After(showCollectDelay + delayBeforeMoveCoins * static_cast<float>(index), count).Release();
        return;
    }
    SceneObject& made = GetWorld().Instantiate(*coinTemplate, coinsRoot ? coinsRoot.Get() : &Host());
    made.SetLayerRecursively(Host().Layer());
    Feedbacks().PlayCoinStartFlyFeedback();
    const Ref<SceneObject> coinObject(&made);
    const auto fly = [this, coinObject, index, count] {
        After(delayBeforeMoveCoins * static_cast<float>(index), [this, coinObject, count] {
            SceneObject* flying = coinObject.Get();
            if (!flying) return;
            // Each coin draws its own path, so several may share one. The list is known not to be
            // empty here, as that case returned above.
            const size_t pick =
                static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(moveCoinPaths.size())));
            const Ref<ScenePath> path = moveCoinPaths[pick];
            const Quat start = flying->Rotation();
            const Quat end = endCoinsTransform ? endCoinsTransform->Rotation() : start;
            Tween(this, 0.0f, 1.0f, std::max(coinsMoveDuration, 0.0f),
                  [this, coinObject, path, start, end](const float& value) {
                      SceneObject* moving = coinObject.Get();
                      ScenePath* along = path.Get();
                      if (!moving || !along) return;
                      // Only the position follows the curve; the rotation turns evenly with time.
                      moving->SetPosition(PointAtShare(*along, Follow(coinsMovementCurve, value)));
                      moving->SetRotation(Slerp(start, end, value));
                  })
                .OnComplete([this, coinObject] {
                    Feedbacks().PlayAddCoinFeedback();
                    SceneObject* arrived = coinObject.Get();
                    LootBoxCoin* coin = arrived ? arrived->Find<LootBoxCoin>() : nullptr;
                    // Without a LootBoxCoin there is no hiding to wait for, so the object is
                    // destroyed at once; otherwise it stays until Hide calls back.
                    if (!coin) {
                        if (arrived) GetWorld().Destroy(arrived);
                        return;
                    }
                    coin->Hide(Bind([this, coinObject] {
                        if (SceneObject* gone = coinObject.Get()) GetWorld().Destroy(gone);
                    }));
                });
            // Measured from the start of the flight. With the defaults the coin is counted after
            // 0.5 s and lands after 0.6 s, so the number changes just before it arrives.
            After(showCollectDelay, count).Release();
        }).Release();
    };
    // A coin with a LootBoxCoin begins its wait and flight only after its showing has ended, so
    // that time adds to the delay by index.
    if (LootBoxCoin* coin = made.Find<LootBoxCoin>()) {
        coin->Show(Bind(fly));
    } else {
        fly();
    }
}

// The callback comes after the last coin has been counted and the panel has hidden, or straight
// after the show animation when there is nothing to fly.
void GachaMachine::Show(Callback callback) {
    PlayThen(*this, showAnimation.Get(), _showEnd, Bind([this, callback] {
        for (const Ref<GachaCapsule>& capsule : allCapsules) {
            if (GachaCapsule* rolling = capsule.Get()) rolling->Initialize();
        }
        // The test for zero is needed because FlyCoins never calls back for an empty flight when
        // the panel is hidden.
        if (_temporaryCoins > 0) return FlyCoins(_temporaryCoins, callback);
        callback();
    }));
}

// ---- capsules out

void GachaMachine::PrepareOpen(Callback callback) {
    Feedbacks().PlayOpenGachaFeedback();
    _isRegistered = false;
    // Draws without repeats from a copy, leaving `capsulesForSpawn` as it was. With five capsules
    // and three points the draws choose among 5, 4 and then 3, so no capsule comes twice and the
    // pool never runs out.
    std::vector<Ref<GachaCapsule>> pool = capsulesForSpawn;
    for (size_t i = 0; i < showCapsulePoints.size(); ++i) {
        const size_t pick = static_cast<size_t>(GetWorld().GetRandom().Range(0, static_cast<int>(pool.size())));
        _capsules.push_back(pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
        _capsulePaths.push_back(moveCapsulePaths[i]);
        // Every drawn capsule gets a pointer to the same gate, a member of this machine, so it
        // must not be used after the machine is gone.
        if (GachaCapsule* capsule = _capsules.back().Get()) capsule->SetAdvertGate(&_advertGate);
    }
    if (Veltweens::VeltweenAnimation* open = openAnimation.Get()) open->PlayForwardFromStart();
    // This timer and the next both start now and do not wait for each other: the callback follows
    // `delayBeforeShowCapsules` even if capsules are still moving.
    After(delayBeforeShowCapsules, [this, callback] {
        if (Veltweens::VeltweenAnimation* shown = showCapsuleAnimation.Get()) shown->PlayForwardFromStart();
        if (callback) callback();
    }).Release();
    After(delayBeforeMoveCapsule, [this] {
        for (size_t i = 0; i < _capsules.size(); ++i) {
            // Capsule i starts i steps late: with the default 0.1 s, capsule 2 sets off 0.2 s
            // after capsule 0.
            After(delayBetweenMoveCapsule * static_cast<float>(i), [this, i] { MoveCapsule(i); }).Release();
        }
    }).Release();
}

// Moves one capsule from the dome to its show point in two tweens, a shrink and then the travel.
// Every way out that lacks a needed object still reports the arrival, as the open mode is set up
// from the report of the last index.
void GachaMachine::MoveCapsule(size_t index) {
    GachaCapsule* capsule = Capsule(index);
    ScenePath* path = _capsulePaths[index].Get();
    ShowCapsulePoint* point = showCapsulePoints[index].Get();
    if (!capsule || !path || !point) return CapsuleArrived(index);
    const Quat startRotation = path->RotationAt(0);
    // The authored path need not reach the show point, so a straight piece joins them. This
    // changes the path itself, so a second run over it would start from the longer path.
    ExtendInLine(*path, point->Host().Position());
    capsule->PrepareToOpen();
    // Read before the shrink, because the tween leaves the scale at zero. The same value is put
    // back for the travel and is the size the growth starts from.
    const Vec3 scale = capsule->Host().LocalScale();
    const Ref<GachaCapsule> moving(capsule);
    const Ref<ScenePath> along(path);
    const Ref<ShowCapsulePoint> target(point);
    // Out of the dome: the capsule shrinks away, then grows along its path.
    Tween(this, scale, Vec3(0), 0.5f, [moving](const Vec3& value) {
        if (GachaCapsule* shrinking = moving.Get()) shrinking->Host().SetLocalScale(value);
    }).OnComplete([this, index, moving, along, target, startRotation, scale] {
        GachaCapsule* travelling = moving.Get();
        if (!travelling) return CapsuleArrived(index);
        travelling->Host().SetLocalScale(scale);
        travelling->StartIdleAnimation();
        Tween(this, 0.0f, 1.0f, std::max(capsuleMoveDuration, 0.0f),
              [this, moving, along, target, startRotation, scale](const float& value) {
                  GachaCapsule* on = moving.Get();
                  ScenePath* path = along.Get();
                  if (!on || !path) return;
                  const float share = Follow(capsuleMovementCurve, value);
                  on->Host().SetPosition(PointAtShare(*path, share));
                  const Quat end = target ? target->Host().Rotation() : startRotation;
                  on->Host().SetRotation(Slerp(startRotation, end, share));
                  // Grows from the capsule's own scale to 1 along the way: a scale of 0.4 at half
                  // the share gives 0.4 + 0.6 * 0.5 = 0.7. The clamp keeps an overshooting curve
                  // from making it larger than 1.
                  on->Host().SetLocalScale(scale + (Vec3(1) - scale) * std::clamp(share, 0.0f, 1.0f));
              })
            .OnComplete([this, index, moving, target] {
                // From here on the point knows its capsule, which the default mode needs: a click
                // on the point hands over the capsule to open.
                if (GachaCapsule* arrived = moving.Get(); arrived && target) target->SetCapsuleToPoint(*arrived);
                CapsuleArrived(index);
            });
    });
}

void GachaMachine::CapsuleArrived(size_t index) {
    // Only the last index goes on, so the mode is set up once: with three capsules, indexes 0 and
    // 1 return here and 2 continues.
    if (index + 1 != _capsules.size()) return;
    SetupOpenMode();
    // Covers an opening that has no free claim from the start: it is registered and announced
    // before any touch. The default mode is left out because it registers when a capsule is
    // chosen.
    if (_openMode != GachaOpenType::Default) CheckAvailableFreeReward();
}

void GachaMachine::SetupOpenMode() {
    if (_openMode == GachaOpenType::Default) return SetupDefault();
    // Only the default mode chooses a capsule by touching it; elsewhere the touch areas would lie over the claim
    // buttons and swallow their taps.
    for (const Ref<ShowCapsulePoint>& point : showCapsulePoints) {
        if (ShowCapsulePoint* each = point.Get()) each->ResetButton();
    }
    const std::vector<GachaCapsuleButtonType> types = GachaponController::Instance().GetCurrentCostValues();
    for (size_t i = 0; i < _capsules.size(); ++i) {
        // Fewer types than capsules is allowed; the capsules beyond the list get None.
        if (GachaCapsule* capsule = Capsule(i))
            capsule->SetButtonType(i < types.size() ? types[i] : GachaCapsuleButtonType::None);
    }
    switch (_openMode) {
        case GachaOpenType::AllOpen: return SetupAllOpen();
        case GachaOpenType::AllClose: return SetupAllClose();
        case GachaOpenType::OpenAfterBuy: return OfferInTurn(0);
        case GachaOpenType::OpenAfterBuyWithShow: return ShowInTurn(0);
        default: return;
    }
}

// ---- the shared rules

void GachaMachine::TryRegisterOpenGacha() {
    // Claims and CheckAvailableFreeReward may both get here, and the flag lets only the first call
    // count and pay. The lower limit of 0 on the price keeps a negative one from adding Gears.
    if (std::exchange(_isRegistered, true)) return;
    LootBoxSystem::LootBoxData::Instance().OpenLootBox(LootBoxSystem::LootBoxType::Gachapon);
    CurrencySystem::CurrencyData::Instance().Decrease(CurrencyType::Gears, std::max(0, _requiredCoinsCount));
}

// RewardAfterFree counts as free only while it keeps that type; TryChangeButtonType turns it into
// RewardVideo once the opening is registered.
bool GachaMachine::IsFreeNow(const GachaCapsule& capsule) {
    if (capsule.IsClaimReward() || !capsule.HasButton()) return false;
    return capsule.CurrentButtonType == GachaCapsuleButtonType::Free ||
           capsule.CurrentButtonType == GachaCapsuleButtonType::RewardAfterFree;
}

// Raises `_onCollectFreeReward` once, when capsules are left but none is free. With types Free,
// RewardVideo and RewardVideo all on offer, nothing happens at first; after the free one is
// claimed, two are left, neither free, and the event is raised.
void GachaMachine::CheckAvailableFreeReward() {
    if (_freeRewardRaised || _isHiding) return;
    // The capsules that can be claimed now: in turn, only the one offered; otherwise every one left.
    const bool inTurn = _openMode == GachaOpenType::OpenAfterBuy || _openMode == GachaOpenType::OpenAfterBuyWithShow;
    bool anyLeft = false;
    bool anyFree = false;
    for (size_t i = inTurn ? _offered : 0; i < _capsules.size(); ++i) {
        const GachaCapsule* capsule = Capsule(i);
        if (!capsule || capsule->IsClaimReward()) continue;
        anyLeft = true;
        anyFree = anyFree || IsFreeNow(*capsule);
        if (inTurn) break;
    }
    // With nothing left the opening is over; with a free claim left the player has a way on.
    if (!anyLeft || anyFree) return;
    // Set before the event, so a listener that leads back here finds the work done. The opening is
    // registered first, so listeners already see it as paid.
    _freeRewardRaised = true;
    TryRegisterOpenGacha();
    _onCollectFreeReward.Raise();
}

// Does nothing before the opening is registered, so claim handlers must call TryRegisterOpenGacha
// first. Capsules already claimed keep their type.
void GachaMachine::TryChangeButtonType() {
    if (!_isRegistered) return;
    for (const Ref<GachaCapsule>& entry : _capsules) {
        GachaCapsule* capsule = entry.Get();
        if (capsule && !capsule->IsClaimReward() &&
            capsule->CurrentButtonType == GachaCapsuleButtonType::RewardAfterFree)
            capsule->ChangeButtonType(GachaCapsuleButtonType::RewardVideo);
    }
}

// InitializeCapsule must have put the reward in before this, because the item is looked up on the
// capsule's reward object; without one nothing is given.
void GachaMachine::GiveReward(GachaCapsule& capsule, OpenItemMethodType method) {
    if (LootBoxSystem::BaseLootBoxItem* item = ItemOf(capsule)) item->GiveItem(method);
}

// Plays effects only. The reward itself was credited by GiveReward, so a capsule without an item
// merely plays the sound.
void GachaMachine::ShowClaim(GachaCapsule& capsule) {
    Feedbacks().PlayClaimNewCapsuleFeedback();
    if (LootBoxSystem::BaseLootBoxItem* item = ItemOf(capsule)) {
        item->PlayCollectEffect();
        item->ShowCollect({});
    }
}

void GachaMachine::CountClaim() {
    ++_claims;
    // The test is for equality, so the event is raised by the claim that completes the count and
    // by no other.
    if (_claims == static_cast<int>(_capsules.size())) _onAllRewardCollected.Raise();
}

// ---- Default

void GachaMachine::SetupDefault() {
    for (const Ref<ShowCapsulePoint>& entry : showCapsulePoints) {
        ShowCapsulePoint* point = entry.Get();
        if (!point) continue;
        Listen(point->OnClick(), [this](GachaCapsule* chosen) {
            // The first click resets every point, not just the one touched, so that a second
            // capsule cannot be chosen and paid for.
            for (const Ref<ShowCapsulePoint>& each : showCapsulePoints) {
                if (ShowCapsulePoint* reset = each.Get()) reset->ResetButton();
            }
            if (chosen && !_isHiding) OpenMainCapsule(*chosen);
        }).Release();
    }
}

// Pays, counts and gives at once, then moves the capsules into place and opens the chosen one when
// it arrives.
void GachaMachine::OpenMainCapsule(GachaCapsule& capsule) {
    _onFirstCapsuleClick.Raise();
    Feedbacks().PlayOpenCapsuleFeedback();
    _isRegistered = true;
    LootBoxSystem::LootBoxData::Instance().OpenLootBox(LootBoxSystem::LootBoxType::Gachapon);
    CurrencySystem::CurrencyData::Instance().Decrease(CurrencyType::Gears, std::max(0, _requiredCoinsCount));

    // Whichever capsule is chosen holds the first reward.
    _mainCapsule = &capsule;
    // One capsule and one reward leave their lists together, so the indexes match again. With four
    // of each and capsule 2 chosen, it takes reward 0, and capsules 0, 1 and 3 now stand at 0 to 2
    // beside rewards 1, 2 and 3.
    std::erase_if(_capsules, [&capsule](const Ref<GachaCapsule>& each) { return each.Get() == &capsule; });
    _mainReward = _rewards.front();
    _rewards.erase(_rewards.begin());
    // Paid and given in one step: the reward goes in now, its look when the capsule stands at the show point.
    capsule.InitializeCapsule(*_mainReward, nullptr);
    GiveReward(capsule, OpenItemMethodType::Free);

    const float duration = std::max(moveToShowMainRewardDuration, 0.0f);
    for (size_t i = 0; i < _capsules.size(); ++i) {
        GachaCapsule* other = Capsule(i);
        SceneObject* place = i < openCapsulePoints.size() ? openCapsulePoints[i].Get() : nullptr;
        // A capsule without a place of its own stays where it is; the others still move.
        if (!other || !place) continue;
        const Ref<SceneObject> moving(&other->Host());
        const Vec3 from = other->Host().Position();
        const Quat turn = other->Host().Rotation();
        const Vec3 to = place->Position();
        const Quat toTurn = place->Rotation();
        Tween(this, 0.0f, 1.0f, duration, [moving, from, turn, to, toTurn](const float& t) {
            if (SceneObject* object = moving.Get()) object->SetPose(Lerp(from, to, t), Slerp(turn, toTurn, t));
        });
    }
    const Ref<SceneObject> main(&capsule.Host());
    const Vec3 from = capsule.Host().Position();
    const Quat turn = capsule.Host().Rotation();
    // Without a show point the capsule is tweened onto its own pose, so the wait and the opening
    // at its end still take place.
    SceneObject* place = showRewardPoint ? showRewardPoint.Get() : &capsule.Host();
    const Vec3 to = place->Position();
    const Quat toTurn = place->Rotation();
    Tween(this, 0.0f, 1.0f, duration, [main, from, turn, to, toTurn](const float& t) {
        if (SceneObject* object = main.Get()) object->SetPose(Lerp(from, to, t), Slerp(turn, toTurn, t));
    }).OnComplete([this] {
        GachaCapsule* chosen = _mainCapsule.Get();
        if (!chosen) return;
        chosen->AttachPanel(TryGetInfoPanel(_mainReward.Get()));
        if (LootBoxSystem::BaseLootBoxItem* item = ItemOf(*chosen)) item->PlayCollectEffect();
        // Raised as the opening begins, not when it has finished.
        _onOpenCapsule.Raise();
        chosen->OpenCapsule(true, {});
    });
}

// Shows a reward that OpenMainCapsule has already given. The callback waits for the item's effect,
// or comes at once when there is no item; the capsule's hiding is not waited for.
void GachaMachine::ClaimMainReward(Callback callback) {
    Feedbacks().PlayClaimMainRewardFeedback();
    GachaCapsule* main = _mainCapsule.Get();
    LootBoxSystem::BaseLootBoxItem* item = main ? ItemOf(*main) : nullptr;
    if (item) {
        item->ShowCollect(callback);
    } else if (callback) {
        callback();
    }
    if (main) main->Hide({});
}

void GachaMachine::ShowOtherRewards(Callback callback) {
    Feedbacks().PlayOpenRewardCapsuleFeedback();
    // The number of capsules still opening, shared by their callbacks because it must outlive this
    // method. The one that brings it to zero calls back.
    auto left = std::make_shared<size_t>(0);
    for (size_t i = 0; i < _capsules.size(); ++i) {
        GachaCapsule* capsule = Capsule(i);
        // Capsules without a matching reward stay closed and are not counted, so the callback does
        // not wait for them.
        if (!capsule || i >= _rewards.size() || !_rewards[i]) continue;
        capsule->InitializeCapsule(*_rewards[i], TryGetInfoPanel(_rewards[i].Get()));
        _onOpenOtherCapsules.Raise();
        ++*left;
        capsule->OpenCapsule(false, Bind([left, callback] {
                                 if (--*left == 0 && callback) callback();
                             }));
    }
    if (*left == 0 && callback) callback();
}

void GachaMachine::ClaimOtherRewards(Callback callback) {
    Feedbacks().PlayClaimOtherRewardFeedback();
    // Starts at 1 as a hold for the loop itself, so an effect that ends at once cannot bring it to
    // zero while capsules are still being added. Three capsules raise it to 4, and the three
    // effects and the last `done` take it back to 0; with no capsules that last call alone calls
    // back.
    auto left = std::make_shared<size_t>(1);
    const auto done = [left, callback] {
        if (--*left == 0 && callback) callback();
    };
    for (size_t i = 0; i < _capsules.size(); ++i) {
        GachaCapsule* capsule = Capsule(i);
        if (!capsule) continue;
        // A capsule that ShowOtherRewards never opened has no reward object yet, so it is put in
        // now; otherwise there would be no item to collect.
        if (!capsule->Reward() && i < _rewards.size() && _rewards[i]) capsule->InitializeCapsule(*_rewards[i], nullptr);
        LootBoxSystem::BaseLootBoxItem* item = ItemOf(*capsule);
        if (!item) continue;
        item->CollectItem(OpenItemMethodType::Ads);
        ++*left;
        item->ShowCollect(Bind(done));
        capsule->Hide({});
    }
    done();
}

// ---- AllOpen, AllClose and the two modes in turn

void GachaMachine::SetupAllOpen() {
    // Capsules open one after another before any claim, so the player sees the rewards first. Each
    // gets its button only when it has opened.
    for (size_t i = 0; i < _capsules.size(); ++i) {
        After(delayBetweenOpenCapsules * static_cast<float>(i), [this, i] {
            GachaCapsule* capsule = Capsule(i);
            if (!capsule || _isHiding) return;
            capsule->InitializeCapsule(*_rewards[i], nullptr);
            capsule->OpenCapsuleFast(Bind([this, i] {
                if (GachaCapsule* opened = Capsule(i)) opened->InitializeBuyButton();
            }));
            Listen(capsule->OnClaimReward(), [this, i] {
                GachaCapsule* claimed = Capsule(i);
                if (!claimed) return;
                // The listener goes before anything is given, so a repeated signal from this
                // capsule cannot give its reward twice.
                claimed->OnClaimReward().RemoveAll();
                claimed->PlayClaimAnimation();
                TryRegisterOpenGacha();
                GiveReward(*claimed, OpenItemMethodType::Free);
                // The order matters: registering allows the retyping, and the retyping must come
                // before the check. After a claim of Free beside a RewardAfterFree, the latter
                // becomes RewardVideo, so the check finds nothing free and raises its event.
                TryChangeButtonType();
                CheckAvailableFreeReward();
                ShowClaim(*claimed);
                CountClaim();
            }).Release();
        }).Release();
    }
}

// Capsules stay closed until claimed, and a reward is put in only then, which lets the claim
// decide which reward it is.
void GachaMachine::SetupAllClose() {
    for (size_t i = 0; i < _capsules.size(); ++i) {
        GachaCapsule* capsule = Capsule(i);
        if (!capsule) continue;
        capsule->InitializeBuyButton();
        Listen(capsule->OnClaimReward(), [this, i] {
            GachaCapsule* claimed = Capsule(i);
            if (!claimed) return;
            claimed->OnClaimReward().RemoveAll();
            TryRegisterOpenGacha();
            TryChangeButtonType();
            // With fake random, rewards go out in the order of the claims, not by position:
            // touching capsule 2 first gives reward 0, where otherwise it would give reward 2.
            const size_t reward = GachaponController::Instance().UseFakeRandom() ? static_cast<size_t>(_claims) : i;
            claimed->InitializeCapsule(*_rewards[std::min(reward, _rewards.size() - 1)], nullptr);
            GiveReward(*claimed, OpenItemMethodType::Free);
            // Raised at the claim, not after the opening, so a second claim made while this
            // capsule still opens takes the next reward.
            ++_claims;
            claimed->OpenCapsuleFast(Bind([this, i] {
                CheckAvailableFreeReward();
                if (GachaCapsule* opened = Capsule(i)) ShowClaim(*opened);
                if (_claims == static_cast<int>(_capsules.size())) _onAllRewardCollected.Raise();
            }));
        }).Release();
    }
}

// Offers one closed capsule at a time; the next is offered from the callback of this one's
// opening, so the turns never overlap.
void GachaMachine::OfferInTurn(size_t index) {
    _offered = index;
    GachaCapsule* capsule = Capsule(index);
    if (!capsule || _isHiding) return;
    capsule->InitializeBuyButton();
    Listen(capsule->OnClaimReward(), [this, index] {
        GachaCapsule* claimed = Capsule(index);
        if (!claimed) return;
        claimed->InitializeCapsule(*_rewards[index], nullptr);
        claimed->OnClaimReward().RemoveAll();
        TryRegisterOpenGacha();
        TryChangeButtonType();
        GiveReward(*claimed, OpenItemMethodType::Free);
        // Moved on before the opening ends, so that the check in the callback judges the capsule
        // about to be offered and not the one just claimed.
        _offered = index + 1;
        claimed->OpenCapsuleFast(Bind([this, index] {
            CheckAvailableFreeReward();
            if (GachaCapsule* opened = Capsule(index)) ShowClaim(*opened);
            if (index + 1 < _capsules.size()) return OfferInTurn(index + 1);
            _onAllRewardCollected.Raise();
        }));
    }).Release();
}

// Like OfferInTurn, but the capsule opens with its reward in view first and gets its button
// afterwards, so the claim only has effects left to show.
void GachaMachine::ShowInTurn(size_t index) {
    _offered = index;
    GachaCapsule* capsule = Capsule(index);
    if (!capsule || _isHiding) return;
    capsule->InitializeCapsule(*_rewards[index], nullptr);
    capsule->OpenCapsuleFast(Bind([this, index] {
        if (GachaCapsule* opened = Capsule(index)) opened->InitializeBuyButton();
    }));
    Listen(capsule->OnClaimReward(), [this, index] {
        GachaCapsule* claimed = Capsule(index);
        if (!claimed) return;
        claimed->OnClaimReward().RemoveAll();
        TryRegisterOpenGacha();
        claimed->PlayClaimAnimation();
        GiveReward(*claimed, OpenItemMethodType::Free);
        ShowClaim(*claimed);
        if (index + 1 >= _capsules.size()) return _onAllRewardCollected.Raise();
        // Comes before the check because it moves `_offered` to the next capsule, the one the
        // check has to judge. After the last capsule there is nothing to judge, and the line above
        // has already returned.
        ShowInTurn(index + 1);
        TryChangeButtonType();
        CheckAvailableFreeReward();
    }).Release();
}

// ---- closing

void GachaMachine::Hide(Callback callback) {
    // A second call returns without running its callback. The flag also stops capsules still
    // waiting to open, further offers and the check for free claims.
    if (std::exchange(_isHiding, true)) return;
    // Nothing may be claimed while the machine closes: the last claim would close it a second time.
    for (const Ref<GachaCapsule>& capsule : allCapsules) {
        // The walk goes over `allCapsules`, because `_capsules` no longer holds the one chosen in
        // the default mode.
        if (GachaCapsule* each = capsule.Get()) each->DisableButton();
    }
    for (const Ref<ShowCapsulePoint>& point : showCapsulePoints) {
        if (ShowCapsulePoint* each = point.Get()) each->ResetButton();
    }
    PlayThen(*this, closeAnimation.Get(), _closeEnd, Bind([this, callback] {
        // The machine is given up before the callback runs, so the callback must not count on
        // using it.
        GetWorld().Destroy(&Host());
        if (callback) callback();
    }));
}

}  // namespace GachaSystem
