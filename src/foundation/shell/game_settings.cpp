/*
 * Turns the sections of the game-wide settings into JSON text and back, and works out the values
 * that need more than a field read: the wheel's angle factor, whether customisation is open and
 * what a capsule costs. Each section's Describe names its keys once, and reading and writing both
 * go through it in the same data form. A replaced section is assigned in place, so whoever holds a
 * reference to it sees the new values.
 */
#include "foundation/shell/game_settings.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/storage/json.h"
#include "foundation/kit/save_system/statistics.h"

namespace Core {
namespace {

/// A blank text changes nothing; a readable one gives a fresh section, with its own defaults for what it leaves out.
template <class Section>
void ReplaceSection(std::string_view json, Section& section) {
    if (json.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) return;
    const std::optional<Value> parsed = Json::Parse(json);
    // Reading into a separate section keeps a read that fails halfway from leaving the live one
    // half changed. With the timer text {"useTimer": true}, startLevelIndex becomes 0 and
    // levelTimeModify 1, even if the asset held 5 and 2.
    Section read;
    if (parsed && ReadRecord(*parsed, read, DataForm::Engine)) section = std::move(read);
}

template <class Section>
std::string Written(const Section& section) {
    return Json::Write(WriteRecord(section, DataForm::Engine));
}

}  // namespace

void GameSettings::GeneralData::Describe(Fields<GeneralData>& fields) {
    fields.Optional("autoMovingCraneType", &GeneralData::autoMovingCraneType);
    fields.Optional("carCraneAutoMovingType", &GeneralData::carCraneAutoMovingType);
    fields.Optional("requiredStoppedCarToPauseSpawner", &GeneralData::requiredStoppedCarToPauseSpawner);
    fields.Optional("minTrafficCollisionFactor", &GeneralData::minTrafficCollisionFactor);
    fields.Optional("minRailCollisionFactor", &GeneralData::minRailCollisionFactor);
}

void GameSettings::TimerData::Describe(Fields<TimerData>& fields) {
    fields.Optional("useTimer", &TimerData::useTimer);
    fields.Optional("startLevelIndex", &TimerData::startLevelIndex);
    fields.Optional("levelTimeModify", &TimerData::levelTimeModify);
}

void GameSettings::SteeringData::Describe(Fields<SteeringData>& fields) {
    fields.Optional("maxRotateAngle", &SteeringData::maxRotateAngle);
    fields.Optional("angleFactorCurve", &SteeringData::angleFactorCurve);
}

// The test comes before Evaluate so that an empty curve is not consulted. The curve's value is
// passed on as it is, without a clamp.
float GameSettings::SteeringData::AngleFactor(float distance) const {
    return angleFactorCurve.keys.empty() ? 1.0f : angleFactorCurve.Evaluate(distance);
}

void GameSettings::CustomizationData::Describe(Fields<CustomizationData>& fields) {
    fields.Optional("enabled", &CustomizationData::enabled);
    fields.Optional("requiredLevel", &CustomizationData::requiredLevel);
}

// Adding 1 turns the stored index into a level number: with requiredLevel 5, index 3 gives 4 and
// is refused, index 4 gives 5 and passes. The sum saturates, so the largest index cannot wrap
// round and close the feature.
bool GameSettings::CustomizationData::IsAvailable() const {
    return enabled && SaturatingAdd(Statistics::Instance().LevelIndex().Get(), 1) >= requiredLevel;
}

void GameSettings::GameScreenData::Describe(Fields<GameScreenData>& fields) {
    fields.Optional("vehicleCustomizationData", &GameScreenData::vehicleCustomizationData);
    fields.Optional("dashboardCustomizationData", &GameScreenData::dashboardCustomizationData);
}

void GameSettings::GachaponScreenData::Describe(Fields<GachaponScreenData>& fields) {
    fields.Optional("delayBeforeShowDiscard", &GachaponScreenData::delayBeforeShowDiscard);
}

void GameSettings::GachaponData::Describe(Fields<GachaponData>& fields) {
    fields.Optional("gachaponScreenData", &GachaponData::gachaponScreenData);
    fields.Optional("useCurveOpenCount", &GachaponData::useCurveOpenCount);
    fields.Optional("lootBoxCost", &GachaponData::lootBoxCost);
    fields.Optional("costCurve", &GachaponData::costCurve);
    fields.Optional("showOnLevelStart", &GachaponData::showOnLevelStart);
    fields.Optional("updateDashboardItems", &GachaponData::updateDashboardItems);
}

float GameSettings::GachaponData::CostFactor(float progress) const {
    // Without a curve every opening before the last of the curve costs the minimum.
    return costCurve.keys.empty() ? 0.0f : costCurve.Evaluate(progress);
}

// Places the opening on the curve and blends between the two costs. With useCurveOpenCount 5,
// `last` is 4: after 2 openings the progress is 2 / 4 = 0.5, and a curve value of 0.25 there gives
// a quarter of the way from minimum to maximum. From 4 openings on, the maximum holds.
int GameSettings::GachaponData::OpenCost(int openings) const {
    // Widened first, so that subtracting 1 cannot overflow even for the smallest int.
    const int64_t last = int64_t{useCurveOpenCount} - 1;
    // A count of 1 or less ends here too, which keeps zero out of the divisor below.
    if (openings >= last || last <= 0) return lootBoxCost.max;
    const float factor = std::clamp(CostFactor(static_cast<float>(openings) / static_cast<float>(last)), 0.0f, 1.0f);
    return lootBoxCost.Lerp(factor);
}

void GameSettings::Describe(Fields<GameSettings>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    // Belongs to no section, so the Deserialize methods leave it alone; the loading manager sets
    // it separately.
    fields.Optional("failOnCharacterCollision", &GameSettings::failOnCharacterCollision);
    fields.Optional("generalData", &GameSettings::generalData);
    fields.Optional("timerData", &GameSettings::timerData);
    fields.Optional("steeringData", &GameSettings::steeringData);
    fields.Optional("gameScreenData", &GameSettings::gameScreenData);
    fields.Optional("gachaponData", &GameSettings::gachaponData);
}

void GameSettings::DeserializeGeneral(std::string_view json) {
    ReplaceSection(json, generalData);
}

void GameSettings::DeserializeTimer(std::string_view json) {
    ReplaceSection(json, timerData);
}

void GameSettings::DeserializeSteering(std::string_view json) {
    ReplaceSection(json, steeringData);
}

void GameSettings::DeserializeGachaponData(std::string_view json) {
    ReplaceSection(json, gachaponData);
}

// Both customisation entries are replaced together: a text that names only the vehicle's puts the
// dashboard's back to enabled with required level 0.
void GameSettings::DeserializeGameScreenData(std::string_view json) {
    ReplaceSection(json, gameScreenData);
}

std::string GameSettings::SerializeGeneral() const {
    return Written(generalData);
}

std::string GameSettings::SerializeTimer() const {
    return Written(timerData);
}

std::string GameSettings::SerializeSteering() const {
    return Written(steeringData);
}

std::string GameSettings::SerializeGachaponData() const {
    return Written(gachaponData);
}

std::string GameSettings::SerializeGameScreenData() const {
    return Written(gameScreenData);
}

}  // namespace Core
