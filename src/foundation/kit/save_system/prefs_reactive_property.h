// Reactive values kept under one preference key: made from the stored value (or the default), and written through
// on every change, before the subscribers hear of it.
#pragma once

#include <string>

#include "engine/reactive/reactive_property.h"
#include "foundation/kit/save_system/custom_prefs.h"

namespace Bralkit::SaveSystem {

/// `Get` and `Set` are the matching CustomPrefs operations.
template <class T, T (*Get)(std::string_view, T), void (*Put)(std::string_view, T)>
class PrefsReactiveProperty : public ReactiveProperty<T> {
public:
    // The base is built before `_key`, so the stored value is read through the parameter while it
    // still holds the key; only afterwards is it moved into the member. Reading through `_key`
    // here would use a string not yet constructed.
    PrefsReactiveProperty(std::string key, T defaultValue)
        : ReactiveProperty<T>(Get(key, defaultValue)), _key(std::move(key)) {}

    const std::string& Key() const { return _key; }

protected:
    // Not reached while the base constructor runs, since virtual calls there do not go to a
    // derived class; making a property therefore does not write its default through this override.
    void Store(const T& value) override {
        ReactiveProperty<T>::Store(value);
        Put(_key, value);
    }

private:
    std::string _key;
};

namespace PrefsAccess {
// The template needs functions that take and return the same type `T` by value, while the
// `CustomPrefs` string calls take views. These wrappers bridge the difference.
inline std::string GetString(std::string_view key, std::string value) {
    return CustomPrefs::GetString(key, value);
}
inline void SetString(std::string_view key, std::string value) {
    CustomPrefs::SetString(key, value);
}
// Needed because `CustomPrefs::GetDateTime` takes its default by reference, which does not match
// the template's function type.
inline DateTime GetDateTime(std::string_view key, DateTime value) {
    return CustomPrefs::GetDateTime(key, value);
}
inline void SetDateTime(std::string_view key, DateTime value) {
    CustomPrefs::SetDateTime(key, value);
}
}  // namespace PrefsAccess

// The `int` functions already have the exact signature the template asks for, so they are passed
// without a wrapper.
class IntPrefsReactiveProperty final : public PrefsReactiveProperty<int, CustomPrefs::GetInt, CustomPrefs::SetInt> {
    using PrefsReactiveProperty::PrefsReactiveProperty;
};
class BoolPrefsReactiveProperty final : public PrefsReactiveProperty<bool, CustomPrefs::GetBool, CustomPrefs::SetBool> {
    using PrefsReactiveProperty::PrefsReactiveProperty;
};
class FloatPrefsReactiveProperty final
    : public PrefsReactiveProperty<float, CustomPrefs::GetFloat, CustomPrefs::SetFloat> {
    using PrefsReactiveProperty::PrefsReactiveProperty;
};
class StringPrefsReactiveProperty final
    : public PrefsReactiveProperty<std::string, PrefsAccess::GetString, PrefsAccess::SetString> {
    using PrefsReactiveProperty::PrefsReactiveProperty;
};
class DateTimePrefsReactiveProperty final
    : public PrefsReactiveProperty<DateTime, PrefsAccess::GetDateTime, PrefsAccess::SetDateTime> {
    using PrefsReactiveProperty::PrefsReactiveProperty;
};

/// A record in the engine's JSON form.
template <class T>
class ObjectPrefsReactiveProperty final : public ReactiveProperty<T> {
public:
    // Has its own class because `GetObject` also needs the JSON form and so does not fit the
    // two-argument `Get`. As above, the key is read before it is moved.
    ObjectPrefsReactiveProperty(std::string key, T defaultValue)
        : ReactiveProperty<T>(CustomPrefs::GetObject(key, std::move(defaultValue), CustomPrefs::JsonType::Engine)),
          _key(std::move(key)) {}

protected:
    // The whole record is written as JSON again on each store, even if one field changed. The form
    // must match the constructor's, or the next run would read it with different rules.
    void Store(const T& value) override {
        ReactiveProperty<T>::Store(value);
        CustomPrefs::SetObject(_key, value, CustomPrefs::JsonType::Engine);
    }

private:
    std::string _key;
};

}  // namespace Bralkit::SaveSystem
