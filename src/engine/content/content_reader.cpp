/*
 * Runs content files in one long-lived Lua state and turns what they return into `Value` trees.
 * `Read` answers from the kept values when the file's time and size still match, and otherwise
 * goes through `Run`, which executes the file under a protected call and then converts the result.
 * The two halves meet in the registry: constructors called by content tag tables with a type name,
 * and the converter looks the tag up by table. The state pointer, the sandbox and the loaded
 * modules are shared by all reads, so the constructor sets them up before any file runs.
 */
#include "engine/content/content_reader.h"

#include <lua.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <unordered_map>

#include "engine/content/type_registry.h"
#include "engine/core/log.h"

namespace {

bool IsScene(const Value& value) {
    return value.IsRecord() && value.AsRecord().type == ContentReader::SceneType;
}

// Bounds the converter's recursion. The table a file returns has depth 0, so 65 nested levels
// convert and the 66th throws.
constexpr int MaxDepth = 64;
// Registry keys.
constexpr const char* TypesKey = "shiftwork.types";  // weak table: constructed table -> type name
constexpr const char* SandboxKey = "shiftwork.sandbox";
// Maps a path such as "lib/doors" to what that file returned.
constexpr const char* ModulesKey = "shiftwork.modules";

void Tag(lua_State* lua, int index, const char* type) {
    // The pushes below would shift a relative index such as the -1 that `Call` passes.
    index = lua_absindex(lua, index);
    lua_getfield(lua, LUA_REGISTRYINDEX, TypesKey);
    lua_pushvalue(lua, index);
    lua_pushstring(lua, type);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

/// Marks a table as made by a constructor; upvalue 1 is the type name.
int Construct(lua_State* lua) {
    // `Box()` and `Box(nil)` both give an empty table that is still tagged as a Box.
    if (lua_gettop(lua) == 0 || lua_isnil(lua, 1)) {
        lua_settop(lua, 0);
        lua_newtable(lua);
    } else {
        luaL_checktype(lua, 1, LUA_TTABLE);
        // Extra arguments are dropped, so that the table itself is on top and becomes the return
        // value. It is tagged in place, not copied: a table passed to two constructors keeps the
        // later tag.
        lua_settop(lua, 1);
    }
    Tag(lua, 1, lua_tostring(lua, lua_upvalueindex(1)));
    return 1;
}

int Call(lua_State* lua) {
    // Counted before the new table is pushed: with two arguments that table would itself sit at
    // position 3 and pass for the argument.
    const bool hasArgument = lua_gettop(lua) >= 3;
    const char* method = luaL_checkstring(lua, 2);
    lua_newtable(lua);
    lua_pushvalue(lua, 1);
    lua_setfield(lua, -2, "target");
    lua_pushstring(lua, method);
    lua_setfield(lua, -2, "method");
    if (hasArgument) {
        lua_pushvalue(lua, 3);
        lua_setfield(lua, -2, "argument");
    }
    Tag(lua, -1, std::string(ContentReader::CallType).c_str());
    return 1;
}

}  // namespace

struct ContentReader::Lua {
    lua_State* state = nullptr;
    // Borrowed from whoever made the reader; `MissingGlobal` looks types up here while content
    // runs.
    const TypeRegistry* types = nullptr;
    std::filesystem::path folder;

    ~Lua() {
        if (state) lua_close(state);
    }

    // Lets plain C callbacks find their owner. It works once the reader's constructor has stored
    // the pointer in the state's extra space.
    static Lua& From(lua_State* lua) { return **static_cast<Lua**>(lua_getextraspace(lua)); }

    /// Runs a file in a fresh environment over the sandbox; leaves its result on the stack.
    static int RunFile(lua_State* lua, const std::string& path) {
        Lua& self = From(lua);
        // This check also covers names that content passes to `require`. Errors here are raised as
        // Lua errors, so the function must run beneath a protected call, which `Run` provides.
        if (!IsSafePath(path)) return luaL_error(lua, "\"%s\" is not a content path", path.c_str());
        std::ifstream file(self.folder / (path + ".lua"), std::ios::binary);
        if (!file) return luaL_error(lua, "no file content/%s.lua", path.c_str());
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The leading "=" makes Lua print the rest unchanged, so messages begin like
        // "content/lib/doors.lua:12:".
        const std::string chunk = "=content/" + path + ".lua";
        // Mode "t" accepts source text and refuses precompiled chunks.
        if (luaL_loadbufferx(lua, text.data(), text.size(), chunk.c_str(), "t") != LUA_OK) return lua_error(lua);
        lua_newtable(lua);  // the file's own globals
        lua_newtable(lua);
        lua_getfield(lua, LUA_REGISTRYINDEX, SandboxKey);
        lua_setfield(lua, -2, "__index");
        lua_setmetatable(lua, -2);
        // A loaded chunk's first upvalue is its _ENV. Globals the file assigns land in its own
        // table and are not seen by other files, while names it lacks fall through to the sandbox.
        lua_setupvalue(lua, -2, 1);
        // Asks for exactly one result: a file that returns nothing yields nil, and further results
        // are dropped.
        lua_call(lua, 0, 1);
        return 1;
    }

    static int Require(lua_State* lua) {
        const std::string name = luaL_checkstring(lua, 1);
        const std::string path = "lib/" + name;
        lua_getfield(lua, LUA_REGISTRYINDEX, ModulesKey);
        lua_getfield(lua, -1, path.c_str());
        if (!lua_isnil(lua, -1)) return 1;
        lua_pop(lua, 1);
        RunFile(lua, path);
        // Nil cannot be stored in a table, so a module without a result is recorded as true;
        // otherwise it would run again at every `require`.
        if (lua_isnil(lua, -1)) {
            lua_pop(lua, 1);
            lua_pushboolean(lua, 1);
        }
        // The store pops one copy and the other is returned. With the copy on top, the modules
        // table lies at -3.
        lua_pushvalue(lua, -1);
        lua_setfield(lua, -3, path.c_str());
        return 1;
    }

    /// The sandbox's answer to an unknown global: a constructor for a registered type, or an error.
    static int MissingGlobal(lua_State* lua) {
        const char* name = lua_tostring(lua, 2);
        if (name && std::isupper(static_cast<unsigned char>(name[0]))) {
            if (!From(lua).types->Find(name)) return luaL_error(lua, "unknown type %s", name);
            lua_pushstring(lua, name);
            lua_pushcclosure(lua, Construct, 1);
            // Cache it, so that every use of the name gives the same function.
            lua_pushvalue(lua, 2);
            // Index 1 is the sandbox, not the file's environment, because Lua follows the
            // environment's __index to the sandbox before calling this function. The constructor
            // is therefore stored for later files too. The raw set leaves one copy of it on the
            // stack to return.
            lua_pushvalue(lua, -2);
            lua_rawset(lua, 1);
            return 1;
        }
        // A misspelt name fails at once instead of reading as nil. This also means content cannot
        // test whether a global exists by comparing it with nil.
        return luaL_error(lua, "unknown name %s", name ? name : "?");
    }

    void OpenSandbox() {
        luaL_requiref(state, LUA_GNAME, luaopen_base, 1);
        luaL_requiref(state, LUA_MATHLIBNAME, luaopen_math, 1);
        luaL_requiref(state, LUA_STRLIBNAME, luaopen_string, 1);
        luaL_requiref(state, LUA_TABLIBNAME, luaopen_table, 1);
        // Each `luaL_requiref` above leaves its library on the stack as well as setting the
        // global.
        lua_pop(state, 4);

        lua_newtable(state);  // weak-keyed table of constructed tables
        lua_newtable(state);
        // Weak keys let Lua collect tagged tables once a file's result is dropped; strong ones
        // would hold them for as long as the state lives.
        lua_pushstring(state, "k");
        lua_setfield(state, -2, "__mode");
        lua_setmetatable(state, -2);
        lua_setfield(state, LUA_REGISTRYINDEX, TypesKey);
        lua_newtable(state);
        lua_setfield(state, LUA_REGISTRYINDEX, ModulesKey);

        lua_newtable(state);  // the sandbox
        // Names left out, such as `load`, `dofile`, `print` and `setmetatable`, end in
        // `MissingGlobal`'s error.
        for (const char* name : {"assert", "error", "ipairs", "next", "pairs", "select", "tonumber", "tostring", "type",
                                 "unpack", "rawequal", "rawget", "rawlen", "pcall"}) {
            lua_getglobal(state, name);
            lua_setfield(state, -2, name);
        }
        for (const char* library : {LUA_MATHLIBNAME, LUA_STRLIBNAME, LUA_TABLIBNAME}) {
            lua_getglobal(state, library);
            lua_setfield(state, -2, library);
        }
        // Random numbers would make content differ between runs.
        lua_getfield(state, -1, LUA_MATHLIBNAME);
        // Assigning nil removes the field. The sandbox holds the same math table, not a copy, so
        // the removal shows there.
        lua_pushnil(state);
        lua_setfield(state, -2, "random");
        lua_pushnil(state);
        lua_setfield(state, -2, "randomseed");
        lua_pop(state, 1);
        lua_pushcfunction(state, Require);
        lua_setfield(state, -2, "require");
        lua_pushstring(state, "SceneObject");
        lua_pushcclosure(state, Construct, 1);
        lua_setfield(state, -2, "object");
        lua_pushstring(state, std::string(SceneType).c_str());
        lua_pushcclosure(state, Construct, 1);
        lua_setfield(state, -2, "scene");
        lua_pushcfunction(state, Call);
        lua_setfield(state, -2, "call");
        lua_newtable(state);
        lua_pushcfunction(state, MissingGlobal);
        lua_setfield(state, -2, "__index");
        lua_setmetatable(state, -2);
        lua_setfield(state, LUA_REGISTRYINDEX, SandboxKey);
    }

    /// Converts the value at `index`; throws a message on what data cannot hold.
    struct Converter {
        lua_State* lua;
        // Numbers tagged tables from 1 in the order they are first entered, an outer record before
        // those inside it. Addresses can serve as keys because the file's result stays on the Lua
        // stack during conversion, which keeps its tables alive.
        std::unordered_map<const void*, int> identities;
        std::unordered_map<const void*, Value> converted;
        std::vector<const void*> open;  // tables being converted, to catch cycles

        Value Convert(int index, int depth) {
            index = lua_absindex(lua, index);
            switch (lua_type(lua, index)) {
                case LUA_TNIL: return Value();
                case LUA_TBOOLEAN: return Value(lua_toboolean(lua, index) != 0);
                case LUA_TNUMBER:
                    // Lua's two number kinds stay apart: 3 becomes an integer, 3.0 a double.
                    if (lua_isinteger(lua, index)) return Value(int64_t{lua_tointeger(lua, index)});
                    return Value(double{lua_tonumber(lua, index)});
                case LUA_TSTRING: return Value(std::string(lua_tostring(lua, index)));
                case LUA_TTABLE: return ConvertTable(index, depth);
                // Reached, for instance, when a constructor's braces are forgotten: `shape = Box`
                // holds a function, not a table.
                default: throw std::runtime_error(std::string("data cannot hold a ") + luaL_typename(lua, index));
            }
        }

        Value ConvertTable(int index, int depth) {
            if (depth > MaxDepth) throw std::runtime_error("tables nest too deeply");
            const void* table = lua_topointer(lua, index);
            lua_getfield(lua, LUA_REGISTRYINDEX, TypesKey);
            lua_pushvalue(lua, index);
            lua_rawget(lua, -2);
            const std::string type = lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "";
            lua_pop(lua, 2);

            if (!type.empty()) {
                // Emplacing changes nothing for a table met before, so it keeps its first number.
                const auto [found, added] = identities.emplace(table, static_cast<int>(identities.size()) + 1);
                // Every appearance holds the whole record with one identity, but one inside itself only refers.
                if (std::find(open.begin(), open.end(), table) != open.end()) {
                    // If a Node `a` has `a.self = a`, the result is a Node with identity 1 whose
                    // `self` is a Node with identity 1 and no entries.
                    Value::Record reference;
                    reference.type = type;
                    reference.identity = found->second;
                    return reference;
                }
                if (const auto done = converted.find(table); done != converted.end()) return done->second;
            } else if (std::find(open.begin(), open.end(), table) != open.end()) {
                // An untagged table has no identity that an inner reference could name, so a cycle
                // through it alone cannot be expressed.
                throw std::runtime_error("a table contains itself");
            }
            open.push_back(table);

            // Keys first, values after in a fixed order: Lua's own order changes from run to run, and the order of
            // conversion decides which appearance of a shared table is the one inside itself.
            const lua_Unsigned length = lua_rawlen(lua, index);
            std::vector<std::string> names;
            lua_pushnil(lua);
            while (lua_next(lua, index)) {
                lua_pop(lua, 1);
                if (lua_type(lua, -1) == LUA_TNUMBER && lua_isinteger(lua, -1) && lua_tointeger(lua, -1) >= 1 &&
                    static_cast<lua_Unsigned>(lua_tointeger(lua, -1)) <= length) {
                    continue;
                }
                // The exact type is tested before `lua_tostring` below, which would turn a number
                // key into a string in place and confuse `lua_next`. Booleans, fractions and
                // integers beyond the list's length are refused here.
                if (lua_type(lua, -1) != LUA_TSTRING) {
                    throw std::runtime_error("a table key must be a name or a list position");
                }
                names.emplace_back(lua_tostring(lua, -1));
            }
            std::sort(names.begin(), names.end());
            std::vector<Value> listed;
            listed.reserve(length);
            for (lua_Unsigned position = 1; position <= length; ++position) {
                lua_rawgeti(lua, index, static_cast<lua_Integer>(position));
                listed.push_back(Convert(-1, depth + 1));
                lua_pop(lua, 1);
            }
            std::map<std::string, Value> named;
            for (const std::string& name : names) {
                lua_pushstring(lua, name.c_str());
                lua_rawget(lua, index);
                named[name] = Convert(-1, depth + 1);
                lua_pop(lua, 1);
            }
            const bool hasNames = !names.empty();
            open.pop_back();

            // An empty plain table `{}` takes this way too and becomes an empty list, never an
            // empty record.
            if (type.empty() && !hasNames) return Value(std::move(listed));
            if (length > 0 && !type.empty()) {
                throw std::runtime_error(type + " { ... } takes named fields; give a list without the constructor");
            }
            // For example `{1, 2, x = 3}`; by now the table is known to be untagged and to have
            // names.
            if (length > 0) throw std::runtime_error("a table mixes a list with named fields");
            Value::Record record;
            record.type = type;
            if (!type.empty()) record.identity = identities.at(table);
            for (auto& [name, value] : named) record.entries.emplace_back(name, std::move(value));
            Value value(std::move(record));
            if (!type.empty()) converted.emplace(table, value);
            return value;
        }
    };
};

ContentReader::ContentReader(std::filesystem::path folder, const TypeRegistry& types)
    : _folder(std::move(folder)), _lua(std::make_unique<Lua>()) {
    _lua->state = luaL_newstate();
    // Only the address is kept, so the registry must outlive the reader.
    _lua->types = &types;
    // Taken from the member, since the parameter has already been moved from.
    _lua->folder = _folder;
    *static_cast<Lua**>(lua_getextraspace(_lua->state)) = _lua.get();
    _lua->OpenSandbox();
}

// Defined here because destroying the `unique_ptr` needs the complete `Lua` type, which the header
// only declares.
ContentReader::~ContentReader() = default;

bool ContentReader::IsSafePath(std::string_view path) {
    // "levels/one-b" passes; "/levels", "../one" and "one.lua" do not, the last because a dot is
    // outside the permitted characters.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos) return false;
    return std::all_of(path.begin(), path.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' || c == '-';
    });
}

bool ContentReader::Exists(std::string_view path) const {
    return IsSafePath(path) && std::filesystem::is_regular_file(_folder / (std::string(path) + ".lua"));
}

std::vector<std::string> ContentReader::List(std::string_view folder) const {
    std::vector<std::string> paths;
    if (!folder.empty() && !IsSafePath(folder)) return paths;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_folder / folder, error)) {
        if (entry.path().extension() != ".lua") continue;
        // Relative to the content root, not to the folder listed, so that `List("levels")` gives
        // "levels/one", which `Read` accepts as it stands.
        std::filesystem::path relative = std::filesystem::relative(entry.path(), _folder).replace_extension();
        paths.push_back(relative.generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<Value> ContentReader::Read(std::string_view path) {
    const std::string name(path);
    if (!Exists(path)) {
        Log::Error("content/{}.lua: no such file", name);
        return std::nullopt;
    }
    std::error_code error;
    const std::filesystem::path file = _folder / (name + ".lua");
    // The stamp is taken before the file runs. If the file is written in between, the kept stamp
    // is already old and the next read runs it again.
    const auto written = std::filesystem::last_write_time(file, error);
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (const auto kept = _kept.find(name); !error && kept != _kept.end()) {
        if (kept->second.written == written && kept->second.size == size) {
            std::optional<Value> value = kept->second.value;
            if (IsScene(*value)) KeepScene(name);
            return value;
        }
    }
    std::optional<Value> value = Run(name);
    // Failures are not kept, so a broken file is run, and its error logged, at every read until it
    // is mended.
    if (value && !error) {
        _kept[name] = Kept{written, size, *value};
        if (IsScene(*value)) KeepScene(name);
    }
    return value;
}

void ContentReader::KeepScene(const std::string& name) {
    // Removing the name first keeps it unique and moves it to the end. With a, b, c kept, giving a
    // makes b, c, a; giving d then drops b.
    std::erase(_keptScenes, name);
    _keptScenes.push_back(name);
    if (_keptScenes.size() <= KeptScenes) return;
    // The value goes first, since the list's front supplies the key to erase.
    _kept.erase(_keptScenes.front());
    _keptScenes.erase(_keptScenes.begin());
}

std::optional<Value> ContentReader::Run(const std::string& name) {
    lua_State* lua = _lua->state;
    const int top = lua_gettop(lua);
    lua_pushcfunction(lua, [](lua_State* inner) { return Lua::RunFile(inner, lua_tostring(inner, 1)); });
    lua_pushstring(lua, name.c_str());
    if (lua_pcall(lua, 1, 1, 0) != LUA_OK) {
        // Lua's message names the file and line already.
        const char* message = lua_tostring(lua, -1);
        // Content may raise something other than a string, as in `error({})`; the message is then
        // null and the general text is logged.
        Log::Error("{}", message ? message : fmt::format("content/{}.lua: failed", name));
        lua_settop(lua, top);
        return std::nullopt;
    }
    // Conversion runs after the protected call has returned, so its C++ exceptions do not pass
    // through that call. A throw deep in a table leaves keys and values on the stack, which the
    // reset to `top` clears.
    try {
        Lua::Converter converter{lua};
        Value value = converter.Convert(-1, 0);
        lua_settop(lua, top);
        return value;
    } catch (const std::exception& failure) {
        Log::Error("content/{}.lua: {}", name, failure.what());
        lua_settop(lua, top);
        return std::nullopt;
    }
}
