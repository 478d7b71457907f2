/*
 * Computes grip curves from four factors and keeps one shared table of presets. Get leads to
 * FrictionPresetList, whose first call samples the formula into a curve for each preset; later
 * calls only read the finished table.
 */
#include "vehicles/physics/friction_preset.h"

#include <algorithm>
#include <cmath>

namespace Draxel::VehiclePhysics {

// The Pacejka formula with B, C, D and E in x, y, z and w. Slip counts by size only, zero slip
// gives zero grip, and D caps the result: TarmacDry peaks at 0.92 and falls to about 0.75 at slip
// 1.
float FrictionPreset::GetFrictionValue(float slip, const Vec4& BCDE) {
    const float x = BCDE.x * std::abs(slip);
    return BCDE.z * std::sin(BCDE.y * std::atan(x - BCDE.w * (x - std::atan(x))));
}

Curve FrictionPreset::GenerateFrictionCurve(const Vec4& BCDE) {
    constexpr int Keys = 60;
    // 60 keys have 59 gaps, so the last key lands on slip 1.
    constexpr float Step = 1.0f / (Keys - 1);
    auto at = [&](int i) { return GetFrictionValue(static_cast<float>(i) * Step, BCDE); };
    // Smooth tangents: each the slope between its neighbours, the end ones towards their one neighbour.
    Curve curve;
    curve.keys.reserve(Keys);
    for (int i = 0; i < Keys; ++i) {
        const int before = std::max(i - 1, 0), after = std::min(i + 1, Keys - 1);
        // Inner keys divide by two steps and the end keys by one, matching the clamped neighbours.
        const float tangent = (at(after) - at(before)) / (static_cast<float>(after - before) * Step);
        curve.keys.push_back({static_cast<float>(i) * Step, at(i), tangent, tangent});
    }
    return curve;
}

const std::array<FrictionPreset, FrictionPreset::Count>& FrictionPreset::FrictionPresetList() {
    // Built once and then shared, so references to the presets stay valid while the program runs.
    // Entries must keep the order of the enumeration, because Get uses its value as the index.
    static const std::array<FrictionPreset, Count> presets = [] {
        auto make = [](const char* name, Vec4 BCDE) { return FrictionPreset{name, BCDE, GenerateFrictionCurve(BCDE)}; };
        return std::array<FrictionPreset, Count>{
            make("TarmacDry", {12.5f, 2.05f, 0.92f, 0.97f}),
            make("TarmacWet", {13.2f, 2.35f, 0.82f, 1}),
            make("Gravel", {9, 1.1f, 0.8f, 1}),
            make("Grass", {8.4f, 1.3f, 0.5f, 0.4f}),
            make("Sand", {8, 1.2f, 0.6f, 0.5f}),
            make("Snow", {8.5f, 1.1f, 0.4f, 0.9f}),
            make("Ice", {4, 2, 0.1f, 1}),
            make("Generic", {8, 1.9f, 0.8f, 0.99f}),
            make("Tracks", {0.1f, 2, 15, 1}),
            make("Arcade", {4, 1, 2, 0.5f}),
        };
    }();
    return presets;
}

const FrictionPreset& FrictionPreset::Get(FrictionPresetEnum preset) {
    const int index = static_cast<int>(preset);
    // A value outside the table falls back to the first preset, TarmacDry.
    return FrictionPresetList()[index >= 0 && index < Count ? index : 0];
}

}  // namespace Draxel::VehiclePhysics
