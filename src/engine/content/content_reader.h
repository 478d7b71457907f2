// Reads designer data: Lua files below content/ that return tables, run in a sandbox that can only describe data.
//
// The sandbox offers the safe parts of Lua's library, `require` for the designer's vocabulary in content/lib/,
// `object { ... }` for a scene object, `scene { ... }` for a scene, `call(target, "Method", argument)` for an event
// wired in data, and a constructor for every registered type by its name (`Box { size = {1, 2, 3} }`); any other
// capitalised name is an error. What a file returns becomes a `Value`: tables made by a constructor become records
// of that type, a table that appears in several places keeps one identity, and record keys are sorted, since Lua
// keeps no order of its own. A file is run once: its value is kept and given again until the file changes, so that a
// level rebuilt or revisited costs no Lua. Of scenes, only the last few read are kept: a level's scene is by far its
// largest value, and a whole campaign's would hold some 200 MiB.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/value.h"

class TypeRegistry;

class ContentReader {
public:
    /// The type names of records that are not registered types.
    static constexpr std::string_view SceneType = "@scene";
    static constexpr std::string_view CallType = "@call";

    ContentReader(std::filesystem::path folder, const TypeRegistry& types);
    ~ContentReader();

    /// A file's path below the folder, without ".lua"; null, with one error logged, when it is missing or fails.
    std::optional<Value> Read(std::string_view path);
    bool Exists(std::string_view path) const;
    const std::filesystem::path& Folder() const { return _folder; }
    /// Every file below a folder of the content (empty: all of it), as paths without ".lua", sorted.
    std::vector<std::string> List(std::string_view folder) const;
    /// A path that names a file below the content folder and nothing else.
    static bool IsSafePath(std::string_view path);

private:
    struct Lua;
    struct Kept {
        std::filesystem::file_time_type written;
        uintmax_t size = 0;
        Value value;
    };

    std::optional<Value> Run(const std::string& name);
    /// Notes that a scene's value was given, and lets the least recent go beyond `KeptScenes`.
    void KeepScene(const std::string& name);

    /// The scenes kept: the main scene, the level on screen (restarted) and the one before it (gone back to).
    static constexpr size_t KeptScenes = 3;

    std::filesystem::path _folder;
    std::unique_ptr<Lua> _lua;
    std::map<std::string, Kept, std::less<>> _kept;
    /// The kept scenes' names, the most recently given last.
    std::vector<std::string> _keptScenes;
};
