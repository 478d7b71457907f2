/*
 * Holds the field registration of the two decoration components, the mirrored scale for a side,
 * and the move of a decoration's meshes to another layer.
 */
#include "cockpit/decor/dashboard_decoration.h"

#include "engine/content/fields.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace DashboardDecorSystem {

void DashboardDecorationMirrorHandler::Describe(Fields<DashboardDecorationMirrorHandler>& fields) {
    fields.Inherit<Component>();
    fields.Optional("defaultSide", &DashboardDecorationMirrorHandler::defaultSide);
}

Vec3 DashboardDecorationMirrorHandler::GetTargetScale(DashboardDecorationSideType targetSide) const {
    // With defaultSide Left, Left gives (1, 1, 1) and Right gives (-1, 1, 1); a defaultSide of
    // None matches neither, so both come out mirrored.
    return targetSide == defaultSide ? Vec3(1, 1, 1) : Vec3(-1, 1, 1);
}

void DashboardDecoration::Describe(Fields<DashboardDecoration>& fields) {
    fields.Inherit<Component>();
    fields.Optional("type", &DashboardDecoration::type);
    fields.Optional("viewType", &DashboardDecoration::viewType);
    fields.Optional("mirrorHandler", &DashboardDecoration::mirrorHandler);
}

void DashboardDecoration::ChangeLayer(int layer) {
    // The layer is set on the renderers' own objects; a child without a MeshRenderer keeps its
    // layer.
    for (MeshRenderer* renderer : Host().FindAllInChildren<MeshRenderer>(true)) renderer->Host().SetLayer(layer);
}

}  // namespace DashboardDecorSystem
