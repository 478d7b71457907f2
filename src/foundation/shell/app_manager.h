// Sets the application up in the main scene: the frame rate, the services made from its templates, the debug
// console's opener, shadows, and saving the preference store when the application pauses, quits or runs low on
// memory. Each frame it publishes the shadow distance to the shaders when it changed.
#pragma once

#include <vector>

#include "foundation/kit/scene_singleton.h"

class Template;

namespace Core {

class AppManager final : public SceneSingleton<AppManager> {
public:
    static void Describe(Fields<AppManager>& fields);

    std::vector<Ref<Template>> serviceTemplates;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    float _lastShadowDistance = -1;
};

}  // namespace Core
