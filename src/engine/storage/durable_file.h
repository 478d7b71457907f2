// A JSON record kept in one file so that no crash or failed write can leave it half written or lost.
//
// A new version goes to `<name>.tmp`, is synced, and then takes the file's place by rename; the version it replaces
// moves to `<name>.bak` by rename just before. So at every moment the file or, while it is missing, the backup is a
// whole version that was written. A file that cannot be read as a record is damaged: it is renamed to
// `<name>.damaged-<n>` (a number no earlier file has), never overwritten, and the backup is read instead; so is a
// file larger than LargestFile, which no state of the game comes near and which would take seconds to read. A
// damaged part of a record that was read whole is kept the same way, in a file of its own, by KeepAside.
#pragma once

#include "engine/content/value.h"
#include "engine/storage/file_system.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DurableFile {
public:
    /// Bytes; a larger file is damaged and is set aside unread.
    static constexpr uint64_t LargestFile = 4 << 20;

    DurableFile(FileSystem& files, std::string folder, std::string_view name);

    /// The stored record, or its last good copy, or an empty record when there is neither. Warns about what it had
    /// to recover from.
    Value::Record Load();

    /// Puts the text in place of the file. On failure the file or its backup still holds the previous version, and
    /// storing again later is safe.
    FileSystem::Result Store(std::string_view text);

    /// Writes the text as the next damaged file, now or, should that fail, before anything is stored.
    void KeepAside(std::string text);

    const std::string& Path() const { return _path; }

private:
    enum class Reading { Missing, Damaged, Read };

    Reading ReadRecord(const std::string& path, Value::Record& record);
    void SetAside(const std::string& path);
    FileSystem::Result SetAsideWaiting();
    std::string NextDamagedPath() const;
    FileSystem::Result WriteTemporary(std::string_view text);

    FileSystem& _files;
    std::string _folder;
    std::string _path;
    std::string _backupPath;
    std::string _temporaryPath;
    /// Whether the file at _path is a whole version, so that it may become the backup.
    bool _pathIsGood = false;
    /// Damaged files that could not be renamed yet; nothing is written until they are.
    std::vector<std::string> _waitingToSetAside;
    /// Damaged texts that could not be written yet; likewise.
    std::vector<std::string> _waitingToKeep;
};
