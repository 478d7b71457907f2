// Builds objects from a designer file's data, in two passes: first every object, component and asset the file
// makes, then their fields, so that references can point anywhere in the file, forwards too. Nothing built here runs
// a hook; the caller activates what it built.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/data_context.h"

class Asset;
class SceneObject;
class World;

class ObjectBuilder : public ReadContext {
public:
    ObjectBuilder(World& world, std::string path);

    /// A file that holds one asset: a template (`object { ... }`) or a typed asset. Null, with errors logged, when
    /// it holds something else or nothing of the expected type.
    Asset* BuildAsset(const Value& value, const TypeInfo& expected);
    /// A file that holds a scene: its root objects, detached.
    std::vector<SceneObject*> BuildScene(const Value& value);

    Object* ResolveReference(const Value::Record& reference, const TypeInfo& expected) override;
    Object* LoadAsset(std::string_view path, const TypeInfo& expected) override;
    bool AssetExists(std::string_view path) override;
    DeferredLoader* Loader() override;

private:
    SceneObject* CreateTree(const Value& value, SceneObject* parent);
    Object* CreateTyped(const Value::Record& record);
    Asset* CreateEmbeddedAsset(const Value::Record& record, const TypeInfo& type);
    Asset* CreateTemplate(const Value& root);
    void ReadFields();
    void FinishAssets();

    World& _world;
    std::string _path;
    std::unordered_map<int, Object*> _byIdentity;
    struct Pending {
        Object* object;
        Value record;
    };
    std::vector<Pending> _pending;
    std::vector<Asset*> _assets;
    int _embedded = 0;
};
