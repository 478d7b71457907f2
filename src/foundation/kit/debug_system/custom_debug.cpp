/*
 * Passes messages to the engine log through one shared function, which checks the world's switch
 * before it writes. The public methods differ only in the level and the text they hand over.
 */
#include "foundation/kit/debug_system/custom_debug.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace Bralkit::DebugSystem {

namespace {

/// Kept in the world, so that every run starts with it on.
struct Switch {
    // Being a world singleton, a changed value lasts as long as its world and does not carry over
    // to the next.
    bool enabled = true;
};

void Write(Log::Level level, std::string_view message, const Object* context) {
    if (!CustomDebug::IsEnabled()) return;
    if (!context) return Log::Write(level, message);
    // The text is built only after the switch check, so a disabled log never calls Describe on the
    // context.
    Log::Write(level, std::string(message) + " (" + context->Describe() + ")");
}

}  // namespace

bool CustomDebug::IsEnabled() {
    World* world = World::CurrentOrNull();
    // Without a world there is no switch to read, and logging counts as enabled.
    return !world || world->Singleton<Switch>().enabled;
}

void CustomDebug::SetIsEnabled(bool enabled) {
    World::Current().Singleton<Switch>().enabled = enabled;
}

void CustomDebug::Log(std::string_view message, const Object* context) {
    Write(Log::Level::Info, message, context);
}

void CustomDebug::LogWarning(std::string_view message, const Object* context) {
    Write(Log::Level::Warning, message, context);
}

void CustomDebug::LogError(std::string_view message, const Object* context) {
    Write(Log::Level::Error, message, context);
}

void CustomDebug::LogException(const std::exception& exception, const Object* context) {
    Write(Log::Level::Error, exception.what(), context);
}

}  // namespace Bralkit::DebugSystem
