// What the pilot knows of the vehicle garage. Once a run, at the start of a level whose HUD offers the garage, it
// waits a moment for the button and taps it. On the garage it swipes the stage to turn the vehicle, then walks the
// vehicle list with the arrows and buys one skin of each kind of price it meets: a money price (tapping the money
// advert beside the price until it can pay), an advert, and a reached level (whose button opens the skin, which then
// shows as owned once the list is built again, and is equipped). Every skin it buys it equips, and then it leaves by
// the cross. From then on it checks that each vehicle it drives wears the skin it equipped for that vehicle.
//
// It reads only what a player sees: which cells show which state and price, which button is up, which vehicle the
// stage shows, the turn of the stage.
#include <fmt/core.h>

#include "economy/shop/content_item.h"
#include "economy/shop/cost_value.h"
#include "economy/skins/vehicle_customize_controller.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game_session.h"
#include "levels/lifecycle/level.h"
#include "pilot.h"
#include "presentation/customisation/customization_button_kit.h"
#include "presentation/customisation/garage_rewarded_button.h"
#include "presentation/customisation/vehicle_customization_screen.h"
#include "presentation/customisation/vehicle_preview.h"
#include "presentation/screens/game_screen.h"
#include "presentation/screens/screen_manager.h"
#include "presentation/widgets/animated_button.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"

namespace {

using ScreenSystem::AnimatedButton;
using ScreenSystem::ShopCellState;
using ShopSystem::CostType;
using VehicleCustomizationSystem::VehicleCustomizationScreen;
using VehicleCustomizationSystem::VehicleSkinCell;

/// How long the pilot waits at a level's start for the garage button, s of game time.
constexpr double WaitForGarageSeconds = 3;
/// How long it looks at the garage before its first touch, and between touches, s.
constexpr double GarageLookSeconds = 1.0;
constexpr double GarageTouchSeconds = 0.6;
/// The most it spends in the garage, s.
constexpr double GarageGiveUpSeconds = 150;
/// The swipe over the stage: frames, and how far it goes across the screen.
constexpr int SwipeFrames = 12;
constexpr float SwipeShare = 0.4f;
constexpr int SwipeFinger = 3;

bool Answers(const AnimatedButton* button) {
    const Button* inner = button ? button->button.Get() : nullptr;
    return button && button->IsShown() && inner && inner->Host().IsActive() && inner->IsInteractable();
}

/// The garage when it is the screen on top; a message over it is the other screens' to deal with.
VehicleCustomizationScreen* OpenGarage() {
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens) return nullptr;
    const std::vector<ScreenSystem::Screen*> open = screens->ActiveScreens();
    return open.empty() ? nullptr : dynamic_cast<VehicleCustomizationScreen*>(open.back());
}

}  // namespace

bool Pilot::TryOpenGarage() {
    if (!_garageWanted) return false;
    // After its tap, the pilot keeps its hands off the dashboard while the garage comes up: a first touch of the
    // dashboard would take the garage button away before it had answered.
    if (_garageVisited) {
        if (_session.GetWorld().Time().unscaledTime - _garageOpenedAt > WaitForGarageSeconds) return false;
        LetGo();
        return true;
    }
    auto* screens = ScreenSystem::ScreenManager::InstanceIfExist();
    if (!screens || !_level) return false;
    const double now = _session.GetWorld().Time().time;
    if (_garageWaitLevel.Get() != _level.Get()) {
        _garageWaitLevel = _level.Get();
        _garageWaitSince = now;
    }
    if (now - _garageWaitSince > WaitForGarageSeconds) return false;
    for (ScreenSystem::Screen* screen : screens->ActiveScreens()) {
        auto* hud = dynamic_cast<ScreenSystem::GameScreen*>(screen);
        if (!hud) continue;
        LetGo();
        AnimatedButton* garage = hud->vehicleCustomizationButton.Get();
        if (_tapFrames == 0 && Answers(garage)) {
            _garageVisited = true;
            _garageOpenedAt = _session.GetWorld().Time().unscaledTime;
            TapButton(*garage->button);
        }
        return true;
    }
    return false;
}

void Pilot::SwipeStage() {
    const Vec2 size(_session.ScreenSize());
    const Vec2 from{size.x * (0.5f - SwipeShare / 2), size.y * 0.3f};
    const float t = float(_garageSwipe) / float(SwipeFrames);
    const Vec2 at = from + Vec2(size.x * SwipeShare * t, 0);
    if (_garageSwipe == 0) {
        _session.TouchDown(SwipeFinger, at);
    } else if (_garageSwipe < SwipeFrames) {
        _session.TouchMove(SwipeFinger, at);
    } else {
        _session.TouchUp(SwipeFinger, at);
    }
    ++_garageSwipe;
}

bool Pilot::PlayGarage() {
    VehicleCustomizationScreen* garage = OpenGarage();
    if (!garage) return false;
    LetGo();
    World& world = _session.GetWorld();
    const double now = world.Time().unscaledTime;
    if (_garageLookedAt.Get() != garage) {
        _garageLookedAt = garage;
        _garageTouchedAt = now;
        _garageSwipe = 0;
        _garageTurn.reset();
        _garageLevelItem = nullptr;
        return true;
    }
    if (_tapFrames > 0 || now - _garageTouchedAt < GarageLookSeconds) return true;
    auto* stage = garage->preview ? garage->preview->Scene() : nullptr;
    if (!stage) return true;

    // First the stage: a swipe across it must turn the vehicle.
    if (_trace) {
        const AnimatedButton* current = garage->buttonController ? garage->buttonController->CurrentButton() : nullptr;
        std::string cells;
        for (const VehicleSkinCell* cell : garage->vehicleSkinScrollbar->Cells()) {
            cells += fmt::format(" {}:{}{}", cell->ShopItem() ? cell->ShopItem()->Id() : 0,
                                 static_cast<int>(cell->CurrentState.Get()), cell->IsShown() ? "" : "(hidden)");
        }
        std::printf("garage: vehicle %d, cells%s, button %s, %zu kinds bought\n",
                    static_cast<int>(stage->CurrentVehicle()), cells.c_str(),
                    current && current->IsShown() ? current->Host().Name().c_str() : "none", _garageBought.size());
    }
    if (_garageSwipe <= SwipeFrames) {
        if (_garageSwipe == 0) {
            _garageTurn = stage->rotationRoot ? stage->rotationRoot->Rotation() : Quat();
            _session.Shot("garage");
        }
        SwipeStage();
        return true;
    }
    if (_garageTurn) {
        const Quat turned = stage->rotationRoot ? stage->rotationRoot->Rotation() : Quat();
        if (std::abs(glm::dot(turned, *_garageTurn)) > 0.9999f) _trouble = "the garage's stage did not turn to a swipe";
        _garageTurn.reset();
    }
    if (now - _garageTouchedAt < GarageTouchSeconds) return true;
    const auto touch = [&](const Button& button) {
        _garageTouchedAt = now;
        TapButton(button);
    };

    // An advert that did not pay out (none is ready in this run) leaves its skin for sale: the pilot goes on without.
    const bool allKinds = _garageBought.size() + (_garageAdvertTries > 1 ? 1 : 0) >= 3;
    if (now - _garageOpenedAt > GarageGiveUpSeconds && _trouble.empty()) {
        _trouble = fmt::format("the garage took too long: {} kinds of price bought", _garageBought.size());
    }
    if (allKinds || now - _garageOpenedAt > GarageGiveUpSeconds) {
        if (Answers(garage->exitButton.Get())) {
            if (_garageAdvertTries > 1) std::fprintf(stderr, "playtest: no advert paid out in the garage\n");
            _session.Shot("garage_done");
            touch(*garage->exitButton->button);
        }
        return true;
    }

    auto* kit = garage->buttonController.Get();
    auto* list = garage->vehicleSkinScrollbar.Get();
    if (!kit || !list) return true;
    const auto bought = [&](CostType type) {
        return std::find(_garageBought.begin(), _garageBought.end(), type) != _garageBought.end();
    };
    // The skin to buy: one shown for sale at a kind of price not bought yet, or the level-priced one now owned.
    VehicleSkinCell* target = nullptr;
    for (VehicleSkinCell* cell : list->Cells()) {
        const ShopSystem::CostValue* cost = cell->CostValue();
        if (!cell->IsShown() || !cost) continue;
        const ShopCellState state = cell->CurrentState.Get();
        const bool levelTapped = _garageLevelItem && cell->ShopItem() == _garageLevelItem.Get();
        if (levelTapped && state == ShopCellState::Opened) {
            target = cell;
            break;
        }
        const bool givenUp = cost->CostType() == CostType::RewardedVideo && _garageAdvertTries > 1;
        if (state == ShopCellState::Purchasable && !bought(cost->CostType()) && !levelTapped && !givenUp) {
            target = cell;
            break;
        }
    }
    // An equipped target was just bought: noted, with the vehicle it now dresses.
    if (VehicleSkinCell* chosen = garage->SelectedCell();
        chosen && chosen == _garageChosen.Get() && chosen->CurrentState.Get() == ShopCellState::Equipped) {
        if (const ShopSystem::CostValue* cost = chosen->CostValue()) {
            if (!bought(cost->CostType())) _garageBought.push_back(cost->CostType());
            const ShopSystem::VehicleCustomizeShopItem* item = chosen->ShopItem();
            _garageEquipped[item->VehicleType()] = item->VehicleVariantType();
            _session.Shot(fmt::format("garage_bought_{}", _garageBought.size()));
        }
        _garageChosen = nullptr;
        _garageLevelItem = nullptr;
        return true;
    }
    if (!target) {
        // Nothing more on this vehicle: the next one, or back along the list once at its end.
        AnimatedButton* next = garage->preview->nextButton.Get();
        AnimatedButton* prev = garage->preview->prevButton.Get();
        if (_garageLevelItem && !_garageStepBack && Answers(next)) {
            // Along and back again builds the list anew, which shows the opened skin as owned.
            touch(*next->button);
            _garageStepBack = true;
        } else if (_garageStepBack && Answers(prev)) {
            touch(*prev->button);
            _garageStepBack = false;
        } else if (Answers(next)) {
            touch(*next->button);
        } else if (_trouble.empty()) {
            _trouble = fmt::format("the garage offers {} kinds of price, not 3", _garageBought.size());
            _garageBought.resize(3);
        }
        return true;
    }
    if (garage->SelectedCell() != target) {
        _garageChosen = target;
        touch(*target->button);
        return true;
    }
    _garageChosen = target;
    AnimatedButton* current = kit->CurrentButton();
    if (!Answers(current)) return true;
    if (auto* money = dynamic_cast<ScreenSystem::Customization::GameCurrencyCustomizationBuyButton*>(current);
        money && !money->IsActive()) {
        // Out of reach: the money advert beside it first.
        if (auto* reward = kit->rewardButton.Get(); Answers(reward)) touch(*reward->button);
        return true;
    }
    if (dynamic_cast<ScreenSystem::Customization::RewardCustomizationBuyButton*>(current)) ++_garageAdvertTries;
    if (dynamic_cast<ScreenSystem::Customization::LevelCompletedCustomizationBuyButton*>(current)) {
        _garageLevelItem = target->ShopItem();
    }
    touch(*current->button);
    return true;
}

void Pilot::CheckEquippedSkin(const Game::Vehicle::VehicleInfo& vehicle) {
    auto wanted = _garageEquipped.find(vehicle.Type());
    const Game::Vehicle::VehicleVariant* skin = vehicle.CurrentVehicleVariant();
    if (wanted == _garageEquipped.end() || !skin || skin->VariantType() == wanted->second) return;
    if (_trouble.empty()) {
        _trouble = fmt::format("level {} shows a vehicle in another skin than the one equipped in the garage",
                               _level ? _level->Id() : 0);
    }
}
