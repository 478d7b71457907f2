// The table of task texts: which localisation key the HUD's task bubble shows for each kind of task. A settings
// asset, content/settings/task_controller; the first entry of a type wins, and a type without one, or with a blank
// key, shows no text.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/asset_singleton.h"
#include "levels/scenario/task_type.h"

namespace Game::Scenario {

class TaskController final : public AssetSingleton<TaskController> {
public:
    struct TaskInfo {
        static void Describe(Fields<TaskInfo>& fields);
        TaskType type = TaskType::None;
        std::string key;
    };

    static void Describe(Fields<TaskController>& fields);

    std::vector<TaskInfo> taskInfos;

    /// The localised text, with "<N>" and "<n>" made line breaks; empty for None, a missing entry or a blank key.
    std::string GetTaskText(TaskType type) const;
};

}  // namespace Game::Scenario
