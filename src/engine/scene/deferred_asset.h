// An asset that designer data names by its path but that is read only when first asked for: a picture that only a
// screen shows, among dozens listed by a catalogue read at launch. Reading it with the catalogue would cost its Lua
// before the first screen for nothing. The path is checked when the data is read, so a misspelt one is still that
// file's error; the asset is loaded as if at launch, outside any scene, so that no level's unload takes it away.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/type_info.h"

class Asset;

/// What a deferred asset loads through: the world's asset library.
class DeferredLoader {
public:
    virtual ~DeferredLoader() = default;
    /// Null, with one error logged, when there is no such file or it holds no `expected`.
    virtual Asset* LoadDeferred(std::string_view path, const TypeInfo& expected) = 0;
};

template <class T>
class DeferredAsset {
public:
    DeferredAsset() = default;
    DeferredAsset(std::string path, DeferredLoader* loader) : _path(std::move(path)), _loader(loader) {}

    /// The asset, loaded on the first call; null when none is named or it cannot be loaded.
    T* Get() const {
        if (_path.empty() || !_loader) return nullptr;
        return dynamic_cast<T*>(_loader->LoadDeferred(_path, TypeOf<T>()));
    }
    const std::string& Path() const { return _path; }
    bool IsNamed() const { return !_path.empty(); }

    bool operator==(const DeferredAsset& other) const { return _path == other._path; }

private:
    std::string _path;
    DeferredLoader* _loader = nullptr;
};
