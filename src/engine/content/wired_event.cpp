#include "engine/content/wired_event.h"

#include "engine/content/data_context.h"
#include "engine/content/type_info.h"
#include "engine/scene/object.h"

void WiredEvent::Raise() {
    // Copied: a wired method may rewire this very event.
    const std::vector<Binding> wired = bindings;
    for (const Binding& binding : wired) {
        Object* target = binding.target.Get();
        if (!target || target->IsDestroying()) continue;
        const MethodInfo* method = target->Type().FindMethod(binding.method);
        if (!method) continue;
        ReadContext context(DataForm::Content);
        context.objectPath = target->Describe();
        context.file = "a wired event";
        Guarded(target, "a wired event", [&] { method->invoke(*target, binding.argument, context); });
    }
    listeners.Raise();
}
