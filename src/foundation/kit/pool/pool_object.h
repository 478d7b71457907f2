// The pool-object component that a pool adds to each copy of a template that brings none of its own.
#pragma once

#include "foundation/kit/pool/template_pool.h"

namespace ZunkPoolManager {

class PoolObject final : public Component, public IPoolObject {
public:
    static void Describe(Fields<PoolObject>& fields);

    void Initialize(TemplatePool& pool) override { _pool = &pool; }
    /// Back into its pool; while the pool is gone the object stays where it is.
    void ReturnToPool() override;

private:
    Ref<TemplatePool> _pool;
};

namespace PoolExtensions {
/// Back into its pool when it carries a pool-object component; destroyed otherwise.
void ReturnToPoolOrDestroy(SceneObject& object);
}  // namespace PoolExtensions

}  // namespace ZunkPoolManager
