// What the storage tests share: a temporary folder, a log recorder, and a file system that fails on demand.
#pragma once

#include "engine/core/log.h"
#include "engine/storage/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

/// A new empty folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shiftwork-storage-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        _path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

    void WriteFile(std::string_view name, std::string_view contents) const {
        std::ofstream(*this / name, std::ios::binary) << contents;
    }
    std::string ReadFile(std::string_view name) const {
        std::ifstream file(*this / name, std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }
    bool Has(std::string_view name) const { return std::filesystem::exists(*this / name); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(_path)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string _path;
};

/// Keeps every warning and error logged while it lives.
class LogRecorder {
public:
    LogRecorder()
        : _tap([this](Log::Level level, std::string_view message) {
              if (level != Log::Level::Info) _messages.push_back({level, std::string(message)});
          }) {}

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

/// The local file system, with faults on demand. Operations that read or change files are numbered from 0 as they
/// are called; Exists is a question and is not counted. A failed write first writes half of its bytes, as a full
/// disk does.
class FaultyFileSystem final : public FileSystem {
public:
    /// Only operation `index` fails; the caller goes on.
    void FailOperation(int index) { _failFrom = _failTo = index; }
    /// Operation `index` and every later one fail, as if the game were killed there.
    void CrashAtOperation(int index) {
        _failFrom = index;
        _failTo = INT32_MAX;
    }
    /// Every operation named fails until Heal, with this reason; an empty name fails all.
    void FailAlways(std::string operation, std::string reason) {
        _alwaysFailing = std::move(operation);
        _alwaysReason = std::move(reason);
        _failAlways = true;
    }
    void Heal() {
        _failFrom = _failTo = -1;
        _failAlways = false;
    }
    void ResetCount() {
        _count = 0;
        _done.clear();
    }

    int Count() const { return _count; }
    /// The names of the operations called so far, failed ones too.
    const std::vector<std::string>& Done() const { return _done; }
    int Calls(std::string_view operation) const {
        return static_cast<int>(std::count(_done.begin(), _done.end(), operation));
    }

    bool Exists(const std::string& path) override { return Local().Exists(path); }
    Result Read(const std::string& path, std::string& contents) override {
        return Fault("Read") ? Failure("Read") : Local().Read(path, contents);
    }
    Result MakeFolders(const std::string& path) override {
        return Fault("MakeFolders") ? Failure("MakeFolders") : Local().MakeFolders(path);
    }
    Result Create(const std::string& path, Handle& file) override {
        return Fault("Create") ? Failure("Create") : Local().Create(path, file);
    }
    Result Write(Handle file, std::string_view bytes) override {
        if (!Fault("Write")) return Local().Write(file, bytes);
        Local().Write(file, bytes.substr(0, bytes.size() / 2));
        return Failure("Write");
    }
    Result Sync(Handle file) override { return Fault("Sync") ? Failure("Sync") : Local().Sync(file); }
    Result Close(Handle file) override {
        // The descriptor is released even when closing reports a failure.
        const Result closed = Local().Close(file);
        return Fault("Close") ? Failure("Close") : closed;
    }
    Result Rename(const std::string& from, const std::string& to) override {
        return Fault("Rename") ? Failure("Rename") : Local().Rename(from, to);
    }
    Result Remove(const std::string& path) override {
        return Fault("Remove") ? Failure("Remove") : Local().Remove(path);
    }
    Result SyncFolder(const std::string& path) override {
        return Fault("SyncFolder") ? Failure("SyncFolder") : Local().SyncFolder(path);
    }

private:
    bool Fault(const std::string& operation) {
        _done.push_back(operation);
        const int index = _count++;
        if (_failAlways && (_alwaysFailing.empty() || _alwaysFailing == operation)) return true;
        return index >= _failFrom && index <= _failTo;
    }
    Result Failure(std::string_view operation) const {
        return Result::Failed(_failAlways ? _alwaysReason : fmt::format("injected failure of {}", operation));
    }

    int _count = 0;
    std::vector<std::string> _done;
    int _failFrom = -1;
    int _failTo = -1;
    bool _failAlways = false;
    std::string _alwaysFailing;
    std::string _alwaysReason;
};
