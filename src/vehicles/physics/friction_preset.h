// Tyre friction: a curve of grip (a share of the tyre's load) over slip, from the four Pacejka-style factors B, C, D
// and E. Ten shared presets cover the surfaces; a wheel reads its curve every physics step.
#pragma once

#include <array>
#include <string>

#include "engine/content/named_enum.h"
#include "engine/tween/curve.h"

namespace Draxel::VehiclePhysics {

struct FrictionPreset {
    NAMED_MEMBER_ENUM(FrictionPresetEnum, TarmacDry = 0, TarmacWet = 1, Gravel = 2, Grass = 3, Sand = 4, Snow = 5,
                      Ice = 6, Generic = 7, Tracks = 8, Arcade = 9);
    static constexpr int Count = 10;

    std::string name;
    Vec4 BCDE{0};
    Curve curve;

    const Curve& GetCurve() const { return curve; }

    /// The shared presets, in the order of the enumeration.
    static const std::array<FrictionPreset, Count>& FrictionPresetList();
    static const FrictionPreset& Get(FrictionPresetEnum preset);
    /// 60 keys for slip 0 to 1.
    static Curve GenerateFrictionCurve(const Vec4& BCDE);
    static float GetFrictionValue(float slip, const Vec4& BCDE);
};

}  // namespace Draxel::VehiclePhysics
