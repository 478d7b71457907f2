// Analytics on this machine: one JSON object a line in analytics.jsonl in the data folder. Past its cap the file
// starts again, and the one before is kept as analytics.1.jsonl, so the two never hold more than twice the cap.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/value.h"

namespace Publisher {

class AnalyticsLog {
public:
    static constexpr const char* FileName = "analytics.jsonl";

    AnalyticsLog(std::filesystem::path folder, int capBytes);
    /// `fields` is a record; the event's name goes first.
    void Write(std::string_view event, const Value::Record& fields);

private:
    void Open();

    std::filesystem::path _path;
    int _capBytes;
    std::ofstream _file;
    int64_t _size = 0;
    bool _failed = false;
};

}  // namespace Publisher
