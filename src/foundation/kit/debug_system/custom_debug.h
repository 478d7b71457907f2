// The kit's switchable debug log: developers' messages go to the engine log at their level while `IsEnabled` is set
// (as it is from the start of every run), and nowhere otherwise. A context object, when given, is named after the
// message.
#pragma once

#include <exception>
#include <string_view>

class Object;

namespace Bralkit::DebugSystem {

class CustomDebug final {
public:
    static bool IsEnabled();
    static void SetIsEnabled(bool enabled);

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    /// At the error level, with the exception's message.
    static void LogException(const std::exception& exception, const Object* context = nullptr);
};

}  // namespace Bralkit::DebugSystem
