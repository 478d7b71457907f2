// The game's saved key-value state: one flat JSON record in `preferences.json` in the data folder (see
// PlatformDataFolder).
//
// Values live in memory; the store writes them all at once, at an explicit Save or at the end of a frame once the
// oldest unsaved change is SaveDelay seconds old, so a killed game loses at most the last two seconds and the file
// never holds part of one frame's changes. The World calls EndFrame after every frame's hooks with its unscaled
// time in seconds. Writing goes through DurableFile, so the file or its last good copy is always a whole state; a
// failed write is logged as an error and tried again SaveDelay later.
//
// Each type has its own form in the file: a bool is 0 or 1 (any other whole number reads as true), an int and a
// float are numbers, a long is decimal text. A value that is missing, of another form, or out of range reads as
// the caller's fallback. Keys are used as given, and written sorted. A value that its reader finds damaged is moved
// out with SetAside, into a damaged file of its own beside the store's, so that the text survives the reader's
// defaults being saved over it.
#pragma once

#include "engine/content/value.h"
#include "engine/storage/durable_file.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";
    /// Seconds from the first unsaved change to the end of frame that saves it. The change may have been made as
    /// early as the start of that frame, so this leaves frames of up to half a second within the two that may be lost.
    static constexpr double SaveDelay = 1.5;

    /// Reads the store in `folder` (made when first saved). Tests pass their own file system.
    explicit Preferences(std::string folder, FileSystem& files = FileSystem::Local());
    /// Saves what is unsaved.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    int64_t GetLong(std::string_view key, int64_t fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetBool(std::string_view key, bool value);
    void SetInt(std::string_view key, int value);
    /// A value that is not finite is kept as null, which reads as the fallback.
    void SetFloat(std::string_view key, float value);
    void SetLong(std::string_view key, int64_t value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    /// In sorted order.
    std::vector<std::string> Keys() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Moves the key's value out of the store into the next `preferences.json.damaged-N`, a record of that one entry,
    /// which is written before the store is saved again. Nothing when the key is missing.
    void SetAside(std::string_view key);

    /// Writes the unsaved changes now. False when that failed; the error is logged and the store tries again.
    bool Save();
    void EndFrame(double unscaledTime);
    bool HasUnsavedChanges() const { return _unsaved; }

    const std::string& Path() const { return _file.Path(); }

private:
    const Value* Find(std::string_view key) const;
    void Change(std::string_view key, Value value);
    void MarkUnsaved();

    DurableFile _file;
    std::map<std::string, Value, std::less<>> _values;
    bool _unsaved = false;
    /// No later than the first unsaved change; unknown until the first frame ends.
    std::optional<double> _unsavedSince;
    std::optional<double> _lastFrameEnd;
    /// After a failure, no save on its own before this.
    double _retryAt = 0;
};
