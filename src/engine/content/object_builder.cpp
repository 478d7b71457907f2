/*
 * Turns the record tree read from a content file into live objects owned by the world. Creating an
 * object enters it in the identity map and queues its record; reading the queue afterwards fills
 * the fields, and a reference met there is looked up in that map or makes an embedded asset, which
 * joins the same queue. Assets are also listed as they are made, and their load hooks run last,
 * once the queue is empty. The two build methods keep this order: create, read fields, finish
 * assets.
 */
#include "engine/content/object_builder.h"

#include "engine/content/content_reader.h"
#include "engine/content/type_registry.h"
#include "engine/reactive/callback.h"
#include "engine/scene/asset_library.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace {

/// The keys of an object record that make its structure rather than fill its fields.
bool IsStructural(std::string_view key) {
    return key == "name" || key == "layer" || key == "components" || key == "children";
}

// The copy holds entries only, without the record's type and identity. CreateTree handles the
// structural keys itself, so they must not reach the field reader, which would take them for
// fields of the object.
Value WithoutStructure(const Value::Record& record) {
    Value::Record fields;
    for (const auto& [key, value] : record.entries) {
        if (!IsStructural(key)) fields.entries.emplace_back(key, value);
    }
    return fields;
}

}  // namespace

ObjectBuilder::ObjectBuilder(World& world, std::string path)
    : ReadContext(DataForm::Content), _world(world), _path(std::move(path)) {
    // Uses the member because the parameter has been moved from. A path of "cars/truck" gives
    // "content/cars/truck.lua".
    file = "content/" + _path + ".lua";
    types = &world.Types();
}

// The expected type is checked only after the asset is built and its fields are read. A null asset
// from a failed creation still passes through the later steps, so that the queue and the asset
// list end up empty.
Asset* ObjectBuilder::BuildAsset(const Value& value, const TypeInfo& expected) {
    if (!value.IsRecord() || value.AsRecord().type.empty()) {
        Fail("holds no asset: return a template (object { ... }) or a typed record");
        return nullptr;
    }
    Asset* asset = nullptr;
    const std::string& typeName = value.AsRecord().type;
    if (typeName == "SceneObject") {
        asset = CreateTemplate(value);
    } else if (const TypeInfo* type = types->Find(typeName); type && type->Kind() == TypeKind::Asset) {
        asset = dynamic_cast<Asset*>(CreateTyped(value.AsRecord()));
    } else {
        Fail("holds a {}, which is no asset", typeName);
        return nullptr;
    }
    ReadFields();
    if (asset && !asset->Type().IsA(expected)) {
        Fail("holds a {}, not a {}", asset->Type().Name(), expected.Name());
        // The refused asset already belongs to the world, so it and its embedded assets still get
        // their load hooks, though the caller receives null. It is not remembered under the file's
        // path.
        FinishAssets();
        return nullptr;
    }
    // Known by its path before its load hook runs, so that the hook can name its file.
    if (asset) _world.Assets().Remember(*asset, _path);
    FinishAssets();
    return asset;
}

std::vector<SceneObject*> ObjectBuilder::BuildScene(const Value& value) {
    std::vector<SceneObject*> roots;
    if (!value.IsRecord() || value.AsRecord().type != ContentReader::SceneType) {
        Fail("holds no scene: return scene { objects = { ... } }");
        return roots;
    }
    for (const auto& [key, entry] : value.AsRecord().entries) {
        FieldScope scope(*this, key);
        if (key != "objects") {
            Fail("a scene has no such field");
            continue;
        }
        if (!entry.IsList()) {
            Fail("expected a list of objects");
            continue;
        }
        for (const Value& root : entry.AsList()) {
            // A root that cannot be built is left out and the others are kept.
            if (SceneObject* built = CreateTree(root, nullptr)) roots.push_back(built);
        }
    }
    // Waits until all roots exist, so a field in the first root may refer to an object in the
    // last.
    ReadFields();
    FinishAssets();
    return roots;
}

// Makes one object, its components and then its children by recursion, reading no fields. Null
// means the object itself was refused; a bad component or child is reported and skipped while the
// rest of the tree stands.
SceneObject* ObjectBuilder::CreateTree(const Value& value, SceneObject* parent) {
    if (!value.IsRecord() || value.AsRecord().type != "SceneObject") {
        Fail("expected an object { ... }");
        return nullptr;
    }
    const Value::Record& record = value.AsRecord();
    // Identity tells whether two entries are the same table. A table listed twice among the
    // children is built the first time and refused the second, since an object has one parent.
    if (const auto known = _byIdentity.find(record.identity); known != _byIdentity.end()) {
        Fail("one object cannot stand in two places");
        return nullptr;
    }
    const Value& name = value["name"];
    SceneObject& object = _world.CreateDetachedObject(name.IsString() ? name.AsString() : "object", parent);
    // Recorded before the children are visited, so a table that contains itself is refused on the
    // way down instead of recursing without end.
    _byIdentity[record.identity] = &object;
    objectPath = object.Path();
    if (const Value& layer = value["layer"]; layer.IsString()) {
        object.SetLayer(_world.LayerIndex(layer.AsString()));
    } else if (!layer.IsNull()) {
        Fail("layer: expected a layer name");
    }
    // The object is queued ahead of its components and children, so its own fields are read before
    // theirs.
    _pending.push_back({&object, WithoutStructure(record)});

    if (const Value& components = value["components"]; components.IsList()) {
        for (const Value& entry : components.AsList()) {
            if (!entry.IsRecord()) {
                Fail("components: expected a component");
                continue;
            }
            // The kind is checked before anything is made, because CreateTyped would also make an
            // asset and hand it to the world.
            const TypeInfo* type = types->Find(entry.AsRecord().type);
            if (!type || type->Kind() != TypeKind::Component) {
                Fail("components: {} is no component",
                     entry.AsRecord().type.empty() ? "a plain table" : entry.AsRecord().type);
                continue;
            }
            if (_byIdentity.contains(entry.AsRecord().identity)) {
                Fail("components: one component cannot be on two objects");
                continue;
            }
            auto* component = dynamic_cast<Component*>(CreateTyped(entry.AsRecord()));
            if (component) _world.AttachComponent(object, *component, *type);
        }
    } else if (!components.IsNull()) {
        Fail("components: expected a list");
    }
    if (const Value& children = value["children"]; children.IsList()) {
        for (const Value& child : children.AsList()) CreateTree(child, &object);
    } else if (!children.IsNull()) {
        Fail("children: expected a list");
    }
    return &object;
}

// Makes an instance from its registered type and queues the record, with fields left at their
// defaults until ReadFields. Null comes with a message, for an unknown type or one without a
// factory, such as an abstract class.
Object* ObjectBuilder::CreateTyped(const Value::Record& record) {
    const TypeInfo* type = types->Find(record.type);
    if (!type) {
        Fail("unknown type {}", record.type);
        return nullptr;
    }
    Object* object = type->CreateObject();
    if (!object) {
        Fail("a {} cannot be made", record.type);
        return nullptr;
    }
    if (type->Kind() == TypeKind::Asset) {
        auto* asset = static_cast<Asset*>(object);
        _world.TakeOwnership(*asset, *type, type->Name());
        _assets.push_back(asset);
    }
    // Components are owned when they are attached.
    _byIdentity[record.identity] = object;
    _pending.push_back({object, Value(record)});
    return object;
}

// Wraps a tree in a template. The identity map keeps the root object, not the template, which is
// why ResolveReference has to search the asset list for the owner.
Asset* ObjectBuilder::CreateTemplate(const Value& root) {
    SceneObject* tree = CreateTree(root, nullptr);
    if (!tree) return nullptr;
    auto* made = new Template();
    _world.TakeOwnership(*made, TypeOf<Template>(), tree->Name());
    made->_root = tree;
    _assets.push_back(made);
    return made;
}

Asset* ObjectBuilder::CreateEmbeddedAsset(const Value::Record& record, const TypeInfo& type) {
    Asset* asset = nullptr;
    if (record.type == "SceneObject") {
        asset = CreateTemplate(Value(record));
    } else if (type.Kind() == TypeKind::Asset) {
        asset = dynamic_cast<Asset*>(CreateTyped(record));
    }
    // Embedded assets are numbered in the order they are made: the first two in "cars/truck"
    // become "cars/truck#1" and "cars/truck#2". The number rises only when an asset was made.
    if (asset) _world.Assets().AdoptEmbedded(*asset, _path + "#" + std::to_string(++_embedded));
    return asset;
}

// Runs while fields are being read, when the trees of the file already exist. What is still
// unknown here can only become an embedded asset; a component cannot, as it has no object to sit
// on.
Object* ObjectBuilder::ResolveReference(const Value::Record& reference, const TypeInfo& expected) {
    if (const auto known = _byIdentity.find(reference.identity); known != _byIdentity.end()) {
        Object* object = known->second;
        // A reference to a template's root, where a template is wanted, means the template.
        if (auto* root = dynamic_cast<SceneObject*>(object); root && expected.IsA(TypeOf<Template>())) {
            for (Asset* asset : _assets) {
                if (auto* made = dynamic_cast<Template*>(asset); made && &made->Root() == root) return made;
            }
        }
        return object;
    }
    if (reference.identity == 0) return nullptr;
    const TypeInfo* type = reference.type == "SceneObject" ? &TypeOf<Template>() : types->Find(reference.type);
    if (!type) return nullptr;
    if (type->Kind() == TypeKind::Component) {
        Fail("refers to a {} that is on no object", reference.type);
        return nullptr;
    }
    return CreateEmbeddedAsset(reference, *type);
}

// Null leaves the report to the caller. An asset already loaded is accepted without asking whether
// its file exists.
Object* ObjectBuilder::LoadAsset(std::string_view path, const TypeInfo& expected) {
    // A missing file is this file's fault, and the message says which field named it.
    if (!_world.Assets().FindLoaded(path) && !_world.Assets().Reader().Exists(path)) return nullptr;
    return _world.Assets().Load(path, expected);
}

bool ObjectBuilder::AssetExists(std::string_view path) {
    return _world.Assets().FindLoaded(path) || _world.Assets().Reader().Exists(path);
}

DeferredLoader* ObjectBuilder::Loader() {
    return &_world.Assets();
}

void ObjectBuilder::ReadFields() {
    // By index: reading may make embedded assets, which add to the list.
    for (size_t i = 0; i < _pending.size(); ++i) {
        Object* object = _pending[i].object;
        // Copied, because reading the fields may append to the queue and move its elements, which
        // would leave a reference dangling.
        const Value record = _pending[i].record;
        objectPath = object->Describe();
        // The cast to void* yields the address of the complete object, whatever the place of the
        // Object base within it, to match the dynamic type passed beside it.
        FieldDetail::ReadRecordFields(object->Type(), dynamic_cast<void*>(object), record, *this);
    }
    _pending.clear();
}

// Hooks run in creation order, so the asset a file holds gets its hook before those embedded in
// it, whose fields are nevertheless already filled.
void ObjectBuilder::FinishAssets() {
    for (Asset* asset : _assets) Guarded(asset, "OnLoad", [&] { asset->OnLoad(); });
    _assets.clear();
}
