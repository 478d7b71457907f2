// The win screen's star track: one cell per stage whose vehicle has a track item, in stage order, each showing the
// stars it still misses from the star total before this level; the first cell still missing stars is the current
// one, where this level's stars land. Stars beyond the current cell's need count down the next cell. The track
// scrolls only once no star is to land. Canvas units.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/kit/values/min_max.h"

class Template;
class UiRect;

namespace VehicleCustomizationSystem {
class CustomScrollRect;
}

namespace UnlockVehicleSystem {

class UnlockedVehicle;

class UnlockVehicleProgress final : public Component {
public:
    static void Describe(Fields<UnlockVehicleProgress>& fields);

    Ref<UiRect> unlockedVehicleRoot;
    Ref<Template> unlockedVehicleTemplate;
    Ref<VehicleCustomizationSystem::CustomScrollRect> scrollRect;
    int cellSize = 180;

    /// Builds the cells from the saved total less `levelStars`, the stars of the level just completed.
    void Initialize(int levelStars);
    bool CanCollect() const { return _currentVehicle.Get() != nullptr; }
    Vec3 GetTargetPointToCollectStar() const;
    /// One landed star.
    void CollectStar();
    /// Ends the flight: true to the callback once the current cell's unlock has played and its screen was claimed.
    void CheckComplete(Delegate<bool> callback);

    const std::vector<Ref<UnlockedVehicle>>& Cells() const { return _unlockedVehicles; }
    UnlockedVehicle* CurrentVehicle() const { return _currentVehicle.Get(); }

private:
    float GetTargetOffset(const UnlockedVehicle* cell) const;
    UnlockedVehicle* FirstMissingStars() const;
    UnlockedVehicle* CellAfter(const UnlockedVehicle* cell) const;
    void SetScrolling(bool enabled);

    std::vector<Ref<UnlockedVehicle>> _unlockedVehicles;
    Ref<UnlockedVehicle> _currentVehicle;
    Ref<UnlockedVehicle> _nextVehicle;
    MinMaxFloat _scrollBorder;
    bool _onUnlock = false;
};

}  // namespace UnlockVehicleSystem
