/*
 * Finds the object to follow, then copies its position into a field and into shared materials,
 * once at start and again from a subscription the component holds.
 */
#include "presentation/dressing/interact_foliage.h"

#include "engine/content/fields.h"
#include "engine/render/assets/material_asset.h"
#include "foundation/services/playing_level.h"
#include "vehicles/model/vehicle_info.h"

namespace Game {

void InteractFoliage::Describe(Fields<InteractFoliage>& fields) {
    fields.Inherit<Component>();
    fields.Optional("materials", &InteractFoliage::materials);
    fields.Optional("thePlayer", &InteractFoliage::thePlayer);
    fields.Optional("thePosition", &InteractFoliage::thePosition);
}

void InteractFoliage::OnStart() {
    // From this frame on, every frame.
    Follow();
    _follow = EveryFrame([this] { Follow(); });
}

// The vehicle is looked up on each call and not cached, so one that appears or changes after the
// start is picked up on a later frame.
SceneObject* InteractFoliage::Player() const {
    if (SceneObject* set = thePlayer.Get()) return set;
    const Services::PlayingLevel* level = Services::PlayingLevel::Current();
    Vehicle::VehicleInfo* vehicle = level ? level->PlayerVehicle() : nullptr;
    return vehicle ? &vehicle->Host() : nullptr;
}

void InteractFoliage::Follow() {
    const SceneObject* player = Player();
    // With nobody to follow, the field and the materials keep the last position written.
    if (!player) return;
    thePosition = player->Position();
    for (const Ref<MaterialAsset>& material : materials)
        if (MaterialAsset* asset = material.Get())
            asset->Shared()->Properties().SetVector(PositionProperty, Vec4(thePosition, 0));
}

}  // namespace Game
