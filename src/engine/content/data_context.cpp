/*
 * Counts every read failure but logs it for designer data only, and supplies lookup hooks that
 * find nothing unless a subclass overrides them.
 */
#include "engine/content/data_context.h"

#include "engine/core/log.h"

void ReadContext::Fail(std::string_view message) {
    ++_failures;
    if (!IsContent()) return;
    std::string field;
    for (const std::string& name : _fieldPath) {
        // Indices attach without a dot: "doors", "[2]" and "arm" become "doors[2].arm".
        if (!field.empty() && name.front() != '[') field += '.';
        field += name;
    }
    std::string where = objectPath;
    if (!where.empty() && !field.empty()) where += ' ';
    where += field;
    Log::Error("{}: {}{}{}", file.empty() ? "content" : file, where, where.empty() ? "" : ": ", message);
}

Object* ReadContext::ResolveReference(const Value::Record&, const TypeInfo&) {
    return nullptr;
}

Object* ReadContext::LoadAsset(std::string_view, const TypeInfo&) {
    return nullptr;
}

bool ReadContext::AssetExists(std::string_view) {
    return false;
}

DeferredLoader* ReadContext::Loader() {
    return nullptr;
}
