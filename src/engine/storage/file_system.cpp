/*
 * Carries out the file operations with POSIX calls. A file is written by Create, Write, Sync and
 * Close in that order, with the descriptor as the handle, while the other operations take a path
 * and stand alone. Failures become messages built from errno, so a message is put together before
 * another system call can change it.
 */
#include "engine/storage/file_system.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

/// The failure that errno describes; `what` may be empty for an open file, whose path the caller knows.
FileSystem::Result FailedWithError(std::string_view action, std::string_view what = {}) {
    return FileSystem::Result::Failed(
        fmt::format("cannot {}{}{}: {}", action, what.empty() ? "" : " ", what, std::strerror(errno)));
}

// Calls a system function again while a signal interrupts it.
template <class Call>
auto Retrying(Call call) {
    // The call must return a negative value and set errno when it fails. A failure other than
    // EINTR ends the loop and is left to the caller.
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

class LocalFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override {
        struct stat info;
        // A folder counts as existing as well, and whatever stat fails on counts as missing.
        return ::stat(path.c_str(), &info) == 0;
    }

    std::optional<uint64_t> Size(const std::string& path) override {
        struct stat info;
        if (::stat(path.c_str(), &info) != 0) return std::nullopt;
        return static_cast<uint64_t>(info.st_size);
    }

    Result Read(const std::string& path, std::string& contents) override {
        const int file = Retrying([&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); });
        if (file < 0) return FailedWithError("open", path);
        contents.clear();
        char buffer[1 << 14];
        while (true) {
            const ssize_t count = Retrying([&] { return ::read(file, buffer, sizeof buffer); });
            if (count < 0) {
                // The message is made before close, which may set errno itself.
                const Result failure = FailedWithError("read", path);
                ::close(file);
                return failure;
            }
            if (count == 0) break;
            contents.append(buffer, static_cast<size_t>(count));
        }
        ::close(file);
        return Result::Done();
    }

    Result MakeFolders(const std::string& path) override {
        // The search starts at 1 so that a leading '/' does not end an empty name. For "a/b/c" the
        // passes make "a", "a/b" and, once no '/' is left, the whole path.
        for (size_t end = path.find('/', 1); true; end = path.find('/', end + 1)) {
            const std::string folder = path.substr(0, end);
            if (!folder.empty() && ::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
                return FailedWithError("make folder", folder);
            }
            if (end == std::string::npos) return Result::Done();
        }
    }

    Result Create(const std::string& path, Handle& file) override {
        file = Retrying([&] { return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); });
        return file >= 0 ? Result::Done() : FailedWithError("create", path);
    }

    Result Write(Handle file, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t count = Retrying([&] { return ::write(file, bytes.data(), bytes.size()); });
            if (count < 0) return FailedWithError("write");
            // The system may take fewer bytes than offered: if it takes 6 of 10, the next pass
            // offers the last 4. Empty input succeeds without a call.
            bytes.remove_prefix(static_cast<size_t>(count));
        }
        return Result::Done();
    }

    Result Sync(Handle file) override {
        return Retrying([&] { return ::fsync(file); }) == 0 ? Result::Done() : FailedWithError("sync");
    }

    Result Close(Handle file) override {
        // Linux releases the descriptor even when close reports an error, so it is never retried.
        return ::close(file) == 0 ? Result::Done() : FailedWithError("close");
    }

    Result Rename(const std::string& from, const std::string& to) override {
        // A rename works only within one file system; DurableFile's paths differ only in their
        // suffix, so they share a folder.
        return ::rename(from.c_str(), to.c_str()) == 0 ? Result::Done() : FailedWithError("rename", from + " to " + to);
    }

    Result Remove(const std::string& path) override {
        return ::unlink(path.c_str()) == 0 ? Result::Done() : FailedWithError("remove", path);
    }

    Result SyncFolder(const std::string& path) override {
        // Read-only access is enough for fsync, and O_DIRECTORY makes the open fail on anything
        // but a folder.
        const int folder = Retrying([&] { return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
        if (folder < 0) return FailedWithError("open folder", path);
        const bool synced = Retrying([&] { return ::fsync(folder); }) == 0;
        const Result result = synced ? Result::Done() : FailedWithError("sync folder", path);
        ::close(folder);
        return result;
    }
};

}  // namespace

FileSystem& FileSystem::Local() {
    // Built on the first call, which C++ guarantees happens once even with several threads.
    static LocalFileSystem local;
    return local;
}
