// Shows whether a dashboard widget answers the player: its `availableLook` objects are active while it does, and its
// `lockedLook` objects while it does not (before its dashboard binds it, while a crane's action runs, once finished,
// or while a tutorial disables it). The crane dashboard's button and stick light up by it.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Game::Input {

class BaseDashboardItem;

class AvailabilityLook final : public Component {
public:
    static void Describe(Fields<AvailabilityLook>& fields);

    Ref<BaseDashboardItem> item;
    std::vector<Ref<SceneObject>> availableLook;
    std::vector<Ref<SceneObject>> lockedLook;

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    void Show(bool available);

    std::optional<bool> _shown;
};

}  // namespace Game::Input
