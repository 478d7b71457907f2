// The older list operations of the global namespace, the copy interface and the flag splitter. Lists of engine
// objects hold pointers or `Ref`s; their elements compare as the same object, and an absent one (empty, or destroyed)
// is no object. Random picks use the world's generator, so a run repeats with its seed.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "engine/content/type_info.h"
#include "foundation/kit/extensions/collection_extensions.h"
#include "foundation/kit/extensions/object_extensions.h"

namespace ArrayExtention {

/// In [0, count), from the world's generator.
int RandomIndex(int count);

template <class Collection, class Item>
bool AddExclusive(Collection& collection, const Item& item) {
    return Bralkit::Extensions::CollectionExtensions::AddExclusive(collection, item);
}

/// False when the object is absent; otherwise whether some element is that same object.
template <class Element>
bool ArrayContains(const std::vector<Element>& array, const Object* object) {
    using Bralkit::Extensions::ObjectExtensions::AliveOrNull;
    if (!AliveOrNull(object)) return false;
    return std::any_of(array.begin(), array.end(),
                       [&](const Element& element) { return AliveOrNull(element) == object; });
}

/// Same counts, and each present element of `a` is the same object as the element of `b` at its index.
template <class A, class B>
bool ArrayEqual(const std::vector<A>& a, const std::vector<B>& b) {
    using Bralkit::Extensions::ObjectExtensions::AliveOrNull;
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Object* mine = AliveOrNull(a[i]);
        if (mine && mine != AliveOrNull(b[i])) return false;
    }
    return true;
}

/// The elements that are a T, in order.
template <class T, class U>
std::vector<T*> Cast(const std::vector<U*>& list) {
    std::vector<T*> cast;
    for (U* element : list) {
        if (T* typed = dynamic_cast<T*>(element)) cast.push_back(typed);
    }
    return cast;
}

template <class T, class U>
std::vector<Ref<T>> Cast(const std::vector<Ref<U>>& list) {
    std::vector<Ref<T>> cast;
    for (const Ref<U>& element : list) {
        if (Ref<T> typed = RefCast<T>(element)) cast.push_back(typed);
    }
    return cast;
}

/// caster(element) for each element, kept where checker(result) holds.
template <class U, class Caster, class Checker>
auto Cast(const std::vector<U>& list, Caster caster, Checker checker) {
    std::vector<std::decay_t<std::invoke_result_t<Caster&, const U&>>> cast;
    for (const U& element : list) {
        auto result = caster(element);
        if (checker(result)) cast.push_back(std::move(result));
    }
    return cast;
}

/// The elements of `a` that `b` lacks, in a's order, then those of `b` that `a` lacks; duplicates are kept.
template <class T>
std::vector<T> Diff(const std::vector<T>& a, const std::vector<T>& b) {
    std::vector<T> diff;
    const auto takeMissing = [&diff](const std::vector<T>& from, const std::vector<T>& other) {
        for (const T& element : from) {
            if (std::find(other.begin(), other.end(), element) == other.end()) diff.push_back(element);
        }
    };
    takeMissing(a, b);
    takeMissing(b, a);
    return diff;
}

/// Keeps the array when its length fits (at least n, or exactly n); otherwise replaces it with n empty elements,
/// nothing copied.
template <class T>
std::vector<T>& EnsureLength(std::vector<T>& array, int n, bool ensureAtLeast) {
    const size_t length = static_cast<size_t>(std::max(n, 0));
    const bool fits = ensureAtLeast ? array.size() >= length : array.size() == length;
    if (!fits) array = std::vector<T>(length);
    return array;
}

/// Adds every input item that the output lacks yet; a missing output is an argument error.
template <class Input, class Output>
void FindExclusiveItems(const Input& input, Output* output) {
    if (!output) throw std::invalid_argument("output");
    for (const auto& item : input) AddExclusive(*output, item);
}

template <class T>
T FirstObject(const std::vector<T>& list) {
    return Bralkit::Extensions::ListExtensions::GetFirst(list);
}

template <class T>
T LastObject(const std::vector<T>& list) {
    return Bralkit::Extensions::ListExtensions::GetLast(list);
}

template <class T>
bool IndexExist(const std::vector<T>& list, int index) {
    return Bralkit::Extensions::CollectionExtensions::IsIndexExist(list, index);
}

/// A uniformly random element, or the empty value for an empty list.
template <class T>
T RandomObject(const std::vector<T>& list) {
    if (list.empty()) return T{};
    return list[RandomIndex(static_cast<int>(list.size()))];
}

/// The elements in random order, drawn one by one out of `list`, which is left empty.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& list) {
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
        const int index = RandomIndex(static_cast<int>(list.size()));
        shuffled.push_back(std::move(list[index]));
        list.erase(list.begin() + index);
    }
    return shuffled;
}

}  // namespace ArrayExtention

template <class T>
class IDuplicatable {
public:
    virtual ~IDuplicatable() = default;
    virtual T Duplicate() const = 0;
};

namespace DeepCopy {

template <class T>
requires std::is_base_of_v<IDuplicatable<T>, T> std::vector<T> List(const std::vector<T>& sequence) {
    std::vector<T> copy;
    copy.reserve(sequence.size());
    for (const T& element : sequence) copy.push_back(element.Duplicate());
    return copy;
}

template <class Sequence, class Copy>
auto List(const Sequence& sequence, Copy copy) {
    std::vector<std::decay_t<std::invoke_result_t<Copy&, decltype(*std::begin(sequence))>>> copied;
    for (const auto& element : sequence) copied.push_back(copy(element));
    return copied;
}

}  // namespace DeepCopy

namespace EnumExtension {

/// The registered members of E, by ascending value, that have exactly one bit set and are set in `value`.
template <class E>
requires std::is_enum_v<E> std::vector<E> GetUniqueFlags(E value) {
    std::vector<E> flags;
    const auto bits = static_cast<uint64_t>(value);
    for (const auto& [name, member] : TypeOf<E>().EnumMembers()) {
        const auto memberBits = static_cast<uint64_t>(member);
        const bool singleBit = memberBits != 0 && (memberBits & (memberBits - 1)) == 0;
        if (singleBit && (bits & memberBits) != 0) flags.push_back(static_cast<E>(member));
    }
    std::sort(flags.begin(), flags.end());
    flags.erase(std::unique(flags.begin(), flags.end()), flags.end());
    return flags;
}

}  // namespace EnumExtension
