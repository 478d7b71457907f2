// Pops a praise text, picked at random from `texts` (localisation keys), over the game view each time a scenario
// step finishes. Each call takes an announcer from the pool, so announcements overlap.
#pragma once

#include <string>
#include <vector>

#include "foundation/kit/scene_singleton.h"

namespace ZunkPoolManager {
class TemplatePool;
}

namespace ScreenSystem {

class Announcer;

class AnnouncerController final : public SceneSingleton<AnnouncerController> {
public:
    static void Describe(Fields<AnnouncerController>& fields);

    void ShowAnnouncer();
    /// From the pool, under `announcerParent`, placed at its origin.
    Announcer* CreateAnnouncer();

    Ref<ZunkPoolManager::TemplatePool> pool;
    Ref<SceneObject> announcerParent;
    std::vector<std::string> texts;
};

}  // namespace ScreenSystem
