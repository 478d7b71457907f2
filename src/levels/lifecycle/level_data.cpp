#include "levels/lifecycle/level_data.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/core/math.h"
#include "foundation/kit/save_system/statistics.h"
#include "levels/lifecycle/level_data_storage.h"

namespace Core::LevelSystem {

void LevelData::Describe(Fields<LevelData>& fields) {
    fields.Inherit<Asset>();
    fields.Required("id", &LevelData::id);
    fields.Required("scenePath", &LevelData::scenePath);
    fields.Optional("vehicles", &LevelData::vehicles);
}

std::string LevelData::GetEventTag() const {
    const int number = SaturatingAdd(Statistics::Instance().LevelIndex().Get(), 1);
    return fmt::format(EventTagFormat, number, Name());
}

void LevelDataStorage::Describe(Fields<LevelDataStorage>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("loadingScene", &LevelDataStorage::loadingScene);
    fields.Optional("gameScene", &LevelDataStorage::gameScene);
    fields.Optional("levelDatas", &LevelDataStorage::levelDatas);
}

LevelData* LevelDataStorage::GetLevelData(int id) const {
    for (const Ref<LevelData>& data : levelDatas) {
        if (data && data->id == id) return data.Get();
    }
    return nullptr;
}

}  // namespace Core::LevelSystem
