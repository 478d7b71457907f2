// The contexts that field lists read, write and copy in.
//
// Three forms of data reach a field list: designer data (Lua), which may hold references and must name only known
// fields, and the two JSON forms of saved and remote records. The `Engine` form holds the plain fields only and writes
// absent records as their defaults; the `General` form also holds maps and writes absent records as null. Reading a
// JSON form is all or nothing: one wrong value makes the whole text unreadable, and it says so to nobody.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/value.h"

class DeferredLoader;
class Object;
class TypeInfo;
class TypeRegistry;

enum class DataForm { Content, Engine, General };

class ReadContext {
public:
    explicit ReadContext(DataForm form) : _form(form) {}
    virtual ~ReadContext() = default;

    DataForm Form() const { return _form; }
    bool IsContent() const { return _form == DataForm::Content; }
    /// True once anything could not be read.
    bool Failed() const { return _failures > 0; }
    int Failures() const { return _failures; }

    /// Designer data: one error naming the file, the object and the field. JSON: marks the text unreadable.
    void Fail(std::string_view message);
    template <class... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args) {
        Fail(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }

    /// The file and object that messages name.
    std::string file;
    std::string objectPath;

    /// Registered types, for records that name their type.
    const TypeRegistry* types = nullptr;

    /// Designer data only: the object that a reference names, or an asset by its path. Null when there is none.
    virtual Object* ResolveReference(const Value::Record& reference, const TypeInfo& expected);
    virtual Object* LoadAsset(std::string_view path, const TypeInfo& expected);
    /// Designer data only: whether an asset file is there, without reading it, and what loads it when first asked.
    virtual bool AssetExists(std::string_view path);
    virtual DeferredLoader* Loader();

    /// Names the field being read, for messages, as long as it lives.
    class FieldScope {
    public:
        FieldScope(ReadContext& context, std::string_view name) : _context(context) {
            _context._fieldPath.push_back(std::string(name));
        }
        ~FieldScope() { _context._fieldPath.pop_back(); }

    private:
        ReadContext& _context;
    };

private:
    DataForm _form;
    int _failures = 0;
    std::vector<std::string> _fieldPath;
};

class WriteContext {
public:
    explicit WriteContext(DataForm form) : form(form) {}
    DataForm form;
};

/// Copying a template: references into the template are remapped to the copies, others kept.
class CopyContext {
public:
    std::unordered_map<const Object*, Object*> copies;

    Object* Remap(Object* original) const {
        const auto found = copies.find(original);
        return found == copies.end() ? original : found->second;
    }
};
