// Makes other renderers draw with the materials of one: every set renderer of `targetRenderers` gets
// `mainRenderer`'s list of shared materials when the object is made, so that the parts of a model built from several
// pieces take one paint. `CollectRenderers` fills the two fields from the object and everything below it.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class MeshRenderer;

namespace Game {

class MaterialSetter final : public Component {
public:
    static void Describe(Fields<MaterialSetter>& fields);

    Ref<MeshRenderer> mainRenderer;
    std::vector<Ref<MeshRenderer>> targetRenderers;

    /// The object's own renderer becomes the main one and, when there is one, every other renderer below it a target.
    void CollectRenderers();
    /// Copies the main renderer's materials onto the targets.
    void Apply();

protected:
    void OnCreate() override { Apply(); }
};

}  // namespace Game
