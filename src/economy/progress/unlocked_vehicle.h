// One cell of the star track: the vehicle's icon (grey while locked, in its own colours once claimed), the stars
// still missing, the connector line to the previous cell, and the point where flying stars land. Its animations are
// timelines of the kit's tweens.
#pragma once

#include "engine/core/color.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "vehicles/model/vehicle_type.h"

class Text;
class UiImage;
class UiModel;

namespace ShopSystem {
class VehicleCustomizeShopItem;
}

namespace Veltweens {
class VeltweenAnimation;
}

namespace UnlockVehicleSystem {

class UnlockedVehicle final : public Component {
public:
    static void Describe(Fields<UnlockedVehicle>& fields);

    Ref<UiModel> icon;
    /// The icon's tint while the vehicle is locked.
    Color lockedColor = Color::FromHex(0x8A93A6);
    Ref<UiImage> line;
    Ref<Veltweens::VeltweenAnimation> lineAnimation;
    Ref<Text> starCounter;
    Ref<SceneObject> targetToCollect;
    Ref<Veltweens::VeltweenAnimation> collectStartAnimation;
    Ref<Veltweens::VeltweenAnimation> selectAnimation;
    Ref<Veltweens::VeltweenAnimation> unlockAnimation;
    Ref<Veltweens::VeltweenAnimation> changeLineAnimation;
    Curve unlockSpriteCurve = Curve::Linear();

    VehicleType Type() const { return _vehicleType; }
    int StarsLeft() const { return _starsLeft; }
    SceneObject* TargetToCollect() const { return targetToCollect ? targetToCollect.Get() : &Host(); }
    /// Raised when a landing star takes the missing stars to 0.
    Event<>& OnCollectToUnlock() { return _onCollectToUnlock; }

    void Initialize(const ShopSystem::VehicleCustomizeShopItem& item, int starsLeft);
    /// Marks the cell as the current one: in colour, its selection shown.
    void SetSelected(bool immediately, Callback callback = {});
    /// One landed star; a cell at 0 keeps its counter.
    void CollectStart(bool useAnimation);
    /// Claims the cell; animated, it opens the unlock-vehicle screen at the end and hands it the callback.
    void UnlockVehicle(bool immediately, Delegate<> callback = {});
    void DisableLine();
    /// To its begin or its end state, at once or played.
    void PlayChangeLineAnimation(bool immediately, bool toEnd);

private:
    void SetIconColor(const Color& color);
    void WriteCounter();

    VehicleType _vehicleType = VehicleType::None;
    int _starsLeft = 0;
    bool _isLineVisible = true;
    Event<> _onCollectToUnlock;
    TweenHandle _tint;
    Subscription _lineEnd;
    Subscription _unlockEnd;
    Subscription _selectEnd;
};

}  // namespace UnlockVehicleSystem
