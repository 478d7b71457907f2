/*
 * Looks up pools by template and makes one on the first request. The first lookup also takes in
 * the pools already placed below the manager, so that a placed pool is preferred to a new one.
 */
#include "foundation/kit/pool/pool_manager.h"

#include <fmt/core.h>

#include "engine/content/fields.h"

namespace ZunkPoolManager {

void PoolManager::Describe(Fields<PoolManager>& fields) {
    fields.Inherit<Component>();
    fields.Optional("defaultSettings", &PoolManager::defaultSettings);
}

TemplatePool& PoolManager::GetPool(Template* poolTemplate) {
    if (!poolTemplate || poolTemplate->IsDestroying()) {
        throw DeadReference(fmt::format("[{}]: prefab is null!", Host().Name()));
    }
    InitializeOnce();
    // Templates are compared by identity and the first live match wins, so of two placed pools for
    // one template only the earlier is handed out. Entries of destroyed pools stay in the list and
    // are passed over.
    for (const Ref<TemplatePool>& pool : _pools) {
        if (TemplatePool* live = pool.Get(); live && !live->IsDestroying() && live->GetTemplate() == poolTemplate) {
            return *live;
        }
    }
    SceneObject& object = GetWorld().CreateObject("Pool " + poolTemplate->Name(), &Host());
    object.SetPose(Vec3(0), NoRotation);
    TemplatePool& pool = *object.Add<TemplatePool>();
    // Settings and template must be in place before `Initialize`, which reads both to make the
    // start copies.
    pool.SetSettings(defaultSettings);
    pool.SetTemplate(poolTemplate);
    pool.Initialize();
    _pools.emplace_back(&pool);
    return pool;
}

/// Takes in the pools placed under the manager.
void PoolManager::InitializeOnce() {
    if (_isInitialized) return;
    _isInitialized = true;
    _pools.clear();
    for (TemplatePool* placed : Host().FindAllInChildren<TemplatePool>()) {
        placed->Initialize();
        _pools.emplace_back(placed);
    }
}

}  // namespace ZunkPoolManager
