/*
 * Works out where a canvas stands among its ancestors, which camera it is drawn through and how
 * many pixels one unit covers. It is registered with the `UiSystem` from enabling to disabling.
 */
#include "engine/ui/canvas.h"

#include "engine/content/fields.h"
#include "engine/render/components/camera.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Inherit<Component>();
    fields.Optional("mode", &Canvas::mode);
    fields.Optional("referenceResolution", &Canvas::referenceResolution);
    fields.Optional("matchHeight", &Canvas::matchHeight);
    fields.Optional("sortingOrder", &Canvas::sortingOrder);
    fields.Optional("overrideSorting", &Canvas::overrideSorting);
    fields.Optional("camera", &Canvas::camera);
    fields.Optional("planeDistance", &Canvas::planeDistance);
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = Host().Parent();
    return !parent || !parent->FindInParents<Canvas>(true);
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (SceneObject* object = Host().Parent(); object; object = object->Parent()) {
        // The walk does not stop at the first canvas, so the last one found is the outermost.
        if (Canvas* found = object->Find<Canvas>()) root = found;
    }
    return *root;
}

const Camera* Canvas::GetCamera() const {
    const Camera* found = mode == CanvasMode::Overlay ? nullptr : camera.Get();
    // A camera that is disabled or on an inactive object counts as missing.
    return found && found->IsActiveAndEnabled() ? found : nullptr;
}

float Canvas::ScaleFor(Vec2Int screen) const {
    // Sizes are held to at least 1, so neither the division nor the logarithm meets a 0.
    const Vec2 reference = glm::max(referenceResolution, Vec2(1));
    // For a 2160 by 1920 screen and a 1080 by 1920 reference the logs are 0.69 and 0;
    // `matchHeight` 0.5 gives a scale of about 1.41.
    const float byWidth = std::log(std::max(float(screen.x), 1.0f) / reference.x);
    const float byHeight = std::log(std::max(float(screen.y), 1.0f) / reference.y);
    // Blended in log space, so that halfway between twice and half is one.
    return std::exp(Lerp(byWidth, byHeight, Clamp01(matchHeight)));
}

void Canvas::OnEnable() {
    GetWorld().System<UiSystem>().Add(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* system = GetWorld().FindSystem<UiSystem>()) system->Remove(*this);
}
