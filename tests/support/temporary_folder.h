// A fresh empty folder for one test, removed with all it holds.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

/// A new empty folder, removed with everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shiftwork-test-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's in place, so the pattern must be a
        // writable string of its own, and it becomes the path once the folder exists.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        _path = pattern;
    }
    ~TemporaryFolder() {
        // With an error code remove_all does not throw for a file it cannot remove; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

    // Replaces a file of the same name. Folders within the name must exist already, since a stream
    // creates none.
    void WriteFile(std::string_view name, std::string_view contents) const {
        std::ofstream(*this / name, std::ios::binary) << contents;
    }
    // A file that cannot be opened reads as an empty string; Has tells the two apart.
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
        // directory_iterator gives no fixed order, so tests can compare the list only once it is
        // sorted.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string _path;
};
