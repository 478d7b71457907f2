// The upper half of the vehicle customisation screen: a 3D stage far from everything at (1000, 1000, 1000) with its
// own camera, light and floor, holding a frozen copy of every previewable vehicle of which one shows at a time; a
// finger swipe with release inertia that turns it; and a horizontal list of vehicles that picks the previewed one, by
// tap or by scrolling. Every change of the previewed vehicle is told through `OnVehicleChange`; the skin chosen on the
// screen is put on the stage's vehicle with `ChangeVehicleSkin`.
//
// A vehicle is swapped `showVehicleDelay` seconds after it is chosen: the one leaving takes its equipped skin back and
// hides, and the new one drops in from `upValueToShow` metres. Only the latest choice is pending, so choosing A, B and
// A again quickly leaves A. Swipe speeds are in pixels per frame; the list's units are canvas units.
#pragma once

#include <string>
#include <vector>

#include "engine/reactive/event.h"
#include "engine/reactive/reactive_property.h"
#include "engine/render/assets/model.h"
#include "engine/tween/tween.h"
#include "foundation/kit/ui_system/view.h"
#include "vehicles/model/vehicle_type.h"

class Button;
class Template;
class Text;
class UiImage;
class UiModel;
class UiRect;

namespace Game::Vehicle {
class VehicleInfo;
}
namespace Veltweens {
class VeltweenAnimation;
}
namespace ScreenSystem {
class AnimatedButton;
}

namespace VehicleCustomizationSystem {

class CustomScrollRect;

/// Turns a finger's horizontal travel into movement, with inertia after the release.
class SwipeHandler final : public Component {
public:
    static void Describe(Fields<SwipeHandler>& fields);

    float minReleaseSpeed = 2;    // px per frame: a slower release starts no inertia
    float maxRotationSpeed = 60;  // px per frame
    float slowDownSpeed = 3;      // per second
    float stopSpeed = 0.2f;       // px per frame
    /// Interface objects a swipe may start on; a touch on nothing of the interface may start one too.
    std::vector<Ref<SceneObject>> raycastAllowed;

    Event<Vec3>& OnMovement() { return _onMovement; }
    bool IsCoasting() const { return _inertMovementDisposable.IsActive(); }

protected:
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool IsAllowedAt(Vec2 point) const;
    void Release();

    Vec3 _previousTouchPoint{0};
    Vec3 _currentVelocity{0};
    bool _isEnabled = false;
    Subscription _inertMovementDisposable;
    Event<Vec3> _onMovement;
};

/// The 3D stage: its vehicles under `vehicleSpawnRoot`, turned by `rotationRoot`.
class VehiclePreviewScene final : public Component {
public:
    struct VehiclePreview {
        static void Describe(Fields<VehiclePreview>& fields);
        Ref<Template> vehicle;
        Vec3 baseOffset{0};
        float scaleMultiplier = 1;
        float upValueToShow = 1;  // m the vehicle drops from as it shows
    };

    static void Describe(Fields<VehiclePreviewScene>& fields);

    Ref<SceneObject> rotationRoot;
    Ref<SceneObject> vehicleSpawnRoot;
    float showVehicleDelay = 0.1f;  // s
    std::vector<VehiclePreview> vehicleTemplates;

    ReactiveProperty<int> CurrentIndex{0};

    /// A frozen, hidden copy of each template, in order.
    void CreateVehicle();
    /// Nothing for None.
    void TrySelectVehicle(VehicleType type);
    void SelectVehicle(VehicleType type);
    void ShowVehicle();
    void ShowNext();
    void ShowPrev();
    void RotateVehicle(float power);
    /// Shows the current vehicle, dropping in, once its skin is on.
    void ShowChangeVehicle();

    VehicleType CurrentVehicle() const;
    Game::Vehicle::VehicleInfo* CurrentVehicleInfo() const;
    /// The vehicle on show, which lags `CurrentVehicleInfo` by the show delay.
    Game::Vehicle::VehicleInfo* ShownVehicle() const { return _currentVehicle.Get(); }
    int MaxIndex() const { return static_cast<int>(_vehicles.size()); }
    const std::vector<Ref<Game::Vehicle::VehicleInfo>>& SceneVehicles() const { return _vehicles; }

protected:
    void OnDestroy() override;

private:
    static void SetShown(Game::Vehicle::VehicleInfo& vehicle, bool shown);
    SceneObject* NodeOf(int index) const;
    const VehiclePreview* TemplateFor(VehicleType type) const;

    Subscription _showVehicleDisposable;
    std::vector<Ref<Game::Vehicle::VehicleInfo>> _vehicles;
    std::vector<Ref<SceneObject>> _nodes;
    Ref<Game::Vehicle::VehicleInfo> _currentVehicle;
};

/// How the list shows one vehicle.
struct VehiclePreviewInfo {
    static void Describe(Fields<VehiclePreviewInfo>& fields);
    VehicleType type = VehicleType::None;
    Ref<Model> vehicleSprite;
    std::string vehicleName;  // a localisation key
    Color mainBubbleColor{1, 1, 1, 1};
    Color backgroundBubbleColor{1, 1, 1, 1};
};

/// One vehicle of the list: its picture, name and bubbles in the vehicle's colours.
class VehicleScrollbarCell final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<VehicleScrollbarCell>& fields);

    Ref<UiModel> image;
    Ref<Text> vehicleName;
    std::vector<Ref<UiImage>> mainBubbleImages;
    Ref<UiImage> backgroundBubble;
    Ref<Button> cellButton;
    Ref<Veltweens::VeltweenAnimation> notificationAnimation;
    Ref<Veltweens::VeltweenAnimation> selectAnimation;

    VehicleType Type = VehicleType::None;
    Event<>& OnSelectSell() { return _onSelectSell; }

    void Initialize(const VehiclePreviewInfo& info);
    void ShowSelect();
    void HideSelect();
    void SetNotification(bool shown);

protected:
    void OnDestroy() override;

private:
    void RecalculateLabelSize();

    Event<> _onSelectSell;
    Subscription _click;
    Subscription _resize;
};

/// The list of vehicles under the stage.
class VehicleScrollbar final : public Bralkit::UiSystem::View {
public:
    static constexpr float CellSize = 127;
    static constexpr float CellOffset = 26;
    /// Below this scroll speed, canvas units per second, the vehicle under the middle is previewed.
    static constexpr float SelectSpeed = 127;

    using VehiclePreviewInfo = VehicleCustomizationSystem::VehiclePreviewInfo;

    static void Describe(Fields<VehicleScrollbar>& fields);

    Ref<CustomScrollRect> scrollRect;
    Ref<Template> vehicleScrollbarCellTemplate;
    std::vector<VehiclePreviewInfo> vehiclePreviewInfos;
    Ref<UiRect> cellsRoot;

    Event<VehicleType>& OnSelectVehicle() { return _onSelectVehicle; }

    void Initialize(const std::vector<Ref<Game::Vehicle::VehicleInfo>>& vehicles, VehicleType startType);
    /// Nothing before the cells exist, or for a type without a cell.
    void SelectVehicle(VehicleType type);
    void StartScroll();
    void FinishScroll();
    /// While blocked, taps and drags change nothing.
    void SetBlocked(bool blocked);
    const VehiclePreviewInfo* InfoFor(VehicleType type) const;
    const std::vector<Ref<VehicleScrollbarCell>>& Cells() const { return _cells; }

protected:
    void OnDestroy() override;

private:
    VehicleScrollbarCell* CellOf(VehicleType type) const;
    int IndexUnderMiddle() const;
    void MoveTo(float x);

    bool _isScrollActive = false;
    bool _isBlocked = false;
    VehicleType _prevVehicleType = VehicleType::None;
    VehicleType _currentVehicleType = VehicleType::None;
    Subscription _checkScrollDisposable;
    Subscription _scrollStart;
    Subscription _scrollStop;
    Ref<VehicleScrollbarCell> _selectedCell;
    std::vector<Ref<VehicleScrollbarCell>> _cells;
    std::vector<Subscription> _cellClicks;
    TweenHandle _move;
    Event<VehicleType> _onSelectVehicle;
};

/// The view that owns the stage while it is enabled.
class VehiclePreview final : public Bralkit::UiSystem::View {
public:
    static void Describe(Fields<VehiclePreview>& fields);

    static constexpr Vec3 ScenePosition{1000, 1000, 1000};

    Ref<SwipeHandler> swipeHandler;
    float swipeSensitivity = 0.5f;  // degrees per pixel
    Ref<ScreenSystem::AnimatedButton> prevButton;
    Ref<ScreenSystem::AnimatedButton> nextButton;
    Ref<Template> sceneTemplate;
    Ref<VehicleScrollbar> scrollbar;

    Event<VehicleType>& OnVehicleChange() { return _onVehicleChange; }

    void Initialize(VehicleType type) { _vehicleType = type; }
    void ChangeVehicleSkin(VehicleVariantType variant);
    void CheckButtons();
    /// While blocked, the list, the arrows and the swipe change nothing.
    void SetBlocked(bool blocked);
    Game::Vehicle::VehicleInfo* CurrentVehicle() const;
    VehiclePreviewScene* Scene() const { return _previewScene.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CreateScene();
    void StartStage();
    void Step(bool next);

    Ref<VehiclePreviewScene> _previewScene;
    VehicleType _vehicleType = VehicleType::None;
    bool _isBlocked = false;
    std::vector<Subscription> _subscriptions;
    Event<VehicleType> _onVehicleChange;
};

}  // namespace VehicleCustomizationSystem
