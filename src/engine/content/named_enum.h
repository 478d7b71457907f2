// Enumerations whose member names designer data and saved records may use, written once.
//
//     NAMED_ENUM(VehicleType, None = 0, Car = 1, Truck = 2);             // at namespace scope
//     class Camera { NAMED_MEMBER_ENUM(Clear, Sky, Colour, Nothing); };  // inside a class
//
// Each declares the `enum class` and, beside it, the text of its member list, found by argument-dependent look-up;
// `TypeRegistry::AddEnum<E>(name)` reads the names and values from that text. A member's value is a decimal literal
// or one more than the member before, as in C++; anything else is refused when the type is registered.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#define NAMED_ENUM(Name, ...)                                          \
    enum class Name { __VA_ARGS__ };                                   \
    [[maybe_unused]] constexpr std::string_view EnumMemberList(Name) { \
        return #__VA_ARGS__;                                           \
    }                                                                  \
    static_assert(true)

#define NAMED_MEMBER_ENUM(Name, ...)                         \
    enum class Name { __VA_ARGS__ };                         \
    friend constexpr std::string_view EnumMemberList(Name) { \
        return #__VA_ARGS__;                                 \
    }                                                        \
    static_assert(true)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { EnumMemberList(value) } -> std::convertible_to<std::string_view>;
};

/// The members of a list as the macros write it ("None = 0, Car = 1, Truck"), in order. Throws
/// `std::invalid_argument` naming the member it cannot read.
std::vector<std::pair<std::string, int64_t>> ParseEnumMemberList(std::string_view list);
