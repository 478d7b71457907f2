#include "foundation/shell/debug_options.h"

#include "economy/wallet/currency_manager.h"
#include "engine/render/assets/render_settings_asset.h"
#include "engine/render/render_system.h"
#include "foundation/kit/save_system/statistics.h"
#include "foundation/shell/quality_controller.h"

namespace {

ShadowSettings& EngineShadows() {
    return World::Current().System<RenderSystem>().DefaultSettings().shadows;
}

}  // namespace

DebugOptions::DebugOptions() {
    _resetListening = Statistics::OnReset().Add(nullptr, [this] { OnStatisticsReset(); });
    OnStatisticsReset();
}

DebugOptions::~DebugOptions() {
    _resetListening.Cancel();
    _levelIndexDisposable.Cancel();
}

void DebugOptions::OnStatisticsReset() {
    _levelIndexDisposable = Statistics::Instance().LevelIndex().Subscribe(nullptr, [this](int) {
        if (PropertyChanged.ListenerCount() > 0) RaisePropertyChanged("LevelIndex");
    });
}

void DebugOptions::DescribeRows(ConsoleRows& rows) {
    rows.Int("LevelIndex", {.category = "Game"}, [this] { return LevelIndex(); });
    rows.Choice(
        "ShadowResolution", {.category = "Performance"}, {"Low", "Medium", "High", "VeryHigh"},
        [this] { return ShadowResolution(); }, [this](int resolution) { SetShadowResolution(resolution); });
    rows.Int(
        "ShadowDistance", {.category = "Performance", .minimum = 0}, [this] { return ShadowDistance(); },
        [this](int metres) { SetShadowDistance(metres); });
    rows.Action("ResetPrefs", {}, [this] { ResetPrefs(); });
    rows.Action("PrevLevel", {}, [this] { PrevLevel(); });
}

int DebugOptions::LevelIndex() const {
    return Statistics::Instance().LevelIndex().Get();
}

int DebugOptions::ShadowResolution() const {
    return Managers::QualityController::ShadowResolutionOf(EngineShadows().resolution);
}

void DebugOptions::SetShadowResolution(int resolution) {
    EngineShadows().resolution = Managers::QualityController::ShadowResolutionTexels(resolution);
}

int DebugOptions::ShadowDistance() const {
    return RoundToInt(EngineShadows().distance);
}

void DebugOptions::SetShadowDistance(int metres) {
    EngineShadows().distance = static_cast<float>(metres);
}

void DebugOptions::ResetPrefs() {
    Statistics::Reset();
    CurrencySystem::CurrencyManager::Instance().ApplyStartCurrency();
}

void DebugOptions::PrevLevel() {
    auto& levelIndex = Statistics::Instance().LevelIndex();
    levelIndex.Set(std::max(levelIndex.Get() - 1, 0));
}
