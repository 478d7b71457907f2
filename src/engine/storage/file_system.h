// The few file operations that saving needs, one call each, so that a test can make any one of them fail.
//
// Paths are plain strings with '/' between folders. Every call reports success or, on failure, a message for the
// log; none throws. The local file system is stateless and shared.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class FileSystem {
public:
    /// Success, or a failure with its reason.
    class Result {
    public:
        static Result Done() { return Result(); }
        static Result Failed(std::string reason) { return Result(std::move(reason)); }

        bool Succeeded() const { return !_failed; }
        explicit operator bool() const { return Succeeded(); }
        const std::string& Reason() const { return _reason; }

    private:
        Result() = default;
        explicit Result(std::string reason) : _failed(true), _reason(std::move(reason)) {}

        bool _failed = false;
        std::string _reason;
    };

    /// An open file; valid between a successful Create and its Close.
    using Handle = int;

    virtual ~FileSystem() = default;

    static FileSystem& Local();

    virtual bool Exists(const std::string& path) = 0;
    /// The file's length in bytes; none when it cannot be told.
    virtual std::optional<uint64_t> Size(const std::string& path) = 0;
    virtual Result Read(const std::string& path, std::string& contents) = 0;

    /// Creates the folder and any missing parents; an existing folder is fine.
    virtual Result MakeFolders(const std::string& path) = 0;
    /// Opens a new, empty file for writing, replacing any file of that name.
    virtual Result Create(const std::string& path, Handle& file) = 0;
    virtual Result Write(Handle file, std::string_view bytes) = 0;
    /// Returns once the file's bytes are on the disk.
    virtual Result Sync(Handle file) = 0;
    virtual Result Close(Handle file) = 0;
    /// Replaces `to`, if it exists, in one step.
    virtual Result Rename(const std::string& from, const std::string& to) = 0;
    virtual Result Remove(const std::string& path) = 0;
    /// Returns once the names in the folder, as renamed, are on the disk.
    virtual Result SyncFolder(const std::string& path) = 0;
};
