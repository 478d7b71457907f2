#include "engine/content/wired_event.h"

#include "engine/content/data_context.h"
#include "engine/content/type_info.h"
#include "engine/scene/object.h"

namespace {

// A wired call's argument that names an object: the one found when the event was read, if it still lives.
class BoundArgument final : public ReadContext {
public:
    explicit BoundArgument(const Ref<Object>& reference) : ReadContext(DataForm::Content), _reference(reference) {}
    Object* ResolveReference(const Value::Record&, const TypeInfo&) override { return _reference.Get(); }

private:
    const Ref<Object>& _reference;
};

}  // namespace

void WiredEvent::Raise() {
    // Copied: a wired method may rewire this very event.
    const std::vector<Binding> wired = bindings;
    for (const Binding& binding : wired) {
        Object* target = binding.target.Get();
        if (!target || target->IsDestroying()) continue;
        const MethodInfo* method = target->Type().FindMethod(binding.method);
        if (!method) continue;
        BoundArgument context(binding.reference);
        context.objectPath = target->Describe();
        context.file = "a wired event";
        Guarded(target, "a wired event", [&] { method->invoke(*target, binding.argument, context); });
    }
    listeners.Raise();
}
