/*
 * Switches the whole-model sub-mesh on for models and remembers them in a list kept by the current
 * world. The renderer overload hands its model to the other one, and `Release` walks the same list
 * to switch the sub-mesh off again.
 */
#include "foundation/kit/render/sub_mesh_controller.h"

#include <algorithm>
#include <vector>

#include "engine/render/assets/model.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/world.h"

namespace {

struct ProcessedMeshes {
    std::vector<Ref<Model>> models;
};

std::vector<Ref<Model>>& Processed() {
    return World::Current().Singleton<ProcessedMeshes>().models;
}

}  // namespace

void SubMeshController::TryAddSubMesh(Model& model) {
    std::vector<Ref<Model>>& processed = Processed();
    // A model turned away here is not listed again, so `ProcessedCount` counts each model once and
    // `Release` leaves single-part models alone.
    if (model.SubMeshCount() < 2 ||
        std::find(processed.begin(), processed.end(), Ref<Model>(&model)) != processed.end())
        return;
    model.SetWholeSubMesh(true);
    processed.emplace_back(&model);
}

void SubMeshController::TryAddSubMesh(MeshRenderer& renderer) {
    if (Model* model = renderer.model.Get()) TryAddSubMesh(*model);
}

void SubMeshController::Release() {
    std::vector<Ref<Model>>& processed = Processed();
    // The list must be walked before it is cleared, as it is the only record of which models were
    // changed.
    for (const Ref<Model>& model : processed)
        if (Model* live = model.Get()) live->SetWholeSubMesh(false);
    processed.clear();
}

int SubMeshController::ProcessedCount() {
    return static_cast<int>(Processed().size());
}
