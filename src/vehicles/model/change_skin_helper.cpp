/*
 * Moves a tractor's attachments to the mount of the skin that is about to be shown. All the work
 * happens in the prepare step, so the parts already hang under the new mount when the skins swap.
 */
#include "vehicles/model/change_skin_helper.h"

#include "engine/content/fields.h"

namespace Game::Vehicle {

void ChangeSkinHelper::Describe(Fields<ChangeSkinHelper>& fields) {
    fields.Inherit<Component>();
}

void TractorChangeSkinHelper::SkinInfo::Describe(Fields<SkinInfo>& fields) {
    fields.Optional("type", &SkinInfo::type);
    fields.Required("targetRoot", &SkinInfo::targetRoot);
}

void TractorChangeSkinHelper::Describe(Fields<TractorChangeSkinHelper>& fields) {
    fields.Inherit<ChangeSkinHelper>();
    fields.Optional("objects", &TractorChangeSkinHelper::objects);
    fields.Optional("skinInfos", &TractorChangeSkinHelper::skinInfos);
}

void TractorChangeSkinHelper::PrepareToApplySkin(VehicleVariantType type) {
    for (const SkinInfo& info : skinInfos) {
        SceneObject* root = info.targetRoot.Get();
        if (info.type != type || !root) continue;
        for (const Ref<SceneObject>& object : objects) {
            SceneObject* part = object.Get();
            if (!part) continue;
            part->SetParent(root, false);
            // The pose and scale are local, so a part lands exactly on the mount whatever offset
            // it had under the old one.
            part->SetLocalPose(Vec3(0), NoRotation);
            part->SetLocalScale(Vec3(1));
        }
        // The first entry with this type and a live root wins; when none matches, the parts stay
        // where they are.
        return;
    }
}

}  // namespace Game::Vehicle
