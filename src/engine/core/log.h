// The engine log. An error is something a developer or designer must mend, and fails any test that did not expect
// it; a warning is something the game has recovered from.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Messages go to standard error; from now on they also go to this file, which is capped in size.
void OpenFile(const std::string& path);

/// Messages below this level are not printed to standard error. Taps and the file still get them.
void SetPrintedLevel(Level level);

/// Hears every message for as long as it lives.
class Tap {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Tap(Listener listener);
    ~Tap();
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;

private:
    Listener _listener;
};

}  // namespace Log
