/*
 * Answers questions about described types: ancestry, fields, methods and enumeration members by
 * name or value. The look-ups scan short lists and return pointers into them, with null for no
 * match, so a result is valid only while its list is unchanged. The registry maps names to these
 * descriptions without copying them.
 */
#include "engine/content/type_info.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/content/fields.h"
#include "engine/content/type_registry.h"
#include "engine/core/log.h"

namespace {

/// The compiler's name of a type that was never registered, readable and without namespaces.
std::string ReadableName(const std::type_info& native) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(native.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : native.name();
    // The demangler allocates its result with malloc; freeing null after a failure does nothing.
    std::free(demangled);
    const size_t templateStart = name.find('<');
    // The search starts at the template bracket so that arguments keep their namespaces:
    // "Game::Box<Ns::Item>" becomes "Box<Ns::Item>", not "Item>".
    const size_t lastColon = name.rfind("::", templateStart);
    return lastColon == std::string::npos ? name : name.substr(lastColon + 2);
}

}  // namespace

TypeInfo::TypeInfo(const std::type_info& native) : _native(native), _name(ReadableName(native)) {}

// Defined here because destroying the field list needs the full FieldInfo, which the header only
// declares.
TypeInfo::~TypeInfo() = default;

// A type counts as its own kind. Comparing addresses suffices because TypeOf keeps one description
// per type.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->_base) {
        if (type == &other) return true;
    }
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const auto& field : _fields) {
        if (field->Name() == name) return field.get();
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    // The last one wins, so that a derived type's method replaces its base's of the same name.
    for (auto method = _methods.rbegin(); method != _methods.rend(); ++method) {
        if (method->name == name) return &*method;
    }
    return nullptr;
}

// When members share a value, the first declared gives the name.
const std::string* TypeInfo::EnumName(int64_t value) const {
    for (const auto& [name, member] : _enumMembers) {
        if (member == value) return &name;
    }
    return nullptr;
}

const int64_t* TypeInfo::EnumValue(std::string_view name) const {
    for (const auto& [member, value] : _enumMembers) {
        if (member == name) return &value;
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = _types.find(name);
    return found == _types.end() ? nullptr : found->second;
}

void TypeRegistry::Remember(TypeInfo& type) {
    type._registered = true;
    const auto [place, added] = _types.emplace(type._name, &type);
    // The first holder of a name keeps it. Registering the same type again is silent.
    if (!added && place->second != &type) Log::Error("Two types are registered as {}", type._name);
}
