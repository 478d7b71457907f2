/*
 * Builds the track's cells, feeds landed stars to them and plays the unlock once the flight is
 * over. `Initialize` must come first: it picks the current cell and listens for the moment that
 * cell has its stars. Each `CollectStar` then passes one star on, and `CheckComplete` reads the
 * flag set by that listener to choose between reporting no unlock and playing one. Scrolling stays
 * off in between, so the landing point does not move under the flying stars.
 */
#include "economy/progress/unlock_vehicle_progress.h"

#include <algorithm>

#include "economy/progress/unlock_vehicle_controller.h"
#include "economy/progress/unlocked_vehicle.h"
#include "economy/shop/content_item.h"
#include "economy/skins/custom_scroll_rect.h"
#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "levels/lifecycle/mission_manager.h"

namespace UnlockVehicleSystem {
namespace {

/// s before the next cell's connector turns back to its locked look.
constexpr float LineDelay = 0.1f;

}  // namespace

void UnlockVehicleProgress::Describe(Fields<UnlockVehicleProgress>& fields) {
    fields.Inherit<Component>();
    fields.Required("unlockedVehicleRoot", &UnlockVehicleProgress::unlockedVehicleRoot);
    fields.Required("unlockedVehicleTemplate", &UnlockVehicleProgress::unlockedVehicleTemplate);
    fields.Optional("scrollRect", &UnlockVehicleProgress::scrollRect);
    fields.Optional("cellSize", &UnlockVehicleProgress::cellSize);
}

// Appends to the cell list without clearing it, so it is meant to run once. If it returns early
// there is no current cell and `CanCollect` stays false.
void UnlockVehicleProgress::Initialize(int levelStars) {
    const UnlockVehicleController& track = UnlockVehicleController::Instance();
    const auto* missions = Core::MissionSystem::MissionManager::InstanceIfExist();
    UiRect* root = unlockedVehicleRoot.Get();
    const Template* cellTemplate = unlockedVehicleTemplate.Get();
    if (!missions || !root || !cellTemplate) return;
    // The saved total must already include this level's stars; taking them off gives the state the
    // track shows before they land.
    int64_t before = int64_t{track.GetCollectStarsCount()} - levelStars;
    for (const auto& stage : missions->MissionsProgressInfos()) {
        const auto& items = track.UnlockVehicleShopItems();
        const auto item = std::find_if(items.begin(), items.end(), [&](const auto& each) {
            return each && each->VehicleType() == stage.unlockVehicleType;
        });
        if (item == items.end()) continue;
        auto* cell = GetWorld().Instantiate(*cellTemplate, &root->Host()).FindInChildren<UnlockedVehicle>(true);
        if (!cell) continue;
        const int64_t cost = int64_t{3} * stage.completeLevelCount;
        // With costs of 6, 9 and 12 and 8 stars before the level, the first cell is unlocked and
        // leaves 2, the second misses 7, and the third misses its full 12 because `before` is 0 by
        // then.
        const int64_t left = cost - before;
        if (left <= 0) {
            cell->Initialize(**item, 0);
            cell->UnlockVehicle(true);
            before -= cost;
        } else {
            cell->Initialize(**item, SaturateToInt(left));
            before = 0;
        }
        _unlockedVehicles.push_back(cell);
    }
    if (_unlockedVehicles.empty()) return;
    _unlockedVehicles.front()->DisableLine();
    // Chosen once and kept while the stars land, even after this cell has all it needs.
    _currentVehicle = FirstMissingStars();
    if (UnlockedVehicle* current = _currentVehicle.Get()) {
        current->SetSelected(true);
        if (UnlockedVehicle* following = CellAfter(current)) following->PlayChangeLineAnimation(true, true);
        // When the current cell reports that it has its stars, the search runs again to find where
        // the surplus goes; it gives null if no cell misses stars.
        Listen(current->OnCollectToUnlock(), [this] {
            _nextVehicle = FirstMissingStars();
            _onUnlock = true;
        }).Release();
    }
    const int count = static_cast<int>(_unlockedVehicles.size());
    root->size.x = static_cast<float>(cellSize * count);
    for (int i = 0; i < count; ++i) {
        if (auto* rect = _unlockedVehicles[i]->Host().Find<UiRect>()) {
            // Spreads the cells evenly around the root's centre: with 4 cells of 180 the positions
            // are -270, -90, 90 and 270.
            rect->position = {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * cellSize, 0};
        }
    }
    if (auto* scroll = scrollRect.Get()) {
        // The root's width has just changed, so the layout must be rebuilt before the scroll range
        // is read, and the range must be known before the offset below is clamped to it.
        if (auto* rect = scroll->Host().Find<UiRect>()) GetWorld().System<UiSystem>().Rebuild(*rect);
        _scrollBorder = scroll->GetScrollRange();
    }
    root->position = {GetTargetOffset(_currentVehicle.Get()), 0};
    SetScrolling(!_currentVehicle);
}

Vec3 UnlockVehicleProgress::GetTargetPointToCollectStar() const {
    const UnlockedVehicle* current = _currentVehicle.Get();
    return current ? current->TargetToCollect()->Position() : Host().Position();
}

void UnlockVehicleProgress::CollectStar() {
    // The next cell goes before the current one, so the star that completes the current cell is
    // not counted twice. If the current cell misses 2 stars and 3 land, the second sets
    // `_nextVehicle` too late for itself, and the third is the first to reach the next cell.
    if (UnlockedVehicle* next = _nextVehicle.Get()) next->CollectStart(false);
    if (UnlockedVehicle* current = _currentVehicle.Get()) current->CollectStart(true);
}

void UnlockVehicleProgress::CheckComplete(Delegate<bool> callback) {
    UnlockedVehicle* current = _currentVehicle.Get();
    if (!_onUnlock || !current) {
        SetScrolling(true);
        return callback(false);
    }
    if (UnlockedVehicle* following = CellAfter(current)) {
        // Holds a reference and looks it up again, since the cell may be gone when the delay ends.
        Component::After(LineDelay, [cell = Ref<UnlockedVehicle>(following)] {
            if (UnlockedVehicle* line = cell.Get()) line->PlayChangeLineAnimation(false, false);
        }).Release();
    }
    // Scrolling and the caller's callback both wait until the cell reports that its unlock is
    // finished.
    current->UnlockVehicle(false, Callback(this, [this, callback] {
                               SetScrolling(true);
                               callback(true);
                           }));
}

float UnlockVehicleProgress::GetTargetOffset(const UnlockedVehicle* cell) const {
    const auto at = std::find_if(_unlockedVehicles.begin(), _unlockedVehicles.end(),
                                 [cell](const Ref<UnlockedVehicle>& each) { return each.Get() == cell; });
    // A cell that is not in the list, such as null when nothing misses stars, gives the last cell.
    const int index = at == _unlockedVehicles.end() ? static_cast<int>(_unlockedVehicles.size()) - 1
                                                    : static_cast<int>(at - _unlockedVehicles.begin());
    const float width = static_cast<float>(cellSize * static_cast<int>(_unlockedVehicles.size()));
    // The shift that brings the cell to the view's centre. With 5 cells of 180, cell 1 sits at
    // -180 and the offset is 450 - 1.5 * 180 = 180.
    const float offset = width * 0.5f - (static_cast<float>(index) + 0.5f) * static_cast<float>(cellSize);
    // Content narrower than the viewport stays centred.
    if (_scrollBorder.min > _scrollBorder.max) return 0;
    return Clamp(offset, _scrollBorder.min, _scrollBorder.max);
}

UnlockedVehicle* UnlockVehicleProgress::FirstMissingStars() const {
    for (const Ref<UnlockedVehicle>& cell : _unlockedVehicles) {
        if (cell && cell->StarsLeft() > 0) return cell.Get();
    }
    return nullptr;
}

UnlockedVehicle* UnlockVehicleProgress::CellAfter(const UnlockedVehicle* cell) const {
    // Stops one short of the end, so the last cell has no follower and gives null.
    for (size_t i = 0; i + 1 < _unlockedVehicles.size(); ++i) {
        if (_unlockedVehicles[i].Get() == cell) return _unlockedVehicles[i + 1].Get();
    }
    return nullptr;
}

void UnlockVehicleProgress::SetScrolling(bool enabled) {
    // A track narrower than its view has nowhere to go, and a scroll view would pin it to the left edge.
    if (auto* scroll = scrollRect.Get()) scroll->SetEnabled(enabled && _scrollBorder.min < _scrollBorder.max);
}

}  // namespace UnlockVehicleSystem
