// What the engine knows of a type that designer data may name: its name, its base, how to make one, its field list
// and the methods that data may wire events to.
//
// Every C++ type has one `TypeInfo`, made on first use by `TypeOf<T>()`; a `TypeRegistry` gives the types their
// names, so that designer data and saved records can name them. Subsystems register their types in one explicit
// function each; nothing registers itself.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class FieldInfo;
class Object;
class Value;
class ReadContext;

enum class TypeKind { Record, Component, Asset, SceneObject, Enum };

/// A method that data can call by name with at most one argument.
struct MethodInfo {
    std::string name;
    std::function<void(Object&, const Value& argument, ReadContext& context)> invoke;
};

class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& native);
    ~TypeInfo();
    TypeInfo(const TypeInfo&) = delete;

    /// The registered name, or the compiler's name before registration.
    const std::string& Name() const { return _name; }
    TypeKind Kind() const { return _kind; }
    const TypeInfo* Base() const { return _base; }
    bool IsA(const TypeInfo& other) const;
    bool IsRegistered() const { return _registered; }
    /// Every field, the bases' first.
    const std::vector<std::unique_ptr<FieldInfo>>& Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    /// Makes a default instance of an object type; null for records, enums and abstract types. The world gives it its
    /// type when it takes it in.
    Object* CreateObject() const { return _createObject ? _createObject() : nullptr; }
    void SetObjectFactory(Object* (*make)()) { _createObject = make; }
    /// Makes a default instance of a polymorphic record type; null for others.
    void* CreateRecord() const { return _createRecord ? _createRecord() : nullptr; }
    bool CanCreateRecord() const { return _createRecord != nullptr; }
    void DeleteRecord(void* record) const { _deleteRecord(record); }

    /// Member names of an enumeration, in declaration order.
    const std::vector<std::pair<std::string, int64_t>>& EnumMembers() const { return _enumMembers; }
    const std::string* EnumName(int64_t value) const;
    const int64_t* EnumValue(std::string_view name) const;

    /// Which hooks instances of a component type are known not to override; found at run time, see World.
    mutable unsigned notOverridden = 0;
    /// Whether instances are also of another class or interface, by that one's cast slot (see `As`): 0 not yet
    /// known, 1 yes, 2 no.
    mutable std::vector<unsigned char> casts;
    const std::type_info& Native() const { return _native; }

private:
    friend class TypeRegistry;
    template <class T>
    friend class Fields;
    template <class T>
    friend const TypeInfo& DescribedTypeOf();

    const std::type_info& _native;
    std::string _name;
    TypeKind _kind = TypeKind::Record;
    const TypeInfo* _base = nullptr;
    bool _registered = false;
    bool _described = false;
    std::vector<std::unique_ptr<FieldInfo>> _fields;
    std::vector<MethodInfo> _methods;
    Object* (*_createObject)() = nullptr;
    void* (*_createRecord)() = nullptr;
    void (*_deleteRecord)(void*) = nullptr;
    std::vector<std::pair<std::string, int64_t>> _enumMembers;
};

template <class T>
TypeInfo& TypeOf() {
    static TypeInfo info(typeid(T));
    return info;
}
