// Small operations on the standard containers, so that game code reads as plain words: add unless present, the
// element at an index or the empty value, and the dictionary updates. The empty value of a type is its value
// initialisation: 0, an empty text, an empty `Ref`. Lists are `std::vector`s; dictionaries are ordered maps, so that
// nothing depends on hash order.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace Bralkit::Extensions {

namespace CollectionExtensions {

/// True when the item was added; a collection that already holds an equal item stays as it was.
template <class Collection, class Item>
bool AddExclusive(Collection& collection, const Item& item) {
    if (std::find(std::begin(collection), std::end(collection), item) != std::end(collection)) return false;
    collection.push_back(item);
    return true;
}

template <class Collection>
bool IsEmpty(const Collection& collection) {
    return std::size(collection) == 0;
}

template <class Collection>
bool IsFilled(const Collection& collection) {
    return std::size(collection) > 0;
}

template <class Collection>
bool IsIndexExist(const Collection& collection, int index) {
    return index >= 0 && static_cast<size_t>(index) < std::size(collection);
}

}  // namespace CollectionExtensions

namespace ListExtensions {

/// True with the first index of `list` whose element `other` holds; otherwise false and -1.
template <class T, class Other>
bool ContainsAny(const std::vector<T>& list, const Other& other, int& index) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (std::find(std::begin(other), std::end(other), list[i]) != std::end(other)) {
            index = static_cast<int>(i);
            return true;
        }
    }
    index = -1;
    return false;
}

/// The element, or the empty value when there is no such index.
template <class T>
T GetAt(const std::vector<T>& list, int index) {
    return CollectionExtensions::IsIndexExist(list, index) ? list[index] : T{};
}

template <class T>
T GetFirst(const std::vector<T>& list) {
    return GetAt(list, 0);
}

template <class T>
T GetLast(const std::vector<T>& list) {
    return GetAt(list, static_cast<int>(list.size()) - 1);
}

/// A list that may be absent: present and not empty.
template <class T>
bool IsFilled(const std::vector<T>* list) {
    return list && !list->empty();
}

}  // namespace ListExtensions

namespace ArrayExtensions {

/// The first index whose element equals the item, or -1.
template <class T, class Item>
int IndexOf(const std::vector<T>& array, const Item& item) {
    const auto found = std::find(array.begin(), array.end(), item);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

}  // namespace ArrayExtensions

namespace DictionaryExtension {

template <class Map, class Key, class Value>
void AddOrUpdate(Map& dictionary, const Key& key, Value&& value) {
    dictionary.insert_or_assign(key, std::forward<Value>(value));
}

template <class Map, class Key>
typename Map::mapped_type GetValue(const Map& dictionary, const Key& key,
                                   const typename Map::mapped_type& defaultValue) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? defaultValue : found->second;
}

/// False, with nothing changed, when the key is present.
template <class Map, class Key, class Value>
bool TryAdd(Map& dictionary, const Key& key, Value&& value) {
    return dictionary.try_emplace(key, std::forward<Value>(value)).second;
}

/// When the key is present: its value, removed, and true.
template <class Map, class Key>
bool TryRemove(Map& dictionary, const Key& key, typename Map::mapped_type& value) {
    const auto found = dictionary.find(key);
    if (found == dictionary.end()) return false;
    value = std::move(found->second);
    dictionary.erase(found);
    return true;
}

}  // namespace DictionaryExtension

}  // namespace Bralkit::Extensions
