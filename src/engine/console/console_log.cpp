/*
 * Gathers log messages through a tap and hands out copies, both under one mutex, so a reader can
 * walk its copy unlocked.
 */
#include "engine/console/console_log.h"

ConsoleLog::ConsoleLog()
    : _tap([this](Log::Level level, std::string_view message) {
          const std::lock_guard lock(_mutex);
          if (_lines.size() == MaxLines) _lines.erase(_lines.begin());
          _lines.push_back({level, std::string(message)});
      }) {}

std::vector<ConsoleLog::Line> ConsoleLog::Lines() const {
    const std::lock_guard lock(_mutex);
    return _lines;
}
