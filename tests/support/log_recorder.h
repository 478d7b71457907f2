// Hears what the engine logs during a test. Errors that a recorder hears count as expected: the test checks them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"

/// Keeps every warning and error logged while it lives.
class LogRecorder {
public:
    /// How many recorders are listening now; while any is, errors do not fail the test.
    static int& Listening() {
        static int listening = 0;
        return listening;
    }

    ~LogRecorder() { --Listening(); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    LogRecorder()
        : _tap([this](Log::Level level, std::string_view message) {
              if (level != Log::Level::Info) _messages.push_back({level, std::string(message)});
          }) {
        ++Listening();
    }

    int Count(Log::Level level) const {
        return static_cast<int>(std::count_if(_messages.begin(), _messages.end(),
                                              [&](const auto& message) { return message.first == level; }));
    }
    bool Has(Log::Level level, std::string_view part) const {
        return std::any_of(_messages.begin(), _messages.end(), [&](const auto& message) {
            return message.first == level && message.second.find(part) != std::string::npos;
        });
    }
    std::string All() const {
        std::string all;
        for (const auto& message : _messages) all += message.second + "\n";
        return all;
    }
    void Clear() { _messages.clear(); }

private:
    std::vector<std::pair<Log::Level, std::string>> _messages;
    Log::Tap _tap;
};
