// Turns a set of decoration templates, by category, into instances standing at a dashboard's decoration places: a
// wheel mount, a knob mount, spots on the board, window anchors. The i-th place of a category takes the i-th
// template of that category; places of even rank stand on the left, odd on the right, and a decoration modelled for
// the other side stands mirrored. A place keeps its single decoration when the same one is shown again, so that
// re-applying a set does not flicker. A place's built-in look is hidden while a replacing decoration stands on it.
//
// Every dashboard shows the saved set from its creation on; the customisation preview asks for try-ons and plays an
// effect and a grow-in where a decoration is tried on or equipped.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "cockpit/decor/dashboard_decoration.h"
#include "engine/tween/curve.h"
#include "engine/tween/tween.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/services/equipped_decorations.h"

class Camera;
class MeshRenderer;
class Template;

namespace DashboardDecorSystem {

class DashboardDecorationPlace {
public:
    static void Describe(Fields<DashboardDecorationPlace>& fields);

    DashboardDecorCategory category = DashboardDecorCategory::None;
    Ref<MeshRenderer> defaultView;    // the place's built-in look, or none
    Ref<SceneObject> decorationRoot;  // where a decoration stands

    SceneObject* DecorationRoot() const { return decorationRoot.Get(); }
    DashboardDecoration* CurrentDecoration() const { return _currentDecoration.Get(); }
    /// Takes the instance in place of the current one, on the layer of the root, mirrored for `side` if it says so.
    void SetView(DashboardDecoration* instance, DashboardDecorationSideType side);
    /// Destroys the current decoration and shows the built-in look again.
    void ResetView();

private:
    Ref<DashboardDecoration> _currentDecoration;
};

class DashboardDecoratorSettings final : public AssetSingleton<DashboardDecoratorSettings> {
public:
    struct DecoratorInfo {
        static void Describe(Fields<DecoratorInfo>& fields);
        std::vector<DashboardDecorCategory> categories;
        Ref<Template> equipFx;
        bool useEquipScale = false;
        float equipScaleDuration = 0.3f;  // s
        Curve equipScaleCurve;
        Ref<Template> tryOnFx;
        bool useTryOnScale = false;
        float tryOnScaleDuration = 0.3f;  // s
        Curve tryOnScaleCurve;
    };

    static void Describe(Fields<DashboardDecoratorSettings>& fields);

    std::vector<DecoratorInfo> decoratorInfos;

    /// The first entry that names the category, or none.
    const DecoratorInfo* GetInfo(DashboardDecorCategory category) const;
};

class DashboardDecorator final : public Component {
public:
    static void Describe(Fields<DashboardDecorator>& fields);

    std::vector<DashboardDecorationPlace> decorations;

    /// Shows the set, or the saved one when none is given; the caller's set is not changed.
    void SetEquipped(const std::optional<Game::Services::DecorationSet>& set = std::nullopt);
    /// The equip or try-on effect, and its grow-in, at the place that holds the type.
    void ShowEffect(DashboardDecorCategory category, DashboardDecorationType type, bool isEquip);
    /// Moves the root of every place of the category to the world position.
    void SetRoot(DashboardDecorCategory category, const Vec3& position);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void PlaceTemplates(DashboardDecorCategory category, const std::vector<DashboardDecoration*>& templates);
    void PlayFx(Template* effect, const Vec3& position);
    void ScaleRoot(SceneObject& root, size_t place, float duration, const Curve& curve);

    Ref<Camera> _dashboardCamera;
    std::map<size_t, TweenHandle> _scaleTweens;
    std::vector<Subscription> _fxTimers;
};

}  // namespace DashboardDecorSystem
