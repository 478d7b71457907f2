/*
 * Keeps inactive copies in a queue: `Push` adds at the back, `Pop` takes from the front and falls
 * back on `MakeCopy` when nothing usable is left. Popped copies are not tracked, so the limit
 * counts only those waiting in the queue, not those in use. References in the queue may outlive
 * their objects, which is why every reader checks them.
 */
#include "foundation/kit/pool/template_pool.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "foundation/kit/extensions/object_extensions.h"
#include "foundation/kit/extensions/scene_object_extensions.h"
#include "foundation/kit/extensions/template_extensions.h"
#include "foundation/kit/pool/pool_object.h"

namespace ZunkPoolManager {

using Bralkit::Extensions::ObjectExtensions::IsAlive;
using Bralkit::Extensions::SceneObjectExtensions::SetObjectActive;

void TemplatePool::Describe(Fields<TemplatePool>& fields) {
    fields.Inherit<Component>();
    fields.Optional("template", &TemplatePool::poolTemplate);
    fields.Optional("settings", &TemplatePool::settings);
}

// With 5 start copies and a limit of 3, five are made and the two oldest destroyed. The flag is
// set last, so a call that throws for want of a template can be repeated once one is set. Copies
// pushed earlier count towards the start number.
void TemplatePool::Initialize() {
    if (_isInitialized) return;
    if (!poolTemplate) throw DeadReference(fmt::format("[{}]: prefab is null!", Host().Name()));
    while (static_cast<int>(_objects.size()) < settings.StartCount()) _objects.emplace_back(&MakeCopy());
    if (settings.MaxCount() >= 1) TrimTo(settings.MaxCount());
    _isInitialized = true;
}

SceneObject* TemplatePool::Pop(SceneObject* parent) {
    // Copies that other code destroyed while they were pooled are passed over.
    SceneObject* copy = nullptr;
    while (!copy && !_objects.empty()) {
        SceneObject* next = _objects.front().Get();
        _objects.erase(_objects.begin());
        if (IsAlive(next)) copy = next;
    }
    // An empty queue never refuses a caller, whatever the limit: the limit is applied on the way
    // back, in `Push`.
    if (!copy) copy = &MakeCopy();
    copy->SetParent(parent, true);
    SetObjectActive(*copy, true);
    return copy;
}

bool TemplatePool::Push(SceneObject* copy) {
    if (!IsAlive(copy)) return false;
    const int maxCount = settings.MaxCount();
    // With a limit of 2 and two copies waiting, a third is destroyed and the result is false. With
    // a limit below 1 every live copy is taken back.
    if (maxCount < 1 || static_cast<int>(_objects.size()) < maxCount) {
        SetObjectActive(*copy, false);
        copy->SetParent(&Host(), true);
        _objects.emplace_back(copy);
        return true;
    }
    // Does something only when the queue is over the limit, as after `SetSettings` has lowered it.
    TrimTo(maxCount);
    GetWorld().Destroy(copy);
    return false;
}

void TemplatePool::Clear() {
    TrimTo(0);
}

SceneObject& TemplatePool::MakeCopy() {
    if (!poolTemplate) throw DeadReference(fmt::format("[{}]: prefab is null!", Host().Name()));
    SceneObject& copy = Bralkit::Extensions::TemplateExtensions::Instantiate(poolTemplate->Root(), &Host(), true);
    IPoolObject* poolObject = copy.Find<IPoolObject>();
    // Only a copy without a pool component gets one, so a template's own return behaviour is kept.
    // Binding comes before the copy is handed out, since `ReturnToPool` needs to know its pool.
    if (!poolObject) poolObject = copy.Add<PoolObject>();
    poolObject->Initialize(*this);
    SetObjectActive(copy, false);
    return copy;
}

/// Destroys the oldest copies while more than `count` are pooled.
void TemplatePool::TrimTo(int count) {
    while (static_cast<int>(_objects.size()) > count) {
        // An entry whose object is already gone has nothing to destroy but is still removed, so
        // the loop always ends.
        if (SceneObject* oldest = _objects.front().Get()) GetWorld().Destroy(oldest);
        _objects.erase(_objects.begin());
    }
}

}  // namespace ZunkPoolManager
