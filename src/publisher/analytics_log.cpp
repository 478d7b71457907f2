/*
 * Appends events as JSON lines, opening the file on the first write and rotating it when the next
 * line would pass the cap. _size follows the file's length, so Open must run before the cap is
 * checked.
 */
#include "publisher/analytics_log.h"

#include "engine/core/log.h"
#include "engine/storage/json.h"

namespace Publisher {

AnalyticsLog::AnalyticsLog(std::filesystem::path folder, int capBytes)
    : _path(std::move(folder) / FileName), _capBytes(std::max(capBytes, 256)) {}

void AnalyticsLog::Open() {
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    // Starts from the bytes already there, so the cap spans runs.
    _size = static_cast<int64_t>(std::filesystem::exists(_path, error) ? std::filesystem::file_size(_path, error) : 0);
    _file.open(_path, std::ios::app | std::ios::binary);
    // Write tries to open again for each event while the file is closed, so the flag keeps the
    // warning to one.
    if (!_file && !_failed) {
        _failed = true;
        Log::Warning("Analytics cannot be written to {}", _path.string());
    }
}

void AnalyticsLog::Write(std::string_view event, const Value::Record& fields) {
    Value::Record line;
    line.entries.emplace_back("event", std::string(event));
    line.entries.insert(line.entries.end(), fields.entries.begin(), fields.entries.end());
    const std::string text = Json::Write(Value(std::move(line))) + "\n";
    if (!_file.is_open()) Open();
    // With a cap of 1000, 950 bytes held and a line of 80, the file rotates first. An empty file
    // takes a line of whatever length.
    if (_size + static_cast<int64_t>(text.size()) > _capBytes && _size > 0) {
        _file.close();
        std::error_code error;
        std::filesystem::rename(_path, std::filesystem::path(_path).replace_extension(".1.jsonl"), error);
        Open();
    }
    if (!_file) return;
    _file << text;
    _file.flush();
    _size += static_cast<int64_t>(text.size());
}

}  // namespace Publisher
