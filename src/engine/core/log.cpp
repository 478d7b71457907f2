/*
 * Passes each message to standard error, to the log file if one is open, and to the registered
 * taps, in that order. They share one state without a lock, so logging must stay on one thread at
 * a time.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <vector>

namespace Log {
namespace {

constexpr size_t MaxFileBytes = 1 << 20;

struct Outputs {
    Level printedLevel = Level::Info;
    std::unique_ptr<spdlog::logger> file;
    std::vector<const Tap::Listener*> taps;
};

Outputs& GetOutputs() {
    static Outputs outputs;
    return outputs;
}

spdlog::level::level_enum FileLevel(Level level) {
    return level == Level::Error     ? spdlog::level::err
           : level == Level::Warning ? spdlog::level::warn
                                     : spdlog::level::info;
}

}  // namespace

void Write(Level level, std::string_view message) {
    const Outputs& outputs = GetOutputs();
    if (level >= outputs.printedLevel) {
        const std::string line = fmt::format("[{}] {}\n", spdlog::level::to_string_view(FileLevel(level)), message);
        std::fputs(line.c_str(), stderr);
    }
    if (outputs.file) outputs.file->log(FileLevel(level), spdlog::string_view_t(message));
    // A listener must not create or destroy a tap, which would change this vector during the loop.
    for (const Tap::Listener* tap : outputs.taps) (*tap)(level, message);
}

void OpenFile(const std::string& path) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileBytes, 1);
        GetOutputs().file = std::make_unique<spdlog::logger>("game", std::move(sink));
        // Warnings and errors reach the disk at once; information may wait in a buffer until then.
        GetOutputs().file->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& failure) {
        // If the sink cannot open, an earlier file stays in use.
        Warning("No log file: {}", failure.what());
    }
}

void SetPrintedLevel(Level level) {
    GetOutputs().printedLevel = level;
}

Tap::Tap(Listener listener) : _listener(std::move(listener)) {
    // The list keeps this member's address, so a tap must not be copied or moved.
    GetOutputs().taps.push_back(&_listener);
}

Tap::~Tap() {
    std::erase(GetOutputs().taps, &_listener);
}

}  // namespace Log
