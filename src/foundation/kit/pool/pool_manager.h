// The scene service that finds or makes the pool of a template. Pools placed under the manager's object count too;
// pools it makes live under it for the whole run and share its default settings.
#pragma once

#include <vector>

#include "foundation/kit/pool/template_pool.h"
#include "foundation/kit/scene_singleton.h"

namespace ZunkPoolManager {

class PoolManager final : public SceneSingleton<PoolManager> {
public:
    static void Describe(Fields<PoolManager>& fields);

    /// The template's pool, made when there is none; a missing template throws.
    TemplatePool& GetPool(Template* poolTemplate);

    PoolSettings defaultSettings{0, -1};

private:
    void InitializeOnce();

    bool _isInitialized = false;
    std::vector<Ref<TemplatePool>> _pools;
};

}  // namespace ZunkPoolManager
