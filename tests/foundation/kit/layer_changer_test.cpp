// The layer changers: a listed set of objects, or a root with everything below it, inactive parts included.
#include <gmock/gmock.h>

#include "foundation/kit/render/layer_changer.h"
#include "support/game_test.h"

namespace {

class LayerChangers : public GameTest {};

TEST_F(LayerChangers, AListMovesItsObjectsAloneAndARootMovesAllBelowIt) {
    World& world = GetWorld();
    SceneObject& root = world.CreateObject("Log");
    SceneObject& bark = world.CreateObject("Bark", &root);
    SceneObject& end = world.CreateObject("End", &bark);
    end.SetActive(false);
    SceneObject& other = world.CreateObject("Other");

    auto* list = other.Add<CollectionLayerChanger>();
    list->changedObjects = {&bark, nullptr};
    list->SetLayer(5);
    EXPECT_EQ(bark.Layer(), 5);
    EXPECT_EQ(root.Layer(), 0);
    EXPECT_EQ(end.Layer(), 0);

    auto* tree = root.Add<RecursiveLayerChanger>();  // its own object by default
    tree->SetLayer(7);
    for (SceneObject* object : {&root, &bark, &end}) EXPECT_EQ(object->Layer(), 7) << object->Name();
    EXPECT_EQ(other.Layer(), 0);
}

}  // namespace
