/*
 * Drives one cell through its states: Initialize tints it as locked, SetSelected brings it into
 * colour, CollectStart counts landed stars down, and UnlockVehicle plays the claim. The animated
 * paths are chained by one-shot listeners on the end of a timeline, held in subscriptions that
 * cancel themselves when they fire. The animated claim runs connector, unlock animation and
 * unlock-vehicle screen in that order, and a missing piece is passed over so that the chain still
 * reaches its callback.
 */
#include "economy/progress/unlocked_vehicle.h"

#include "economy/progress/unlock_vehicle_screen.h"
#include "economy/shop/content_item.h"
#include "engine/content/fields.h"
#include "engine/render/assets/model.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "presentation/audio/game_feedbacks.h"
#include "presentation/screens/screen_manager.h"

namespace UnlockVehicleSystem {
namespace {

using Veltweens::VeltweenAnimation;

/// s between the end of the unlock and the unlock-vehicle screen, and before the connector plays.
constexpr float ScreenDelay = 0.1f;

}  // namespace

void UnlockedVehicle::Describe(Fields<UnlockedVehicle>& fields) {
    fields.Inherit<Component>();
    fields.Optional("icon", &UnlockedVehicle::icon);
    fields.Optional("lockedColor", &UnlockedVehicle::lockedColor);
    fields.Optional("line", &UnlockedVehicle::line);
    fields.Optional("lineAnimation", &UnlockedVehicle::lineAnimation);
    fields.Optional("starCounter", &UnlockedVehicle::starCounter);
    fields.Optional("targetToCollect", &UnlockedVehicle::targetToCollect);
    fields.Optional("collectStartAnimation", &UnlockedVehicle::collectStartAnimation);
    fields.Optional("selectAnimation", &UnlockedVehicle::selectAnimation);
    fields.Optional("unlockAnimation", &UnlockedVehicle::unlockAnimation);
    fields.Optional("changeLineAnimation", &UnlockedVehicle::changeLineAnimation);
    fields.Optional("unlockSpriteCurve", &UnlockedVehicle::unlockSpriteCurve);
}

void UnlockedVehicle::Initialize(const ShopSystem::VehicleCustomizeShopItem& item, int starsLeft) {
    _vehicleType = item.VehicleType();
    if (UiModel* picture = icon.Get()) picture->model = item.IconSprite();
    SetIconColor(lockedColor);
    _starsLeft = starsLeft;
    WriteCounter();
}

void UnlockedVehicle::SetIconColor(const Color& color) {
    if (UiModel* picture = icon.Get()) picture->color = color;
}

void UnlockedVehicle::WriteCounter() {
    if (Text* counter = starCounter.Get()) counter->SetText(std::to_string(_starsLeft));
}

// Without a select animation the animated request is handled like the immediate one, so the
// callback runs before this returns. Otherwise it runs when the animation reaches its end state.
void UnlockedVehicle::SetSelected(bool immediately, Callback callback) {
    VeltweenAnimation* select = selectAnimation.Get();
    if (immediately || !select) {
        // A tint tween still running would overwrite the white set on the next line.
        _tint.Kill();
        SetIconColor(Colors::White);
        if (select) select->SetEndState();
        return callback();
    }
    // The listener is added before the animation starts and cancels itself first, so a later
    // replay of the animation does not run this callback again.
    _selectEnd = select->OnSetEndState().listeners.Add(this, [this, callback] {
        _selectEnd.Cancel();
        callback();
    });
    select->PlayForwardFromStart();
    const Color start = icon ? icon->color : lockedColor;
    // The value runs from 1 to 0 and is the share of the starting colour: at 0.25 the icon is a
    // quarter starting colour and three quarters white. The clamp keeps a curve that overshoots
    // from leaving the range between the two colours.
    _tint = Tween(this, 1.0f, 0.0f, select->Duration(), [this, start](float grey) {
                SetIconColor(Interpolate(Colors::White, start, Clamp(grey, 0.0f, 1.0f)));
            }).SetEase(unlockSpriteCurve);
}

void UnlockedVehicle::CollectStart(bool useAnimation) {
    if (useAnimation) {
        if (VeltweenAnimation* collect = collectStartAnimation.Get()) collect->PlayForwardFromStart();
        Game::Audio::GameFeedbacks::Instance().PlayCollectStarFeedback();
    }
    // The count is tested before it is lowered, so it never goes below 0 and the event is raised
    // only on the step from 1 to 0: with 2 left, the first star raises nothing, the second raises
    // it, and a third changes nothing. Listeners run before the counter text is rewritten.
    if (_starsLeft > 0 && --_starsLeft == 0) _onCollectToUnlock.Raise();
    WriteCounter();
}

// The immediate path puts both animations at their end and leaves the callback unused; only the
// animated path carries it on.
void UnlockedVehicle::UnlockVehicle(bool immediately, Delegate<> callback) {
    VeltweenAnimation* unlock = unlockAnimation.Get();
    VeltweenAnimation* connector = lineAnimation.Get();
    if (immediately) {
        if (unlock) unlock->SetEndState();
        if (connector) connector->SetEndState();
        _tint.Kill();
        SetIconColor(Colors::White);
        return;
    }
    const auto openScreen = [this, callback] {
        _tint.Kill();
        SetIconColor(Colors::White);
        // The callback passes to the screen if it opens. If it does not, the callback runs here,
        // so whoever waits for the claim is not left hanging.
        After(ScreenDelay, [this, callback] {
            auto* screens = ScreenSystem::ScreenManager::Instance();
            auto* screen = dynamic_cast<UnlockVehicleScreen*>(
                screens ? screens->Show(ScreenSystem::ScreenType::UnlockVehicle, false) : nullptr);
            if (screen) {
                screen->Initialize(_vehicleType, callback);
            } else {
                callback();
            }
        }).Release();
    };
    // Reached from the connector's end or called directly when there is no connector to wait for.
    // Cancelling the line subscription first keeps a later end of the connector from starting the
    // unlock twice.
    const auto playUnlock = [this, unlock, openScreen] {
        _lineEnd.Cancel();
        if (!unlock) return openScreen();
        _unlockEnd = unlock->OnSetEndState().listeners.Add(this, [this, openScreen] {
            _unlockEnd.Cancel();
            openScreen();
        });
        unlock->PlayForward();
    };
    if (!connector) return playUnlock();
    _lineEnd = connector->OnSetEndState().listeners.Add(this, playUnlock);
    // With the line hidden there is nothing to watch, so the connector jumps to its end. If that
    // fires the listener, playUnlock has already cancelled the subscription and the check below
    // does not run it again.
    if (!_isLineVisible) {
        connector->SetBeginState();
        connector->SetEndState();
        // Standing at its end already fires nothing.
        if (_lineEnd.IsActive()) playUnlock();
    } else {
        // The connector is held as a reference and looked up again when the timer fires, since it
        // may be gone by then.
        After(ScreenDelay, [line = Ref<VeltweenAnimation>(connector)] {
            if (VeltweenAnimation* played = line.Get()) played->PlayForward();
        }).Release();
    }
}

void UnlockedVehicle::DisableLine() {
    if (UiImage* connector = line.Get()) connector->Host().SetActive(false);
    // UnlockVehicle reads this flag to skip the connector's playback, even when no line image is
    // assigned.
    _isLineVisible = false;
}

void UnlockedVehicle::PlayChangeLineAnimation(bool immediately, bool toEnd) {
    VeltweenAnimation* change = changeLineAnimation.Get();
    if (!change) return;
    if (toEnd) {
        immediately ? change->SetEndState() : change->PlayForward();
    } else {
        immediately ? change->SetBeginState() : change->PlayBackward();
    }
}

}  // namespace UnlockVehicleSystem
