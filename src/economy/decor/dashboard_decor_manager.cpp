/*
 * Holds the saved record of equipped decorations, changes it within what the catalogue offers, and
 * announces the changes. Equipping and unequipping check the catalogue, change the record in
 * memory, save it and raise events; the getters turn the same record into decoration assets or
 * types. The record is loaded in `OnCreate`, so saved equipment is not seen before that.
 */
#include "economy/decor/dashboard_decor_manager.h"

#include <algorithm>

#include "economy/decor/dashboard_decor_collection.h"
#include "economy/decor/dashboard_decoration_storage.h"
#include "economy/shop/content_item.h"
#include "foundation/kit/save_system/custom_prefs.h"
#include "presentation/screens/screen_manager.h"

namespace DashboardDecorSystem {
namespace {

using Bralkit::SaveSystem::CustomPrefs;
using Game::Services::DecorationSet;

}  // namespace

void DashboardDecorManager::Describe(Fields<DashboardDecorManager>& fields) {
    fields.Inherit<Component>();
}

void DashboardDecorManager::OnCreate() {
    SceneSingleton::OnCreate();
    _data = CustomPrefs::GetObject(DashboardDecorationsData::PrefsKey, DashboardDecorationsData{},
                                   CustomPrefs::JsonType::General);
}

void DashboardDecorManager::OnDestroy() {
    OnEquipSwitched.RemoveAll();
    OnEquipped.RemoveAll();
    SceneSingleton::OnDestroy();
}

DashboardDecorCollection& DashboardDecorManager::Collection() const {
    return DashboardDecorCollection::Instance();
}

void DashboardDecorManager::Save() const {
    CustomPrefs::SetObject(DashboardDecorationsData::PrefsKey, _data, CustomPrefs::JsonType::General);
}

bool DashboardDecorManager::EquipDecoration(DashboardDecorCategory category, DashboardDecorationType type) {
    DashboardDecorationType replaced = DashboardDecorationType::None;
    // The catalogue is asked first because `ChangeEquipped` alters the record as it answers. A
    // refusal by either saves nothing and raises no event.
    if (!Collection().IsCategoryContainType(category, type) || !_data.ChangeEquipped(category, type, replaced)) {
        return false;
    }
    // Listeners hear of the replaced decoration before the new one. At this point the record is
    // changed in memory but not yet saved, while `OnEquipped` comes after the save.
    if (replaced != DashboardDecorationType::None) OnEquipSwitched.Raise(category, replaced);
    Save();
    OnEquipped.Raise(category, type);
    return true;
}

void DashboardDecorManager::UnEquipDecoration(DashboardDecorCategory category, DashboardDecorationType type) {
    if (!Collection().IsCategoryContainType(category, type)) return;
    // The save and the event follow without asking whether the type was equipped, so listeners may
    // hear of one that was not.
    _data.UnEquip(category, type);
    Save();
    OnUnEquipped.Raise(category, type);
}

DecorationSet DashboardDecorManager::TryOnDecoration(DashboardDecorCategory category, DashboardDecorationType type) {
    std::vector<EquippedDashboardDecorationData> tried;
    if (!_data.TryOnDecoration(category, type, tried)) return {};
    DecorationSet set;
    DashboardDecorationStorage& storage = DashboardDecorationStorage::Instance();
    for (const EquippedDashboardDecorationData& entry : tried) {
        if (!Collection().IsCategoryContainType(entry.category, entry.type)) continue;
        // Ownership is not checked, unlike in `GetEquippedDecorations`, so a decoration the player
        // does not own can be tried on.
        if (DashboardDecoration* decoration = storage.GetAsset(entry.type)) set[entry.category].push_back(decoration);
    }
    return set;
}

DecorationSet DashboardDecorManager::GetEquippedDecorations() {
    DecorationSet set;
    for (const EquippedDashboardDecorationData& entry : _data.EquippedData()) {
        if (entry.type == DashboardDecorationType::None) {
            // An empty slot is kept as a null, so callers must expect nulls in the lists. A
            // decoration that is not listed, not owned or without an asset is left out altogether.
            set[entry.category].push_back(nullptr);
            continue;
        }
        DashboardDecoration* decoration = nullptr;
        if (Collection().IsCategoryContainType(entry.category, entry.type) &&
            TryGetDecoration(entry.type, decoration)) {
            set[entry.category].push_back(decoration);
        }
    }
    return set;
}

int DashboardDecorManager::GetMaxEquipAmount(DashboardDecorCategory category) const {
    return Collection().GetMaxEquipAmount(category);
}

std::vector<DashboardDecorationType> DashboardDecorManager::GetEquippedTypesOfCategory(
    DashboardDecorCategory category) const {
    std::vector<DashboardDecorationType> types;
    for (const EquippedDashboardDecorationData& entry : _data.EquippedData()) {
        // Each type is taken once, `None` included: two saved `None` slots of `BoardItems` give
        // one here, and the padding below makes them two again.
        if (entry.category != category || std::find(types.begin(), types.end(), entry.type) != types.end()) continue;
        types.push_back(entry.type);
    }
    if (category == DashboardDecorCategory::BoardItems || category == DashboardDecorCategory::Stickers) {
        while (types.size() < 2) types.push_back(DashboardDecorationType::None);
    }
    return types;
}

bool DashboardDecorManager::TryGetDecoration(DashboardDecorationType type, DashboardDecoration*& decoration) {
    decoration = nullptr;
    // `None` succeeds with a null decoration, so true alone does not promise a pointer.
    return type == DashboardDecorationType::None || IsDecorationAvailable(type, decoration);
}

bool DashboardDecorManager::IsDecorationAvailable(DashboardDecorationType type, DashboardDecoration*& decoration) {
    // The asset is set before the checks and may be non-null when the answer is false; go by the
    // return value.
    decoration = DashboardDecorationStorage::Instance().GetAsset(type);
    DashboardDecorationInfo info;
    return Collection().TryGetInfo(type, info) && info.shopItem && info.shopItem->IsOpen() && decoration;
}

// Does nothing when there is no screen manager.
void DashboardDecorManager::CreateScreen() {
    if (auto* screens = ScreenSystem::ScreenManager::Instance())
        screens->Show(ScreenSystem::ScreenType::DashboardCustomization, false);
}

}  // namespace DashboardDecorSystem
