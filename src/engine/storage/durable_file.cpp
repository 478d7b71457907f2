/*
 * Reads and replaces one JSON record through the FileSystem it is given. Load tries the file, then
 * its backup, and notes in _pathIsGood whether the file itself was whole. Store uses that flag to
 * decide whether the file may become the new backup, so Load comes first. Damaged files and texts
 * wait in two queues, and Store writes no new version until SetAsideWaiting has emptied both.
 */
#include "engine/storage/durable_file.h"

#include "engine/core/log.h"
#include "engine/storage/json.h"

// The paths are built from _folder, since the parameter has been moved from by then. An empty
// folder gives the bare name, because joining would yield "/name" at the root.
DurableFile::DurableFile(FileSystem& files, std::string folder, std::string_view name)
    : _files(files),
      _folder(std::move(folder)),
      _path(_folder.empty() ? std::string(name) : fmt::format("{}/{}", _folder, name)),
      _backupPath(_path + ".bak"),
      _temporaryPath(_path + ".tmp") {}

Value::Record DurableFile::Load() {
    Value::Record record;
    const Reading main = ReadRecord(_path, record);
    _pathIsGood = main == Reading::Read;
    if (_pathIsGood) return record;
    if (main == Reading::Damaged) SetAside(_path);

    const Reading backup = ReadRecord(_backupPath, record);
    if (backup == Reading::Read) {
        Log::Warning("Using the last good copy {}", _backupPath);
        return record;
    }
    if (backup == Reading::Damaged) SetAside(_backupPath);
    return {};
}

FileSystem::Result DurableFile::Store(std::string_view text) {
    // Damaged files go first: the rename onto _path below would otherwise overwrite one that is
    // still there.
    if (auto setAside = SetAsideWaiting(); !setAside) return setAside;
    if (auto made = _files.MakeFolders(_folder.empty() ? "." : _folder); !made) return made;
    if (auto written = WriteTemporary(text); !written) return written;

    // Only a whole version may replace the backup; while the file is missing, the backup is the current version.
    if (_pathIsGood && _files.Exists(_path)) {
        if (auto kept = _files.Rename(_path, _backupPath); !kept) {
            _files.Remove(_temporaryPath);
            return kept;
        }
        // _path is now free. If the next rename fails, the cleared flag makes a later Store leave
        // the backup, now the current version, alone.
        _pathIsGood = false;
    }
    if (auto replaced = _files.Rename(_temporaryPath, _path); !replaced) {
        _files.Remove(_temporaryPath);
        return replaced;
    }
    _pathIsGood = true;
    return _files.SyncFolder(_folder.empty() ? "." : _folder);
}

DurableFile::Reading DurableFile::ReadRecord(const std::string& path, Value::Record& record) {
    if (!_files.Exists(path)) return Reading::Missing;
    // A file of exactly 4194304 bytes still passes. When the size cannot be told, the read goes
    // ahead and decides.
    if (const std::optional<uint64_t> size = _files.Size(path); size && *size > LargestFile) {
        Log::Warning("{} is damaged: it holds {} bytes, more than the {} a record may", path, *size, LargestFile);
        return Reading::Damaged;
    }
    std::string text;
    if (auto read = _files.Read(path, text); !read) {
        Log::Warning("Cannot read {}: {}", path, read.Reason());
        return Reading::Damaged;
    }
    std::string failure;
    std::optional<Value> value = Json::Parse(text, failure);
    if (!value || !value->IsRecord()) {
        Log::Warning("{} is damaged: {}", path, value ? "it holds no record" : failure);
        return Reading::Damaged;
    }
    record = std::move(value->AsRecord());
    return Reading::Read;
}

void DurableFile::SetAside(const std::string& path) {
    _waitingToSetAside.push_back(path);
    if (auto setAside = SetAsideWaiting(); !setAside) Log::Warning("{}", setAside.Reason());
}

void DurableFile::KeepAside(std::string text) {
    _waitingToKeep.push_back(std::move(text));
    if (auto kept = SetAsideWaiting(); !kept) Log::Warning("{}", kept.Reason());
}

FileSystem::Result DurableFile::SetAsideWaiting() {
    while (!_waitingToSetAside.empty()) {
        const std::string& path = _waitingToSetAside.back();
        const std::string newPath = NextDamagedPath();
        if (auto renamed = _files.Rename(path, newPath); !renamed) return renamed;
        Log::Warning("Set {} aside as {}", path, newPath);
        _waitingToSetAside.pop_back();
    }
    while (!_waitingToKeep.empty()) {
        if (auto made = _files.MakeFolders(_folder.empty() ? "." : _folder); !made) return made;
        if (auto written = WriteTemporary(_waitingToKeep.front()); !written) return written;
        const std::string newPath = NextDamagedPath();
        if (auto renamed = _files.Rename(_temporaryPath, newPath); !renamed) {
            _files.Remove(_temporaryPath);
            return renamed;
        }
        Log::Warning("Kept a damaged part of {} aside as {}", _path, newPath);
        // The text leaves the queue only once it has its final name, so a failure at any step
        // above keeps it for the next attempt.
        _waitingToKeep.erase(_waitingToKeep.begin());
    }
    return FileSystem::Result::Done();
}

// Takes the first free number from 1, so with ".damaged-1" present the result ends in
// ".damaged-2". A damaged backup is numbered in the same series, as the name comes from _path.
std::string DurableFile::NextDamagedPath() const {
    int number = 1;
    while (_files.Exists(fmt::format("{}.damaged-{}", _path, number))) ++number;
    return fmt::format("{}.damaged-{}", _path, number);
}

FileSystem::Result DurableFile::WriteTemporary(std::string_view text) {
    FileSystem::Handle file;
    if (auto created = _files.Create(_temporaryPath, file); !created) return created;
    FileSystem::Result result = _files.Write(file, text);
    // The sync must come before the caller's rename: after a crash the new name could otherwise
    // stand for a file whose bytes never reached the disk.
    if (result) result = _files.Sync(file);
    if (auto closed = _files.Close(file); result && !closed) result = closed;
    if (!result) _files.Remove(_temporaryPath);
    return result;
}
