// Inside the console only: the latest log messages, kept from the console's creation on for its log tab. Messages
// may come from any thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

class ConsoleLog {
public:
    struct Line {
        Log::Level level = Log::Level::Info;
        std::string text;
    };

    /// The oldest go beyond this many.
    static constexpr size_t MaxLines = 300;

    ConsoleLog();

    std::vector<Line> Lines() const;

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
    Log::Tap _tap;
};
