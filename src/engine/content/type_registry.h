// The names under which designer data and saved records know the engine's and the game's types.
//
//     void RegisterVehicleTypes(TypeRegistry& types) {
//         types.AddComponent<VehicleController>("VehicleController");
//         types.AddEnum<VehicleType>("VehicleType");  // declared by NAMED_ENUM, so its members are known
//     }
//
// Registration describes each type's fields at once, so a wrong field list fails at start-up, not mid-level.
// Include this header only in .cpp files.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/content/fields.h"
#include "engine/content/named_enum.h"

class Asset;
class Component;

class TypeRegistry {
public:
    template <class T>
    void AddComponent(std::string name) {
        static_assert(std::is_base_of_v<::Component, T>);
        Add<T>(std::move(name), TypeKind::Component);
    }

    template <class T>
    void AddAsset(std::string name) {
        static_assert(std::is_base_of_v<::Asset, T>);
        Add<T>(std::move(name), TypeKind::Asset);
    }

    /// A plain record that data may name, or one of a polymorphic family.
    template <class T>
    void AddRecord(std::string name) {
        TypeInfo& type = Add<T>(std::move(name), TypeKind::Record);
        if constexpr (std::is_base_of_v<PolymorphicRecord, T> && !std::is_abstract_v<T>) {
            type._createRecord = [] {
                auto* record = new T();
                static_cast<PolymorphicRecord*>(record)->_type = &TypeOf<T>();
                return static_cast<void*>(static_cast<PolymorphicRecord*>(record));
            };
        }
    }

    /// An enumeration declared by `NAMED_ENUM` or `NAMED_MEMBER_ENUM`, under the name that data uses for it.
    template <NamedEnum E>
    void AddEnum(std::string name) {
        TypeInfo& type = TypeOf<E>();
        type._name = std::move(name);
        type._kind = TypeKind::Enum;
        type._enumMembers = ParseEnumMemberList(EnumMemberList(E{}));
        Remember(type);
    }

    const TypeInfo* Find(std::string_view name) const;
    /// Every registered type, by name.
    const std::map<std::string, const TypeInfo*, std::less<>>& All() const { return _types; }

private:
    template <class T>
    TypeInfo& Add(std::string name, TypeKind kind) {
        TypeInfo& type = const_cast<TypeInfo&>(DescribedTypeOf<T>());
        type._name = std::move(name);
        type._kind = kind;
        if constexpr (std::is_base_of_v<Object, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            type._createObject = []() -> Object* { return new T(); };
        }
        Remember(type);
        return type;
    }

    void Remember(TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> _types;
};
