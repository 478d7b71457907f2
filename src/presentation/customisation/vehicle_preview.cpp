/*
 * Puts vehicles on a separate stage, shows one at a time and keeps a scrolling list, arrow buttons
 * and swipes in step with it. Enabling the view instantiates the stage; a frame later the vehicles
 * are made and the stage and list are linked. The stage's CurrentIndex is the shared state: arrows
 * and list choices set it, and its observer updates the buttons, tells listeners and moves the
 * list's selection. The vehicle at a new index appears only after a delay, so the chosen and the
 * visible one can differ for a while. Disabling drops the subscriptions and destroys the stage.
 */
#include "presentation/customisation/vehicle_preview.h"

#include <algorithm>
#include <cmath>

#include "economy/skins/custom_scroll_rect.h"
#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer_event.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "foundation/kit/veltweens/veltween_animation.h"
#include "foundation/services/equipped_skins.h"
#include "foundation/shell/ovra_kit_manager.h"
#include "presentation/widgets/animated_button.h"
#include "vehicles/model/vehicle_info.h"
#include "vehicles/model/vehicle_variant.h"
#include "vehicles/modes/coupling_vehicle_controller.h"
#include "vehicles/sound/vehicle_sound_settings.h"

namespace VehicleCustomizationSystem {
namespace {

using Game::Vehicle::CouplingVehicleController;
using Game::Vehicle::VehicleInfo;

/// s the lists take to glide to a cell.
constexpr float MoveTime = 0.2f;
/// Canvas units round a cell's name inside its label.
constexpr Vec2 LabelPadding{34, 15};
/// Canvas units a name may take before it wraps.
constexpr float MaxLabelWidth = 400;

// Null when the vehicle has no coupling controller or the controller has no target. SetShown uses
// it to switch both parts together.
VehicleInfo* CoupledVehicle(VehicleInfo& vehicle) {
    const auto* coupling = vehicle.Host().Find<CouplingVehicleController>();
    return coupling ? coupling->TargetVehicleInfo() : nullptr;
}

// The enum's registered name serves as the name of the vehicle's node; a value without one falls
// back to "Vehicle".
std::string TypeName(VehicleType type) {
    const std::string* name = TypeOf<VehicleType>().EnumName(static_cast<int64_t>(type));
    return name ? *name : std::string("Vehicle");
}

/// The nearest index to a share of the list, halves to even, within [0, last].
int NearestIndex(float normalized, int count, int last) {
    // With 5 entries a share of 0.6 gives 2.4 and so index 2, and 0.625 gives 2.5, which also goes
    // to 2. An empty list still yields 0, so a caller must check for emptiness before indexing.
    const int index = static_cast<int>(std::nearbyint(normalized * float(count - 1)));
    return std::clamp(index, 0, std::max(last, 0));
}

}  // namespace

// ---- swipe ---------------------------------------------------------------------------------------------------------

void SwipeHandler::Describe(Fields<SwipeHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("minReleaseSpeed", &SwipeHandler::minReleaseSpeed);
    fields.Optional("maxRotationSpeed", &SwipeHandler::maxRotationSpeed);
    // Although optional, this and stopSpeed must be above 0, or Release logs an error and the
    // swipe does not coast.
    fields.Optional("slowDownSpeed", &SwipeHandler::slowDownSpeed);
    fields.Optional("stopSpeed", &SwipeHandler::stopSpeed);
    fields.Optional("raycastAllowed", &SwipeHandler::raycastAllowed);
}

// The coast's callback holds a bare pointer to this handler, so it is dropped before the handler
// goes.
void SwipeHandler::OnDestroy() {
    _inertMovementDisposable = {};
    _onMovement.RemoveAll();
}

// A swipe may begin only where every UI object under the point is in raycastAllowed; a single
// other hit refuses it. A point over no UI, or a world without a UI system, is allowed.
bool SwipeHandler::IsAllowedAt(Vec2 point) const {
    UiSystem* ui = GetWorld().FindSystem<UiSystem>();
    if (!ui) return true;
    for (const PointerHit& hit : ui->RaycastAll(point)) {
        const SceneObject* object = hit.object.Get();
        const bool allowed = std::any_of(raycastAllowed.begin(), raycastAllowed.end(),
                                         [object](const Ref<SceneObject>& each) { return each.Get() == object; });
        if (!allowed) return false;
    }
    return true;
}

// Follows one finger from its first contact to its release. Whether the swipe counts is decided
// once, where the touch began, so a finger that slides onto a button later still turns the stage.
void SwipeHandler::OnFrame() {
    const InputSystem* input = GetWorld().FindSystem<InputSystem>();
    if (!input) return;
    const Touch* touch = nullptr;
    int count = 0;
    for (int i = 0; i < input->TouchCount(); ++i) {
        // Touches marked as taken do not count, so a finger in use elsewhere does not keep a
        // second, free one from swiping.
        if (input->GetTouch(i).taken) continue;
        touch = &input->GetTouch(i);
        ++count;
    }
    // With two or more free touches nothing moves, since it would be unclear which one to follow.
    if (count != 1) return;
    const Vec3 point(touch->position.x, touch->position.y, 0);
    if (touch->began) {
        _previousTouchPoint = point;
        _isEnabled = IsAllowedAt(touch->position);
    }
    switch (touch->phase) {
        case TouchPhase::Began: break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!_isEnabled) break;
            // This is the distance moved since the last handled frame, not a speed per second. A
            // stationary finger sets it to zero, so holding still before letting go leaves nothing
            // to coast on.
            _currentVelocity = point - _previousTouchPoint;
            _previousTouchPoint = point;
            _onMovement.Raise(_currentVelocity);
            break;
        case TouchPhase::Ended:
            if (_isEnabled) Release();
            _isEnabled = false;
            break;
        case TouchPhase::Cancelled: _isEnabled = false; break;
    }
}

// Turns the last frame's movement into a coast that raises the same event as the drag, so
// listeners need not tell the two apart.
void SwipeHandler::Release() {
    // The speed is capped while the direction is kept: with a maxRotationSpeed of 50, a movement
    // of (80, 0, 0) coasts at (50, 0, 0). The check against 1e-5 avoids normalising a zero vector.
    // A release slower than minReleaseSpeed does not coast.
    const float speed = std::min(glm::length(_currentVelocity), maxRotationSpeed);
    Vec3 velocity = speed > 1e-5f ? Normalized(_currentVelocity) * speed : Vec3(0);
    if (speed < minReleaseSpeed) velocity = Vec3(0);
    _inertMovementDisposable = {};
    // Without a decay or an end the coast would never stop.
    if (slowDownSpeed <= 0 || stopSpeed <= 0) {
        Log::Error("{}: a swipe needs a slowDownSpeed and a stopSpeed above 0", Host().Path());
        return;
    }
    _currentVelocity = velocity;
    _inertMovementDisposable = EveryFrame([this] {
        // The decay only approaches zero and never quite reaches it, so the coast is ended below
        // stopSpeed.
        if (glm::length(_currentVelocity) < stopSpeed) {
            _inertMovementDisposable = {};
            _currentVelocity = Vec3(0);
        }
        // The share of the velocity lost this frame: a slowDownSpeed of 5 and a frame of 0.02 s
        // give 0.1, so 90% remains. Without the upper limit a long frame would give a share above
        // 1 and throw the velocity into the opposite direction.
        const float decay = std::clamp(slowDownSpeed * GetWorld().Time().deltaTime, 0.0f, 1.0f);
        _currentVelocity += (Vec3(0) - _currentVelocity) * decay;
        _onMovement.Raise(_currentVelocity);
    });
}

// ---- stage ---------------------------------------------------------------------------------------------------------

void VehiclePreviewScene::VehiclePreview::Describe(Fields<VehiclePreview>& fields) {
    fields.Optional("vehicle", &VehiclePreview::vehicle);
    fields.Optional("baseOffset", &VehiclePreview::baseOffset);
    fields.Optional("scaleMultiplier", &VehiclePreview::scaleMultiplier);
    fields.Optional("upValueToShow", &VehiclePreview::upValueToShow);
}

void VehiclePreviewScene::Describe(Fields<VehiclePreviewScene>& fields) {
    fields.Inherit<Component>();
    // CreateVehicle needs both roots and makes no vehicles if either is gone.
    fields.Required("rotationRoot", &VehiclePreviewScene::rotationRoot);
    fields.Required("vehicleSpawnRoot", &VehiclePreviewScene::vehicleSpawnRoot);
    fields.Optional("showVehicleDelay", &VehiclePreviewScene::showVehicleDelay);
    fields.Optional("vehicleTemplates", &VehiclePreviewScene::vehicleTemplates);
}

// A pending show captures this stage, so it must not outlive it.
void VehiclePreviewScene::OnDestroy() {
    _showVehicleDisposable = {};
}

// Makes one hidden vehicle for each usable template, under a node of its own that serves as its
// pivot. It adds to the lists without clearing them, so it is to be called once per stage. Empty
// templates and those without a VehicleInfo are skipped, so an index into _vehicles need not match
// one into vehicleTemplates.
void VehiclePreviewScene::CreateVehicle() {
    SceneObject* spawnRoot = vehicleSpawnRoot.Get();
    SceneObject* turning = rotationRoot.Get();
    if (!spawnRoot || !turning) return;
    for (const VehiclePreview& entry : vehicleTemplates) {
        const Template* original = entry.vehicle.Get();
        if (!original) continue;
        SceneObject& made = GetWorld().Instantiate(*original, spawnRoot);
        auto* vehicle = made.Find<VehicleInfo>();
        if (!vehicle) {
            Log::Error("{}: a stage vehicle has no VehicleInfo", made.Path());
            GetWorld().Destroy(&made);
            continue;
        }
        // The node stands at the turning point and RotateVehicle turns the node, so a vehicle with
        // a baseOffset swings round the stage's centre instead of spinning about its own origin.
        SceneObject& node = GetWorld().CreateObject(TypeName(vehicle->Type()), spawnRoot);
        node.SetPosition(turning->Position());
        // The offset and scale are applied while the vehicle is still a child of the spawn root,
        // so they are measured in that root's space. The multiplier works on the template's own
        // scale: 2 times 1.5 gives 3.
        made.SetLocalPosition(entry.baseOffset);
        made.SetLocalScale(made.LocalScale() * entry.scaleMultiplier);
        made.SetParent(&node, true);
        // The node stands turned as the stage is, so that a vehicle shows the stage's turn before any swipe.
        node.SetRotation(turning->Rotation());
        vehicle->DisableVehiclePhysics();
        // All vehicles start hidden; ShowVehicle later brings out the chosen one.
        SetShown(*vehicle, false);
        if (std::none_of(_vehicles.begin(), _vehicles.end(),
                         [vehicle](const Ref<VehicleInfo>& each) { return each.Get() == vehicle; })) {
            // Both lists grow together, so one index finds a vehicle and its node. Adding to or
            // removing from just one would make RotateVehicle turn the wrong node.
            _vehicles.emplace_back(vehicle);
            _nodes.emplace_back(&node);
        }
    }
}

void VehiclePreviewScene::TrySelectVehicle(VehicleType type) {
    if (type != VehicleType::None) SelectVehicle(type);
}

// The first vehicle of the type wins, and a type that is not on the stage changes nothing.
void VehiclePreviewScene::SelectVehicle(VehicleType type) {
    for (size_t i = 0; i < _vehicles.size(); ++i) {
        if (!_vehicles[i] || _vehicles[i]->Type() != type) continue;
        // The index observer in StartStage passes this on to the list, whose selection event calls
        // SelectVehicle again with the same type. Setting an unchanged index must therefore not
        // notify, or the two would call each other without end.
        CurrentIndex.Set(static_cast<int>(i));
        ShowVehicle();
        return;
    }
}

// Schedules the swap to the vehicle at CurrentIndex. Until the delay has passed, _currentVehicle
// stays the one that is visible.
void VehiclePreviewScene::ShowVehicle() {
    // A show still pending is for an earlier choice: choosing A, B and A again must leave A.
    _showVehicleDisposable = {};
    VehicleInfo* next = CurrentVehicleInfo();
    if (!next || next == _currentVehicle.Get()) return;
    // The choice is held by reference, not looked up again later, so the callback shows the
    // vehicle this call was made for.
    Ref<VehicleInfo> chosen = next;
    _showVehicleDisposable = After(showVehicleDelay, [this, chosen] {
        // A skin that was only tried on is undone as its vehicle leaves: it gets back the equipped
        // one, or Default when there is no EquippedSkins service.
        if (VehicleInfo* leaving = _currentVehicle.Get()) {
            const auto* skins = Game::Services::EquippedSkins::Current();
            leaving->SetVehicleVariant(
                skins ? skins->GetCurrentVehicleVariantType(leaving->Type()) : VehicleVariantType::Default, true, true);
            SetShown(*leaving, false);
        }
        _currentVehicle = chosen;
        // Whatever skin it wears: a list with no equipped cell would otherwise never show it.
        ShowChangeVehicle();
    });
}

// Stops at the last vehicle instead of wrapping round: with 3 vehicles and index 2, the smaller of
// 3 and 2 keeps it at 2. An empty stage stays at 0.
void VehiclePreviewScene::ShowNext() {
    const int next = std::min(CurrentIndex.Get() + 1, std::max(MaxIndex() - 1, 0));
    CurrentIndex.Set(next);
    ShowVehicle();
    // A turn by 0 moves nothing but copies the stage's rotation to the new vehicle's node, which
    // did not follow swipes made while another was chosen.
    RotateVehicle(0);
}

void VehiclePreviewScene::ShowPrev() {
    CurrentIndex.Set(std::max(CurrentIndex.Get() - 1, 0));
    ShowVehicle();
    RotateVehicle(0);
}

// Turns the stage about its own up axis and gives the same rotation to the current vehicle's node.
// The other nodes keep theirs.
void VehiclePreviewScene::RotateVehicle(float power) {
    SceneObject* turning = rotationRoot.Get();
    if (!turning) return;
    turning->SetRotation(AngleAxis(-power, turning->Up()) * turning->Rotation());
    if (SceneObject* node = NodeOf(CurrentIndex.Get())) node->SetRotation(turning->Rotation());
}

// Works on the visible vehicle, not on the one at CurrentIndex. It runs after a swap and after
// each skin change, as a newly set skin needs placing too.
void VehiclePreviewScene::ShowChangeVehicle() {
    VehicleInfo* vehicle = _currentVehicle.Get();
    if (!vehicle) return;
    if (!vehicle->Host().IsActiveSelf()) SetShown(*vehicle, true);
    const VehiclePreview* entry = TemplateFor(vehicle->Type());
    if (auto* skin = vehicle->CurrentVehicleVariant()) {
        // The height is counted from the vehicle's position, not the skin's, so repeated calls do
        // not lift it further: a vehicle at height 1 with an upValueToShow of 0.5 has its skin at
        // 1.5 each time.
        skin->Host().SetPosition(vehicle->Host().Position() + Vec3(0, entry ? entry->upValueToShow : 0, 0));
    }
}

VehicleType VehiclePreviewScene::CurrentVehicle() const {
    const VehicleInfo* vehicle = CurrentVehicleInfo();
    return vehicle ? vehicle->Type() : VehicleType::None;
}

// The chosen vehicle, which may still be waiting for its delay to pass. Null on an empty stage or
// for an index out of range.
VehicleInfo* VehiclePreviewScene::CurrentVehicleInfo() const {
    const int index = CurrentIndex.Get();
    return index >= 0 && index < MaxIndex() ? _vehicles[static_cast<size_t>(index)].Get() : nullptr;
}

// A coupled vehicle is switched along with its partner; otherwise it would stay on the stage after
// the first had left.
void VehiclePreviewScene::SetShown(VehicleInfo& vehicle, bool shown) {
    vehicle.Host().SetActive(shown);
    if (VehicleInfo* coupled = CoupledVehicle(vehicle)) coupled->Host().SetActive(shown);
}

SceneObject* VehiclePreviewScene::NodeOf(int index) const {
    return index >= 0 && index < static_cast<int>(_nodes.size()) ? _nodes[static_cast<size_t>(index)].Get() : nullptr;
}

// Searches by type because skipped templates can shift the indices. The type is read from the
// template's root, so nothing is instantiated.
const VehiclePreviewScene::VehiclePreview* VehiclePreviewScene::TemplateFor(VehicleType type) const {
    for (const VehiclePreview& entry : vehicleTemplates) {
        const Template* original = entry.vehicle.Get();
        const auto* info = original ? original->Root().Find<VehicleInfo>() : nullptr;
        if (info && info->Type() == type) return &entry;
    }
    return nullptr;
}

// ---- the vehicle list ----------------------------------------------------------------------------------------------

void VehiclePreviewInfo::Describe(Fields<VehiclePreviewInfo>& fields) {
    fields.Optional("type", &VehiclePreviewInfo::type);
    fields.Optional("vehicleSprite", &VehiclePreviewInfo::vehicleSprite);
    fields.Optional("vehicleName", &VehiclePreviewInfo::vehicleName);
    fields.Optional("mainBubbleColor", &VehiclePreviewInfo::mainBubbleColor);
    fields.Optional("backgroundBubbleColor", &VehiclePreviewInfo::backgroundBubbleColor);
}

void VehicleScrollbarCell::Describe(Fields<VehicleScrollbarCell>& fields) {
    fields.Inherit<View>();
    fields.Optional("image", &VehicleScrollbarCell::image);
    fields.Optional("vehicleName", &VehicleScrollbarCell::vehicleName);
    fields.Optional("mainBubbleImages", &VehicleScrollbarCell::mainBubbleImages);
    fields.Optional("backgroundBubble", &VehicleScrollbarCell::backgroundBubble);
    fields.Optional("cellButton", &VehicleScrollbarCell::cellButton);
    fields.Optional("notificationAnimation", &VehicleScrollbarCell::notificationAnimation);
    fields.Optional("selectAnimation", &VehicleScrollbarCell::selectAnimation);
}

void VehicleScrollbarCell::OnDestroy() {
    _onSelectSell.RemoveAll();
}

// Fills the cell from its info and wires its button. Without an OvraKitManager the name is shown
// as it is written in the info.
void VehicleScrollbarCell::Initialize(const VehiclePreviewInfo& info) {
    Type = info.type;
    if (UiModel* picture = image.Get()) picture->model = info.vehicleSprite;
    if (Text* label = vehicleName.Get()) {
        const auto* sdk = Managers::OvraKitManager::InstanceIfExist();
        label->SetText(sdk ? sdk->GetLocalization(info.vehicleName) : info.vehicleName);
    }
    for (const Ref<UiImage>& bubble : mainBubbleImages) {
        if (bubble) bubble->color = info.mainBubbleColor;
    }
    if (UiImage* bubble = backgroundBubble.Get()) bubble->color = info.backgroundBubbleColor;
    if (Button* button = cellButton.Get()) {
        _click = button->onClick.listeners.Add(this, [this] { _onSelectSell.Raise(); });
    }
    _resize = NextFrame([this] { RecalculateLabelSize(); });
}

// Fits the label to its text and the parent to the label plus the padding: text of 120 by 30 gives
// a parent of 154 by 45.
void VehicleScrollbarCell::RecalculateLabelSize() {
    Text* label = vehicleName.Get();
    auto* labelRect = label ? label->Host().Find<UiRect>() : nullptr;
    if (!labelRect) return;
    labelRect->size = label->PreferredSize(MaxLabelWidth);
    if (SceneObject* parent = label->Host().Parent()) {
        if (auto* parentRect = parent->Find<UiRect>()) parentRect->size = labelRect->size + LabelPadding;
    }
}

void VehicleScrollbarCell::ShowSelect() {
    if (auto* animation = selectAnimation.Get()) animation->PlayForward();
}

// Jumps to the start of the animation instead of playing it back, so the old cell loses its mark
// at once when another is chosen.
void VehicleScrollbarCell::HideSelect() {
    if (auto* animation = selectAnimation.Get()) animation->SetBeginState();
}

void VehicleScrollbarCell::SetNotification(bool shown) {
    auto* animation = notificationAnimation.Get();
    if (!animation) return;
    if (shown) {
        animation->PlayForward();
    } else {
        animation->PlayBackward();
    }
}

void VehicleScrollbar::Describe(Fields<VehicleScrollbar>& fields) {
    fields.Inherit<View>();
    fields.Optional("scrollRect", &VehicleScrollbar::scrollRect);
    fields.Required("vehicleScrollbarCellTemplate", &VehicleScrollbar::vehicleScrollbarCellTemplate);
    fields.Optional("vehiclePreviewInfos", &VehicleScrollbar::vehiclePreviewInfos);
    fields.Required("cellsRoot", &VehicleScrollbar::cellsRoot);
}

void VehicleScrollbar::OnDestroy() {
    _move.Kill();
    _onSelectVehicle.RemoveAll();
}

const VehiclePreviewInfo* VehicleScrollbar::InfoFor(VehicleType type) const {
    for (const VehiclePreviewInfo& info : vehiclePreviewInfos) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

// Builds a cell for each stage vehicle, in the stage's order, so the cells match the order the
// arrows step through. Without a cells root or a template the list stays empty, which
// SelectVehicle and the scroll check both allow for.
void VehicleScrollbar::Initialize(const std::vector<Ref<VehicleInfo>>& vehicles, VehicleType startType) {
    UiRect* root = cellsRoot.Get();
    const Template* original = vehicleScrollbarCellTemplate.Get();
    if (!root || !original) return;
    for (const Ref<VehicleInfo>& vehicle : vehicles) {
        if (!vehicle) continue;
        auto* cell = GetWorld().Instantiate(*original, &root->Host()).Find<VehicleScrollbarCell>();
        if (!cell) continue;
        const VehicleType type = vehicle->Type();
        if (const VehiclePreviewInfo* info = InfoFor(type)) {
            cell->Initialize(*info);
        } else {
            // A vehicle without an info still gets a cell that can be found by type, but keeps the
            // template's look. Its button is not wired, since the cell's Initialize does that.
            cell->Type = type;
        }
        _cellClicks.push_back(cell->OnSelectSell().Add(this, [this, type] {
            if (!_isBlocked) SelectVehicle(type);
        }));
        _cells.emplace_back(cell);
    }
    const size_t count = _cells.size();
    // The width leaves a gap at both ends, and the cells are centred on the root. If the size were
    // 200 and the offset 50, three cells would need 800 and stand at -250, 0 and 250.
    root->size.x = float(count) * (CellSize + CellOffset) + CellOffset;
    for (size_t i = 0; i < count; ++i) {
        if (auto* rect = _cells[i]->Host().Find<UiRect>()) {
            rect->position = {(float(i) - (float(count) - 1) / 2) * (CellSize + CellOffset), 0};
        }
    }
    // The start cell is brought to the middle at once, without a glide: a cell at 250 needs the
    // root at -250.
    _selectedCell = CellOf(startType);
    if (VehicleScrollbarCell* selected = _selectedCell.Get()) {
        if (auto* rect = selected->Host().Find<UiRect>()) root->position.x = -rect->position.x;
    }
    if (CustomScrollRect* scroll = scrollRect.Get()) {
        _scrollStart = scroll->OnStartMovement().Add(this, [this] { StartScroll(); });
        _scrollStop = scroll->OnStopMovement().Add(this, [this] { FinishScroll(); });
    }
}

VehicleScrollbarCell* VehicleScrollbar::CellOf(VehicleType type) const {
    for (const Ref<VehicleScrollbarCell>& cell : _cells) {
        if (cell && cell->Type == type) return cell.Get();
    }
    return nullptr;
}

// Marks the cell, glides to it and reports the type. Taps, the arrows and the settled scroll all
// come through here, the last two by way of the stage's index.
void VehicleScrollbar::SelectVehicle(VehicleType type) {
    // The stage asks before the cells exist, and may ask for a vehicle that has no cell.
    VehicleScrollbarCell* cell = CellOf(type);
    if (!cell) return;
    VehicleScrollbarCell* previous = _selectedCell.Get();
    if (previous && previous != cell) previous->HideSelect();
    _selectedCell = cell;
    cell->ShowSelect();
    // During a scroll the scroll rect moves the root, and a glide would pull against it.
    // FinishScroll does the centring afterwards.
    if (!_isScrollActive) {
        if (auto* rect = cell->Host().Find<UiRect>()) MoveTo(-rect->position.x);
    }
    // Recorded before the event goes out, so the scroll check does not report the same type a
    // second time.
    _prevVehicleType = type;
    _onSelectVehicle.Raise(type);
}

// Only one glide runs at a time, and it starts from wherever the last one left the root. The held
// reference lets a step pass quietly if the root has gone.
void VehicleScrollbar::MoveTo(float x) {
    _move.Kill();
    UiRect* root = cellsRoot.Get();
    if (!root) return;
    Ref<UiRect> moved = root;
    _move = Tween(this, root->position.x, x, MoveTime, [moved](float at) {
                if (UiRect* rect = moved.Get()) rect->position.x = at;
            }).SetEase(Ease::OutQuad);
}

int VehicleScrollbar::IndexUnderMiddle() const {
    const CustomScrollRect* scroll = scrollRect.Get();
    const int count = static_cast<int>(_cells.size());
    return NearestIndex(scroll ? scroll->NormalizedPosition().x : 0, count, count - 1);
}

// While the list scrolls, each frame looks for the cell nearest the middle. A running glide is
// killed first, as it would fight the finger.
void VehicleScrollbar::StartScroll() {
    if (_isBlocked) return;
    _isScrollActive = true;
    _move.Kill();
    _checkScrollDisposable = EveryFrame([this] {
        if (_cells.empty()) return;
        const VehicleScrollbarCell* cell = _cells[static_cast<size_t>(IndexUnderMiddle())].Get();
        if (!cell) return;
        _currentVehicleType = cell->Type;
        const CustomScrollRect* scroll = scrollRect.Get();
        const float speed = scroll ? glm::length(scroll->Velocity()) : 0;
        // A fast fling passes over cells without choosing them; only below SelectSpeed does the
        // middle cell count, and only when its type differs from the last one reported.
        if (speed < SelectSpeed && _currentVehicleType != _prevVehicleType) {
            _prevVehicleType = _currentVehicleType;
            _onSelectVehicle.Raise(_currentVehicleType);
        }
    });
}

void VehicleScrollbar::FinishScroll() {
    if (!_isScrollActive) return;
    // Cleared before StopMovement, so that if stopping raises the stop event, the nested call
    // returns at once. It also lets a selection made below glide to its cell.
    _isScrollActive = false;
    _checkScrollDisposable = {};
    if (CustomScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();
    // The cell in the middle is chosen even if the scroll never slowed below SelectSpeed. None
    // means that no cell was seen during a scroll yet.
    if (_currentVehicleType != _prevVehicleType && _currentVehicleType != VehicleType::None) {
        _prevVehicleType = _currentVehicleType;
        _onSelectVehicle.Raise(_currentVehicleType);
    }
    // Centres the selected cell even when the choice did not change, as a scroll can end between
    // two cells.
    if (VehicleScrollbarCell* selected = _selectedCell.Get()) {
        if (auto* rect = selected->Host().Find<UiRect>()) MoveTo(-rect->position.x);
    }
}

// Blocking shuts off input and ends a scroll under way, so the list does not go on choosing while
// it must wait.
void VehicleScrollbar::SetBlocked(bool blocked) {
    _isBlocked = blocked;
    if (CustomScrollRect* scroll = scrollRect.Get()) scroll->SetEnableInput(!blocked);
    if (blocked) FinishScroll();
}

// ---- the view ------------------------------------------------------------------------------------------------------

void VehiclePreview::Describe(Fields<VehiclePreview>& fields) {
    fields.Inherit<View>();
    fields.Optional("swipeHandler", &VehiclePreview::swipeHandler);
    fields.Optional("swipeSensitivity", &VehiclePreview::swipeSensitivity);
    fields.Optional("prevButton", &VehiclePreview::prevButton);
    fields.Optional("nextButton", &VehiclePreview::nextButton);
    fields.Required("sceneTemplate", &VehiclePreview::sceneTemplate);
    fields.Optional("scrollbar", &VehiclePreview::scrollbar);
}

// Stands the stage at ScenePosition and accepts it only when complete. A rejected one is destroyed
// and the reference cleared, and on false OnEnable subscribes to nothing.
bool VehiclePreview::CreateScene() {
    const Template* original = sceneTemplate.Get();
    if (!original) return false;
    SceneObject& made = GetWorld().Instantiate(*original);
    made.SetPosition(ScenePosition);
    _previewScene = made.Find<VehiclePreviewScene>();
    // A stage that is not lit or seen by its own camera would show the level's look, or nothing.
    if (!_previewScene || !made.FindInChildren<Camera>() || !made.FindInChildren<Light>()) {
        Log::Error("{}: the stage's template needs a VehiclePreviewScene, a camera and a light", Host().Path());
        GetWorld().Destroy(&made);
        _previewScene = nullptr;
        return false;
    }
    return true;
}

void VehiclePreview::OnEnable() {
    if (!CreateScene()) return;
    if (SwipeHandler* swipe = swipeHandler.Get()) {
        _subscriptions.push_back(swipe->OnMovement().Add(this, [this](Vec3 movement) {
            if (VehiclePreviewScene* stage = _previewScene.Get(); stage && !_isBlocked) {
                stage->RotateVehicle(movement.x * swipeSensitivity);
            }
        }));
    }
    if (auto* next = nextButton.Get()) _subscriptions.push_back(next->OnClick().Add(this, [this] { Step(true); }));
    if (auto* prev = prevButton.Get()) _subscriptions.push_back(prev->OnClick().Add(this, [this] { Step(false); }));
    // Kept with the other subscriptions, so a view disabled before the next frame never starts its
    // stage.
    _subscriptions.push_back(NextFrame([this] { StartStage(); }));
}

// The order matters: the vehicles must exist before one can be selected, and the preselection
// comes before the list is built so that the list opens at that vehicle.
void VehiclePreview::StartStage() {
    VehiclePreviewScene* stage = _previewScene.Get();
    if (!stage) return;
    stage->CreateVehicle();
    stage->TrySelectVehicle(_vehicleType);
    _subscriptions.push_back(Observe(stage->CurrentIndex, [this](const int&) {
        VehiclePreviewScene* scene = _previewScene.Get();
        if (!scene) return;
        CheckButtons();
        _onVehicleChange.Raise(scene->CurrentVehicle());
        if (VehicleScrollbar* list = scrollbar.Get()) list->SelectVehicle(scene->CurrentVehicle());
    }));
    if (VehicleScrollbar* list = scrollbar.Get()) {
        list->Initialize(stage->SceneVehicles(), stage->CurrentVehicle());
        // The list's choice goes to the stage, and the index observer brings it back to the list
        // as the marked cell. This link is made after the list's Initialize and before the first
        // SelectVehicle, whose event already passes through it.
        _subscriptions.push_back(list->OnSelectVehicle().Add(this, [this](VehicleType type) {
            if (VehiclePreviewScene* scene = _previewScene.Get(); scene && !_isBlocked) scene->SelectVehicle(type);
        }));
        list->SelectVehicle(stage->CurrentVehicle());
    }
    // With no vehicle preselected, the first one shows.
    stage->ShowVehicle();
    Game::Vehicle::VehicleSoundSettings::Instance().StopSound();
}

void VehiclePreview::Step(bool next) {
    VehiclePreviewScene* stage = _previewScene.Get();
    if (!stage || _isBlocked) return;
    if (next) {
        stage->ShowNext();
    } else {
        stage->ShowPrev();
    }
    // Raised even at either end, where the index stays as it was, and in addition to the
    // observer's call when it changes. Listeners must therefore accept the same vehicle more than
    // once.
    _onVehicleChange.Raise(stage->CurrentVehicle());
}

// The subscriptions go first, so no callback runs while the stage is being destroyed. The next
// OnEnable makes a new stage.
void VehiclePreview::OnDisable() {
    _subscriptions.clear();
    if (VehiclePreviewScene* stage = _previewScene.Get()) GetWorld().Destroy(&stage->Host());
    _previewScene = nullptr;
}

void VehiclePreview::ChangeVehicleSkin(VehicleVariantType variant) {
    VehiclePreviewScene* stage = _previewScene.Get();
    VehicleInfo* vehicle = stage ? stage->CurrentVehicleInfo() : nullptr;
    if (!vehicle) return;
    // The skin goes on the chosen vehicle even while its show is pending, and it appears wearing
    // it once the delay has passed. It is a try-on: ShowVehicle restores the equipped skin when
    // the vehicle leaves.
    vehicle->SetVehicleVariant(variant, false, false);
    stage->ShowChangeVehicle();
}

// Hides an arrow that leads nowhere: with 3 vehicles, index 0 shows only next, 1 shows both and 2
// only prev. With no vehicles both are hidden. IsShown is checked first so that a button already
// in the right state is not shown or hidden again.
void VehiclePreview::CheckButtons() {
    const VehiclePreviewScene* stage = _previewScene.Get();
    if (!stage) return;
    const int index = stage->CurrentIndex.Get();
    if (auto* next = nextButton.Get()) {
        if (index + 1 < stage->MaxIndex()) {
            if (!next->IsShown()) next->Show(false);
        } else if (next->IsShown()) {
            next->Hide(false);
        }
    }
    if (auto* prev = prevButton.Get()) {
        if (index <= 0) {
            if (prev->IsShown()) prev->Hide(false);
        } else if (!prev->IsShown()) {
            prev->Show(false);
        }
    }
}

void VehiclePreview::SetBlocked(bool blocked) {
    // The flag is set before the list is told, because ending its scroll can raise a choice that
    // the stage must by then ignore.
    _isBlocked = blocked;
    if (VehicleScrollbar* list = scrollbar.Get()) list->SetBlocked(blocked);
}

// The vehicle at the stage's index, which may not be visible yet; null while there is no stage.
VehicleInfo* VehiclePreview::CurrentVehicle() const {
    const VehiclePreviewScene* stage = _previewScene.Get();
    return stage ? stage->CurrentVehicleInfo() : nullptr;
}

}  // namespace VehicleCustomizationSystem
