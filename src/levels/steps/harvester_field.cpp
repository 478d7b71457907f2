/*
 * Stamps the standing corn into a paint mask when the scene starts, passes the mask's numbers on
 * to the corn's material, and plays the height tweens for the whole field and for a single plant.
 * The field's setup has a fixed order: the shape goes into the mask, the material is set up from
 * the mask's place, and then the readiness callback is armed. The mask and the material's shared
 * properties hold the field's state, and AutoComplete changes the second without touching the
 * first. CornItem uses neither and works from its own collider and scale.
 */
#include "levels/steps/harvester_field.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/assets/material_asset.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/paint_mask.h"
#include "engine/render/components/stalk_field.h"
#include "engine/render/material.h"

namespace Game::Harvester {

void CutCornController::AutoCompleteData::Describe(Fields<AutoCompleteData>& fields) {
    fields.Optional("curve", &AutoCompleteData::curve);
    fields.Optional("duration", &AutoCompleteData::duration);
}

void CutCornController::Describe(Fields<CutCornController>& fields) {
    fields.Inherit<Component>();
    fields.Required("cornMaterial", &CutCornController::cornMaterial);
    fields.Required("cornMesh", &CutCornController::cornMesh);
    fields.Required("paintTexture", &CutCornController::paintTexture);
    fields.Optional("plane", &CutCornController::plane);
    fields.Optional("grassHeightRoot", &CutCornController::grassHeightRoot);
    fields.Optional("figure", &CutCornController::figure);
    fields.Optional("corns", &CutCornController::corns);
    fields.Optional("cornStampSize", &CutCornController::cornStampSize);
    fields.Optional("autoCompleteData", &CutCornController::autoCompleteData);
}

void CutCornController::OnStart() {
    PaintMask* mask = paintTexture.Get();
    if (!mask) return;
    StampShape(*mask);
    SetUpMaterial(*mask);
    auto ready = [this, mask] {
        // Set before the event is raised, so that a listener asking IsReady from inside OnReady
        // already gets true.
        _ready = true;
        OnReady.Raise();
        mask->SetSampleInterval(CounterInterval);
    };
    // The mask is ready the frame after its own start, which may have come before this one's.
    if (mask->IsReady()) {
        _maskReady = NextFrame(ready);
    } else {
        _maskReady = Listen(mask->OnReady, ready);
    }
}

// A given `figure` wins and `corns` are then ignored. With both empty the mask stays all NoCorn,
// which HarvesterHandler reports as a field without corn.
void CutCornController::StampShape(PaintMask& mask) {
    mask.Clear(NoCorn);
    if (!figure.empty()) {
        mask.FillPolygon(figure, Corn);
        return;
    }
    const SceneObject& planeObject = mask.Host();
    const Vec2 half = cornStampSize * 0.5f;
    for (const Ref<SceneObject>& corn : corns) {
        if (!corn) continue;
        // The corn's place on the plane, its square turned with it.
        const Vec3 at = planeObject.InverseTransformPoint(corn->Position());
        const Vec3 forward = planeObject.InverseTransformDirection(corn->Forward());
        // The small offset keeps the vector from being zero when a corn points straight out of the
        // plane; it then counts as unturned. An unturned corn at (3, 5) with a stamp of 2 by 2
        // gets the corners (2, 4), (4, 4), (4, 6) and (2, 6), listed in order round the square so
        // that its sides do not cross.
        const Vec2 along = Normalized(Vec2(forward.x, forward.z) + Vec2(0, 1e-6f)), across(along.y, -along.x);
        const Vec2 middle(at.x, at.z);
        const std::vector<Vec2> square{
            middle - across * half.x - along * half.y, middle + across * half.x - along * half.y,
            middle + across * half.x + along * half.y, middle - across * half.x + along * half.y};
        mask.FillPolygon(square, Corn);
    }
}

void CutCornController::SetUpMaterial(PaintMask& mask) {
    if (!cornMaterial) return;
    // Heights are in world y. A foot at 1.5 with stalks of 2.2 gives a bottom of 1.5 and a top of
    // 3.7; without `cornMesh` the top would be 3.5.
    const float foot = grassHeightRoot ? grassHeightRoot->Position().y : mask.Host().Position().y;
    const float top = cornMesh ? cornMesh->height.y : 2;
    PropertyBlock& properties = cornMaterial->Shared()->Properties();
    properties.SetFloat("_top", foot + top);
    properties.SetFloat("_bottom", foot);
    properties.Set("_otherMatrix", mask.WorldToMask());
    // AutoComplete leaves this at 0 in the same shared properties, so a field set up later with
    // this material needs it raised again.
    properties.SetFloat("_HeightFactor", 1);
}

// Lowers only the drawn corn: the mask is not painted, so the count of cut pixels stays as it was.
void CutCornController::AutoComplete() {
    if (!cornMaterial) return;
    Ref<MaterialAsset> material = cornMaterial;
    Tween(this, 1.0f, 0.0f, autoCompleteData.duration,
          [material](float factor) {
              if (material) material->Shared()->Properties().SetFloat("_HeightFactor", factor);
          })
        .SetEase(autoCompleteData.curve)
        .SetId(std::string("AutoComplete"))
        .SetTarget(this);
}

// Walks the tree with a stack, taking the last child first: a root holding A (with child A1) and B
// gives B, A, A1. The order does not matter to StampShape, as all squares are painted with the
// same value. Objects that merely group others are listed too, and get a square of their own.
void CutCornController::CollectCorn(SceneObject& root) {
    corns.clear();
    std::vector<SceneObject*> open(root.Children().begin(), root.Children().end());
    while (!open.empty()) {
        SceneObject* object = open.back();
        open.pop_back();
        corns.push_back(object);
        open.insert(open.end(), object->Children().begin(), object->Children().end());
    }
}

void CornItem::Describe(Fields<CornItem>& fields) {
    fields.Inherit<Component>();
    fields.Required("cornCollider", &CornItem::cornCollider);
}

void CornItem::OnTriggerEnter(const TriggerContact& contact) {
    Collider* own = cornCollider.Get();
    // The enabled check makes the cut happen once, since the next line switches the collider off.
    if (!own || !own->IsEnabled() || contact.collider.Get() != own) return;
    own->SetEnabled(false);
    const Vec3 standing = Host().LocalScale();
    Tween(this, standing.y, standing.y * CutHeight, CutSeconds,
          [this, standing](float height) { Host().SetLocalScale(Vec3(standing.x, height, standing.z)); });
    // Called at once, while the squash is only beginning. The callback is moved out of the member
    // first, so it cannot run twice, and one that sets a new OnReplaceMesh does not have it wiped.
    if (Callback replace = std::exchange(OnReplaceMesh, {})) replace();
}

}  // namespace Game::Harvester
