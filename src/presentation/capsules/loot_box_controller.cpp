/*
 * Builds a capsule machine from a template on request and hands it out only if it reports itself
 * usable.
 */
#include "presentation/capsules/loot_box_controller.h"

#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "presentation/capsules/gacha_machine.h"

namespace LootBoxSystem {

void LootBoxController::Describe(Fields<LootBoxController>& fields) {
    fields.Inherit<Component>();
    fields.Optional("gachaponRoot", &LootBoxController::gachaponRoot);
    fields.Optional("gachaponTemplate", &LootBoxController::gachaponTemplate);
}

GachaSystem::GachaMachine* LootBoxController::CreateGachapon() {
    const Template* machine = gachaponTemplate.Get();
    if (!machine) return nullptr;
    // With no root set, the machine hangs under this controller's own object.
    SceneObject* root = gachaponRoot ? gachaponRoot.Get() : &Host();
    SceneObject& made = GetWorld().Instantiate(*machine, root);
    // Pose and scale are set outright, so values stored in the template's root do not shift or
    // resize the machine.
    made.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0));
    made.SetLocalScale(Vec3(1));
    auto* gachapon = made.Find<GachaSystem::GachaMachine>();
    if (gachapon && gachapon->IsUsable()) return gachapon;
    GetWorld().Destroy(&made);
    return nullptr;
}

}  // namespace LootBoxSystem
