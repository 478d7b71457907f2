// A value with a default that parties override in a stack: the last override in the list wins, and without one the
// default holds. Every change to the stack announces the current value through `OnUpdate`, also when it stayed the
// same. A source is known by its address and is never dereferenced.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/reactive/event.h"

template <class T>
class Overridable {
public:
    struct Item {
        const void* source = nullptr;
        T value;
    };

    /// The listener hears every later update; making the value announces nothing.
    explicit Overridable(T defaultValue, Delegate<T> onUpdate = {})
        : _defaultValue(defaultValue), _currentValue(std::move(defaultValue)) {
        if (onUpdate) OnUpdate.Add(nullptr, std::move(onUpdate));
    }

    const T& Value() const { return _currentValue; }
    const T& DefaultValue() const { return _defaultValue; }
    /// A new default shows, and is announced, only while nothing overrides it.
    void SetDefaultValue(const T& value) {
        if (value == _defaultValue) return;
        _defaultValue = value;
        if (!_items.empty()) return;
        _currentValue = _defaultValue;
        OnUpdate.Raise(_currentValue);
    }

    /// A source that overrides already keeps its place in the stack and takes the new value; an equal value changes
    /// and announces nothing.
    void Add(const void* source, const T& value) {
        if (Item* item = Find(source)) {
            if (item->value == value) return;
            item->value = value;
        } else {
            _items.push_back({source, value});
        }
        Update();
    }

    /// Moves the source's override to `index` (the end when that is past it).
    void Insert(const void* source, const T& value, int index) {
        std::erase_if(_items, [source](const Item& item) { return item.source == source; });
        const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), _items.size());
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(at), Item{source, value});
        Update();
    }

    void Remove(const void* source) {
        if (std::erase_if(_items, [source](const Item& item) { return item.source == source; }) > 0) Update();
    }

    void Reset() {
        _items.clear();
        Update();
    }

    bool Contains(const T& value) const {
        return std::any_of(_items.begin(), _items.end(), [&](const Item& item) { return item.value == value; });
    }

    Event<T> OnUpdate;

private:
    Item* Find(const void* source) {
        const auto found =
            std::find_if(_items.begin(), _items.end(), [source](const Item& item) { return item.source == source; });
        return found == _items.end() ? nullptr : &*found;
    }

    void Update() {
        _currentValue = _items.empty() ? _defaultValue : _items.back().value;
        OnUpdate.Raise(_currentValue);
    }

    T _defaultValue;
    T _currentValue;
    std::vector<Item> _items;
};
