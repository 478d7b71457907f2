// The component on the root of every decoration template: which kind it is, whether it hides the built-in look of
// the place it stands on or adds to it, and, for a decoration that stands on either side of the cockpit, the side it
// was modelled for so that the other side shows it mirrored.
#pragma once

#include "cockpit/decor/dashboard_decor_types.h"
#include "engine/scene/component.h"

namespace DashboardDecorSystem {

NAMED_ENUM(DashboardDecorationViewType, None = 0, ReplaceView = 1, AddView = 2);
NAMED_ENUM(DashboardDecorationSideType, None = 0, Left = 1, Right = 2);

class DashboardDecorationMirrorHandler final : public Component {
public:
    static void Describe(Fields<DashboardDecorationMirrorHandler>& fields);

    DashboardDecorationSideType defaultSide = DashboardDecorationSideType::None;

    /// (1, 1, 1) on the side it was modelled for, else mirrored in x.
    Vec3 GetTargetScale(DashboardDecorationSideType targetSide) const;
};

class DashboardDecoration final : public Component {
public:
    static void Describe(Fields<DashboardDecoration>& fields);

    DashboardDecorationType type = DashboardDecorationType::None;
    DashboardDecorationViewType viewType = DashboardDecorationViewType::AddView;
    Ref<DashboardDecorationMirrorHandler> mirrorHandler;

    DashboardDecorationType Type() const { return type; }
    DashboardDecorationViewType ViewType() const { return viewType; }
    DashboardDecorationMirrorHandler* MirrorHandler() const { return mirrorHandler.Get(); }
    /// Puts the object of every renderer below the decoration on the layer, so the camera of the dashboard it
    /// stands on draws it.
    void ChangeLayer(int layer);
};

}  // namespace DashboardDecorSystem
