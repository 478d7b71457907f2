// A car that the tow truck can lift: what its jaw frame grips (the lifting area, its size and its centre in the car's
// own axes), the footprint shown under the hook while the car hangs there, and the outline and the layer changer
// through which the truck marks it and hides it from its own casts. The car has no body of its own; its collider lies
// on "CargoItem", where the truck's casts look for it.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class LayerChanger;

namespace OutlineSystem {
class CustomOutline;
}

namespace Game::CraneSystem {
class ProjectorInfo;
}

namespace Game::Vehicle {

class TowItem final : public Component {
public:
    static void Describe(Fields<TowItem>& fields);

    /// May be missing.
    Ref<OutlineSystem::CustomOutline> outline;
    Ref<CraneSystem::ProjectorInfo> projectorInfo;
    /// May be missing.
    Ref<LayerChanger> layerChanger;
    /// Centre of the lifting area from the car's origin, in its local axes.
    Vec3 areaOffset{0};
    /// Width (local x) and length (local z) of the lifting area, m.
    Vec2 areaSize{2, 4};

    CraneSystem::ProjectorInfo* ProjectorInfo() const { return projectorInfo.Get(); }
    Vec3 AreaOffset() const { return areaOffset; }
    Vec2 AreaSize() const { return areaSize; }

    void SwitchEffect(bool value);
    void SetOutlineColor(Color color);
    void SetDefaultOutline();
    void SetActiveOutline();
    void ChangeLayer(int layer);

protected:
    void OnCreate() override;
};

}  // namespace Game::Vehicle
