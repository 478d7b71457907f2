// A pool of inactive copies of one template, so that objects made and dropped often (the sources of played sounds,
// praise texts) are reused. Copies go back at the end of the queue and come out from its front. A pooled copy is
// inactive under the pool's object; a popped one is active under its caller's parent until it is pushed back.
//
// Every copy the pool makes carries a pool-object component bound to the pool, the template's own or a
// `PoolObject`, so that whoever is done with it can return it without knowing where it came from.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "foundation/kit/pool/pool_settings.h"

namespace ZunkPoolManager {

class TemplatePool;

/// The component on a copy that returns it to its pool.
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void Initialize(TemplatePool& pool) = 0;
    virtual void ReturnToPool() = 0;
};

class TemplatePool final : public Component {
public:
    static void Describe(Fields<TemplatePool>& fields);

    Template* GetTemplate() const { return poolTemplate.Get(); }
    void SetTemplate(Template* value) { poolTemplate = value; }
    const PoolSettings& Settings() const { return settings; }
    void SetSettings(const PoolSettings& value) { settings = value; }

    /// Once: makes the start copies and trims to the limit. Without a template it throws.
    void Initialize();
    /// The oldest pooled copy, or a new one past the limit, made active under the parent; none when other code
    /// destroyed the pooled copy. Placing it is the caller's job.
    SceneObject* Pop(SceneObject* parent);
    /// Takes the copy back unless the pool is full; a refused copy is destroyed. False for an absent copy too.
    bool Push(SceneObject* copy);
    /// Destroys every pooled copy; the pool stays initialised.
    void Clear();

protected:
    void OnStart() override { Initialize(); }

private:
    SceneObject& MakeCopy();
    void TrimTo(int count);

    Ref<Template> poolTemplate;
    PoolSettings settings;

    bool _isInitialized = false;
    /// Oldest first.
    std::vector<Ref<SceneObject>> _objects;
};

}  // namespace ZunkPoolManager
