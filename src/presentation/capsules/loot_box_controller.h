// Makes the capsule machine for each showing, from its template, under `gachaponRoot` (or under itself).
#pragma once

#include "foundation/kit/scene_singleton.h"

class Template;

namespace GachaSystem {
class GachaMachine;
}

namespace LootBoxSystem {

class LootBoxController final : public SceneSingleton<LootBoxController> {
public:
    static void Describe(Fields<LootBoxController>& fields);

    /// A new machine, placed at the root's origin; none without a template or when the machine cannot be used (it
    /// is then destroyed at once, having taken and given nothing).
    GachaSystem::GachaMachine* CreateGachapon();

    Ref<SceneObject> gachaponRoot;
    Ref<Template> gachaponTemplate;
};

}  // namespace LootBoxSystem
