/*
 * Turns a kind of task into text in two steps: a linear search of taskInfos finds a localisation
 * key, and the localisation manager looks that key up. Every lookup step that fails gives an empty
 * string, never an error.
 */
#include "levels/scenario/task_controller.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "foundation/kit/extensions/string_extensions.h"
#include "foundation/shell/ovra_kit_manager.h"

namespace Game::Scenario {

void TaskController::TaskInfo::Describe(Fields<TaskInfo>& fields) {
    fields.Required("type", &TaskInfo::type);
    fields.Optional("key", &TaskInfo::key);
}

void TaskController::Describe(Fields<TaskController>& fields) {
    fields.Inherit<BaseAssetSingleton>();
    fields.Optional("taskInfos", &TaskController::taskInfos);
}

std::string TaskController::GetTaskText(TaskType type) const {
    if (type == TaskType::None) return {};
    const auto info =
        std::find_if(taskInfos.begin(), taskInfos.end(), [type](const TaskInfo& entry) { return entry.type == type; });
    if (info == taskInfos.end()) return {};
    if (!Bralkit::Extensions::StringExtensions::IsFilled(info->key)) return {};
    const auto* sdk = Managers::OvraKitManager::Instance();
    // The manager may not exist yet or any more; the pointer test turns that into empty text.
    return sdk ? sdk->GetLocalization(info->key) : std::string();
}

}  // namespace Game::Scenario
