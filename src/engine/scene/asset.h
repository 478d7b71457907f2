// Assets: named, shared data that designer files describe, such as a material, a sound, a template or a settings
// record. Each is found by its path below content/ (without ".lua"), by reference from other data, or by its type.
//
// An asset is changeable in memory; the change lasts until the asset is released. Assets that a scene's load brought
// in are released when that scene is unloaded, unless something loaded for the whole run (a settings asset) reaches
// them.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

template <class T>
class Fields;

class Asset : public Object {
public:
    static void Describe(Fields<Asset>& fields);

    /// Below content/, without ".lua"; "file#n" for the n-th asset written inside another file; empty for assets
    /// made at run time.
    const std::string& Path() const { return _path; }
    std::string Describe() const override { return _path.empty() ? Name() : _path; }

    /// Called once every reference of the file that holds it has been resolved.
    virtual void OnLoad() {}

private:
    friend class AssetLibrary;

    std::string _path;
    std::vector<int> _scenes;  // the scenes whose loads used it; empty for loads outside any scene
    bool _usedOutsideScenes = false;
    bool _keptForRun = false;  // reached from a settings asset
};
