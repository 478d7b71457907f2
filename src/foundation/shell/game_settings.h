// Game-wide tunables that belong to no single feature, in sections: cranes that move on their own, traffic
// collision thresholds, the level timer, the steering wheel, the customisation buttons and the capsule machine's
// prices. content/settings/game_settings. The remote configuration may replace any section whole; keys that its text
// leaves out take the section's own defaults, not the designer's values.
#pragma once

#include <string_view>

#include "engine/content/named_enum.h"
#include "engine/tween/curve.h"
#include "foundation/kit/asset_singleton.h"
#include "foundation/kit/values/min_max.h"

namespace Core {

NAMED_ENUM(AutoMovingCraneType, None = 0, OnNearestContainer = 1, OnNearestCargo = 2, OnStartPoint = 3);

class GameSettings final : public AssetSingleton<GameSettings> {
public:
    struct GeneralData {
        static void Describe(Fields<GeneralData>& fields);
        AutoMovingCraneType autoMovingCraneType = AutoMovingCraneType::None;
        AutoMovingCraneType carCraneAutoMovingType = AutoMovingCraneType::None;
        int requiredStoppedCarToPauseSpawner = 3;
        float minTrafficCollisionFactor = 0.3f;
        float minRailCollisionFactor = 0.3f;
    };

    struct TimerData {
        static void Describe(Fields<TimerData>& fields);
        bool useTimer = false;
        int startLevelIndex = 0;
        float levelTimeModify = 1;
    };

    struct SteeringData {
        static void Describe(Fields<SteeringData>& fields);
        float maxRotateAngle = 90;  // degrees
        Curve angleFactorCurve;
        /// The share of the turn that the wheel follows in a frame, at a distance from its centre in collider radii;
        /// all of it when no curve was given.
        float AngleFactor(float distance) const;
    };

    struct CustomizationData {
        static void Describe(Fields<CustomizationData>& fields);
        bool enabled = true;
        int requiredLevel = 0;  // 1-based level number
        bool IsAvailable() const;
    };

    struct GameScreenData {
        static void Describe(Fields<GameScreenData>& fields);
        CustomizationData vehicleCustomizationData;
        CustomizationData dashboardCustomizationData;
        bool IsVehicleCustomizationAvailable() const { return vehicleCustomizationData.IsAvailable(); }
        bool IsDashboardCustomizationAvailable() const { return dashboardCustomizationData.IsAvailable(); }
    };

    struct GachaponScreenData {
        static void Describe(Fields<GachaponScreenData>& fields);
        float delayBeforeShowDiscard = 2;  // s
    };

    struct GachaponData {
        static void Describe(Fields<GachaponData>& fields);
        GachaponScreenData gachaponScreenData;
        int useCurveOpenCount = 0;
        MinMaxInt lootBoxCost{0, 0};
        Curve costCurve;
        bool showOnLevelStart = false;
        bool updateDashboardItems = false;
        /// The cost factor over the openings; 0 when no curve was given.
        float CostFactor(float progress) const;
        /// What the next opening costs after `openings` of them.
        int OpenCost(int openings) const;
    };

    static void Describe(Fields<GameSettings>& fields);

    const GeneralData& CurrentGeneralData() const { return generalData; }
    const TimerData& CurrentTimerData() const { return timerData; }
    const SteeringData& CurrentSteeringData() const { return steeringData; }
    const GachaponData& CurrentGachaponData() const { return gachaponData; }
    const GameScreenData& CurrentGameScreenData() const { return gameScreenData; }
    bool FailOnCharacterCollision() const { return failOnCharacterCollision; }
    void SetFailOnCharacterCollision(bool fail) { failOnCharacterCollision = fail; }

    /// A blank or unreadable text changes nothing; a readable one replaces the section.
    void DeserializeGeneral(std::string_view json);
    void DeserializeTimer(std::string_view json);
    void DeserializeSteering(std::string_view json);
    void DeserializeGachaponData(std::string_view json);
    void DeserializeGameScreenData(std::string_view json);

    /// A section's text for the remote configuration.
    std::string SerializeGeneral() const;
    std::string SerializeTimer() const;
    std::string SerializeSteering() const;
    std::string SerializeGachaponData() const;
    std::string SerializeGameScreenData() const;

    bool failOnCharacterCollision = true;
    GeneralData generalData;
    TimerData timerData;
    SteeringData steeringData;
    GameScreenData gameScreenData;
    GachaponData gachaponData;
};

}  // namespace Core
