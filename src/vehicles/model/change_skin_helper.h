// Skin changers carry loads or parts across a skin change: the vehicle calls `PrepareToApplySkin` on each before it
// picks the new skin and `ApplySkin` once the new skin is in place.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "vehicles/model/vehicle_type.h"

namespace Game::Vehicle {

class ChangeSkinHelper : public Component {
public:
    static void Describe(Fields<ChangeSkinHelper>& fields);

    virtual void PrepareToApplySkin(VehicleVariantType type) = 0;
    virtual void ApplySkin(VehicleVariantType type) = 0;
};

/// Moves a set of objects (a tractor's attachments) under the new skin's own mount for them.
class TractorChangeSkinHelper final : public ChangeSkinHelper {
public:
    static void Describe(Fields<TractorChangeSkinHelper>& fields);

    struct SkinInfo {
        static void Describe(Fields<SkinInfo>& fields);

        VehicleVariantType type = VehicleVariantType::Default;
        Ref<SceneObject> targetRoot;
    };

    std::vector<Ref<SceneObject>> objects;
    std::vector<SkinInfo> skinInfos;

    void PrepareToApplySkin(VehicleVariantType type) override;
    void ApplySkin(VehicleVariantType) override {}
};

}  // namespace Game::Vehicle
