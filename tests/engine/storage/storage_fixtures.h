// A file system that fails on demand, for the storage tests.
#pragma once

#include "engine/core/log.h"
#include "engine/storage/file_system.h"
#include "support/log_recorder.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

/// The local file system, with faults on demand. Operations that read or change files are numbered from 0 as they
/// are called; Exists and Size are questions and are not counted. A failed write first writes half of its bytes, as a
/// full disk does.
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
    std::optional<uint64_t> Size(const std::string& path) override { return Local().Size(path); }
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
