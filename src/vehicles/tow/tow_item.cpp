/*
 * Passes the tow truck's marking calls on to the car's outline and layer changer. A car that lacks
 * either one takes the same calls with no effect, so the truck's code need not ask first.
 */
#include "vehicles/tow/tow_item.h"

#include "engine/content/fields.h"
#include "foundation/kit/render/custom_outline.h"
#include "foundation/kit/render/layer_changer.h"
#include "foundation/kit/render/outline_manager.h"
#include "vehicles/crane/projector_info.h"

namespace Game::Vehicle {

void TowItem::Describe(Fields<TowItem>& fields) {
    fields.Optional("outline", &TowItem::outline);
    // Required because the truck hands it to its projector when this car is to be set down.
    fields.Required("projectorInfo", &TowItem::projectorInfo);
    fields.Optional("layerChanger", &TowItem::layerChanger);
    fields.Optional("areaOffset", &TowItem::areaOffset);
    fields.Optional("areaSize", &TowItem::areaSize);
}

void TowItem::OnCreate() {
    // The custom outline starts unseen; only its colour is set here.
    SetDefaultOutline();
}

void TowItem::SwitchEffect(bool value) {
    if (OutlineSystem::CustomOutline* shown = outline.Get()) shown->Switch(value);
}

void TowItem::SetOutlineColor(Color color) {
    if (OutlineSystem::CustomOutline* shown = outline.Get()) shown->SetColor(color);
}

void TowItem::SetDefaultOutline() {
    // The check comes first so that a car without an outline does not ask OutlineManager for a
    // colour.
    if (outline) SetOutlineColor(OutlineSystem::OutlineManager::Instance().TowItemDefaultColor());
}

void TowItem::SetActiveOutline() {
    if (outline) SetOutlineColor(OutlineSystem::OutlineManager::Instance().TowItemActiveColor());
}

void TowItem::ChangeLayer(int layer) {
    if (LayerChanger* changer = layerChanger.Get()) changer->SetLayer(layer);
}

}  // namespace Game::Vehicle
