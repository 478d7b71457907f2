/*
 * Turns a decoration set into standing instances and plays the effects at their places.
 * SetEquipped first decides for each place whether its instance stays, then hands the remaining
 * categories to PlaceTemplates, which copies the templates and passes each copy to its place's
 * SetView. ShowEffect searches the instances that already stand, so the set has to be applied
 * before it is called. The grow-in tweens are keyed by a place's index in `decorations`, so that
 * list must keep its order while one runs.
 */
#include "cockpit/decor/dashboard_decorator.h"

#include "engine/content/fields.h"
#include "engine/content/type_info.h"
#include "engine/core/log.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "foundation/kit/extensions/scene_object_extensions.h"
#include "foundation/kit/extensions/template_extensions.h"

namespace DashboardDecorSystem {
namespace {

using Game::Services::DecorationSet;
using Game::Services::EquippedDecorations;
namespace TemplateExtensions = Bralkit::Extensions::TemplateExtensions;

/// The layer that the dashboards' cameras draw, which effects stand on.
constexpr std::string_view DashboardLayer = "VehicleDashboard";
/// How long an effect stays before it goes, s.
constexpr float FxLifetime = 1;

// Without the service the result is an empty set, and SetEquipped then clears the places.
DecorationSet SavedSet() {
    EquippedDecorations* equipped = EquippedDecorations::Current();
    return equipped ? equipped->GetEquippedDecorations() : DecorationSet{};
}

// The 0 returned without the service can never equal the 1 that SetEquipped tests for, so no
// decoration is kept in that case.
int MaxEquipped(DashboardDecorCategory category) {
    EquippedDecorations* equipped = EquippedDecorations::Current();
    return equipped ? equipped->GetMaxEquipAmount(category) : 0;
}

// A value without a registered name is given as its number, so the log line still tells which
// value was met.
std::string ViewTypeName(DashboardDecorationViewType type) {
    const std::string* name = TypeOf<DashboardDecorationViewType>().EnumName(static_cast<int64_t>(type));
    return name ? *name : std::to_string(static_cast<int>(type));
}

}  // namespace

void DashboardDecorationPlace::Describe(Fields<DashboardDecorationPlace>& fields) {
    fields.Optional("category", &DashboardDecorationPlace::category);
    fields.Optional("defaultView", &DashboardDecorationPlace::defaultView);
    fields.Required("decorationRoot", &DashboardDecorationPlace::decorationRoot);
}

// Does nothing on a place without a decoration, so SetView can call it unconditionally. The
// reference is cleared along with the destruction, which makes a second call harmless.
void DashboardDecorationPlace::ResetView() {
    DashboardDecoration* current = _currentDecoration.Get();
    if (!current) return;
    if (MeshRenderer* view = defaultView.Get()) view->SetEnabled(true);
    World::Current().Destroy(&current->Host());
    _currentDecoration = nullptr;
}

// The old decoration goes first, which also turns the built-in look back on; the switch then
// starts from the same state whatever stood here before. A null instance simply leaves the place
// empty with its built-in look.
void DashboardDecorationPlace::SetView(DashboardDecoration* instance, DashboardDecorationSideType side) {
    ResetView();
    if (MeshRenderer* view = defaultView.Get(); view && instance) {
        switch (instance->ViewType()) {
            case DashboardDecorationViewType::AddView: view->SetEnabled(true); break;
            case DashboardDecorationViewType::ReplaceView: view->SetEnabled(false); break;
            // None and unknown values end here: the error is logged, the built-in look stays on,
            // and the decoration is still placed beside it.
            default:
                Log::Error("DECORATION TYPE {} IS NOT IMPLEMENTED ({})", ViewTypeName(instance->ViewType()),
                           instance->Host().Path());
                view->SetEnabled(true);
        }
    }
    // Recorded before the root is checked, so that even an instance with no root to stand on is
    // destroyed by the next ResetView.
    _currentDecoration = instance;
    SceneObject* root = decorationRoot.Get();
    if (!instance || !root) return;
    instance->Host().SetParent(root, false);
    Bralkit::Extensions::TransformExtensions::ResetLocal(instance->Host());
    instance->ChangeLayer(root->Layer());
    // The mirrored scale is written after the local reset, so the reset cannot undo it. A
    // decoration without a handler looks the same on both sides.
    if (const DashboardDecorationMirrorHandler* mirror = instance->MirrorHandler()) {
        instance->Host().SetLocalScale(mirror->GetTargetScale(side));
    }
}

void DashboardDecoratorSettings::DecoratorInfo::Describe(Fields<DecoratorInfo>& fields) {
    fields.Optional("categories", &DecoratorInfo::categories);
    fields.Optional("equipFx", &DecoratorInfo::equipFx);
    fields.Optional("useEquipScale", &DecoratorInfo::useEquipScale);
    fields.Optional("equipScaleDuration", &DecoratorInfo::equipScaleDuration);
    fields.Optional("equipScaleCurve", &DecoratorInfo::equipScaleCurve);
    fields.Optional("tryOnFx", &DecoratorInfo::tryOnFx);
    fields.Optional("useTryOnScale", &DecoratorInfo::useTryOnScale);
    fields.Optional("tryOnScaleDuration", &DecoratorInfo::tryOnScaleDuration);
    fields.Optional("tryOnScaleCurve", &DecoratorInfo::tryOnScaleCurve);
}

void DashboardDecoratorSettings::Describe(Fields<DashboardDecoratorSettings>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("decoratorInfos", &DashboardDecoratorSettings::decoratorInfos);
}

const DashboardDecoratorSettings::DecoratorInfo* DashboardDecoratorSettings::GetInfo(
    DashboardDecorCategory category) const {
    // Entries are tried in list order, so a category named in two entries uses the earlier one.
    // The returned pointer goes into decoratorInfos and is valid only while that list is
    // unchanged.
    for (const DecoratorInfo& info : decoratorInfos) {
        if (std::find(info.categories.begin(), info.categories.end(), category) != info.categories.end()) return &info;
    }
    return nullptr;
}

void DashboardDecorator::Describe(Fields<DashboardDecorator>& fields) {
    fields.Inherit<Component>();
    fields.Optional("decorations", &DashboardDecorator::decorations);
}

void DashboardDecorator::OnCreate() {
    _dashboardCamera = Host().FindInChildren<Camera>(true);
    if (const Camera* camera = _dashboardCamera.Get()) {
        // Charms at the top window face the viewer; later camera moves do not turn them.
        for (DashboardDecorationPlace& place : decorations) {
            if (place.category == DashboardDecorCategory::WindowUp && place.DecorationRoot()) {
                place.DecorationRoot()->SetRotation(camera->Host().Rotation());
            }
        }
    }
    SetEquipped();
}

void DashboardDecorator::OnDestroy() {
    // The tween callbacks capture this component and erase from _scaleTweens, so the tweens are
    // stopped before the component goes.
    for (auto& [place, tween] : _scaleTweens) tween.Kill();
    _scaleTweens.clear();
}

void DashboardDecorator::SetEquipped(const std::optional<DecorationSet>& set) {
    // A working copy, because the entries of kept decorations are erased from it below.
    DecorationSet working = set ? *set : SavedSet();
    for (DashboardDecorationPlace& place : decorations) {
        const auto entry = working.find(place.category);
        const DashboardDecoration* held = place.CurrentDecoration();
        // An instance is kept only in a category that allows one decoration, when the first
        // template has the type already standing. If type A stands there and the set again holds
        // A, the entry is erased and nothing is built. With a maximum of 2, both places are
        // cleared and refilled even for equal types.
        const bool sameSingle = MaxEquipped(place.category) == 1 && entry != working.end() && held &&
                                !entry->second.empty() && entry->second.front() &&
                                entry->second.front()->Type() == held->Type();
        if (sameSingle) {
            // Erasing the entry keeps PlaceTemplates from building a second copy. A further place
            // of the same category then finds no entry and is cleared.
            working.erase(entry);
        } else {
            place.ResetView();
        }
    }
    for (const auto& [category, templates] : working) PlaceTemplates(category, templates);
}

void DashboardDecorator::PlaceTemplates(DashboardDecorCategory category,
                                        const std::vector<DashboardDecoration*>& templates) {
    // Rank counts only the places of this category, not positions in the whole list. If places 2,
    // 5 and 7 match, they get templates 0, 1 and 2 on the left, right and left. With fewer
    // templates than places, the remaining ones stay empty, as SetEquipped has left them.
    size_t rank = 0;
    for (DashboardDecorationPlace& place : decorations) {
        if (place.category != category) continue;
        if (rank >= templates.size()) return;
        const DashboardDecoration* original = templates[rank];
        const DashboardDecorationSideType side =
            rank % 2 == 0 ? DashboardDecorationSideType::Left : DashboardDecorationSideType::Right;
        // Advanced before the null test, so a missing template leaves its own place empty and does
        // not shift the later ones or swap their sides.
        ++rank;
        if (!original) continue;
        SceneObject& copy = TemplateExtensions::Instantiate(original->Host(), place.DecorationRoot(), false);
        place.SetView(copy.Find<DashboardDecoration>(), side);
    }
}

void DashboardDecorator::SetRoot(DashboardDecorCategory category, const Vec3& position) {
    for (DashboardDecorationPlace& place : decorations) {
        if (place.category == category && place.DecorationRoot()) place.DecorationRoot()->SetPosition(position);
    }
}

// The first place holding the type decides, and its category must match the one asked for;
// otherwise nothing plays. The search keeps the index rather than a pointer because ScaleRoot uses
// it as the tween's key.
void DashboardDecorator::ShowEffect(DashboardDecorCategory category, DashboardDecorationType type, bool isEquip) {
    size_t index = 0;
    for (; index < decorations.size(); ++index) {
        const DashboardDecoration* held = decorations[index].CurrentDecoration();
        if (held && held->Type() == type) break;
    }
    const DashboardDecoratorSettings::DecoratorInfo* info = DashboardDecoratorSettings::Instance().GetInfo(category);
    // The test for "not found" has to come first: it keeps decorations[index] from being read past
    // the end.
    if (index == decorations.size() || !info || decorations[index].category != category) return;
    SceneObject* root = decorations[index].DecorationRoot();
    if (!root) return;
    PlayFx(isEquip ? info->equipFx.Get() : info->tryOnFx.Get(), root->Position());
    if (isEquip ? info->useEquipScale : info->useTryOnScale) {
        ScaleRoot(*root, index, isEquip ? info->equipScaleDuration : info->tryOnScaleDuration,
                  isEquip ? info->equipScaleCurve : info->tryOnScaleCurve);
    }
}

void DashboardDecorator::PlayFx(Template* effect, const Vec3& position) {
    if (!effect) return;
    // The copy hangs below the decorator, not below the place's root, so the grow-in that scales
    // that root does not shrink the effect.
    SceneObject& copy = TemplateExtensions::Instantiate(effect->Root(), &Host(), false);
    copy.SetLayerRecursively(GetWorld().LayerIndex(DashboardLayer));
    copy.SetPosition(position);
    if (ParticleSystem* particles = copy.FindInChildren<ParticleSystem>()) particles->Play();
    // Held as a reference that can turn null, since the copy may be destroyed before its timer
    // fires.
    Ref<SceneObject> made = &copy;
    // Timers that have fired are dropped on each new effect, so the list does not grow with every
    // try-on.
    std::erase_if(_fxTimers, [](const Subscription& timer) { return !timer.IsActive(); });
    _fxTimers.push_back(After(FxLifetime, [made] {
        if (SceneObject* object = made.Get()) World::Current().Destroy(object);
    }));
}

void DashboardDecorator::ScaleRoot(SceneObject& root, size_t place, float duration, const Curve& curve) {
    // A grow-in still running on this place is removed first; otherwise two tweens would write the
    // same scale, and the old one's completion would erase the new one's entry, as both use the
    // same key.
    if (const auto running = _scaleTweens.find(place); running != _scaleTweens.end()) {
        running->second.Kill();
        _scaleTweens.erase(running);
    }
    // Set to zero at once, so the decoration is not seen at full size before the tween's first
    // step. The root ends at (1, 1, 1); a mirrored decoration keeps its negative x, because that
    // scale sits on the instance below the root.
    root.SetLocalScale(Vec3(0));
    Ref<SceneObject> target = &root;
    _scaleTweens[place] = Tween(this, Vec3(0), Vec3(1), duration,
                                [target](const Vec3& scale) {
                                    if (SceneObject* object = target.Get()) object->SetLocalScale(scale);
                                })
                              .SetEase(curve)
                              .OnComplete([this, place] { _scaleTweens.erase(place); });
}

}  // namespace DashboardDecorSystem
