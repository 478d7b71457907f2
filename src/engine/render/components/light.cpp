/*
 * Registers a directional light with the render system while it is enabled, and copies its fields
 * and its object's placement into a new DirectionalLight on each View.
 */
#include "engine/render/components/light.h"

#include "engine/content/fields.h"
#include "engine/render/render_system.h"

void Light::Describe(Fields<Light>& fields) {
    fields.Inherit<Component>();
    fields.Optional("direction", &Light::direction);
    fields.Optional("color", &Light::color);
    fields.Optional("castsShadows", &Light::castsShadows);
    fields.Optional("layers", &Light::layers);
    fields.Optional("pinned", &Light::pinned);
    fields.Optional("groundHeight", &Light::groundHeight);
}

void Light::OnEnable() {
    // Resolved on enabling, so later edits to `layers` wait for the next one.
    _layerMask = LayerMaskOf(GetWorld(), layers);
    GetWorld().System<RenderSystem>().Add(*this);
}

void Light::OnDisable() {
    if (RenderSystem* system = GetWorld().FindSystem<RenderSystem>()) system->Remove(*this);
}

DirectionalLight Light::View() const {
    DirectionalLight light;
    // Object space to world space, so View follows the object's present rotation.
    light.direction = Host().TransformDirection(direction);
    light.color = color;
    light.layerMask = _layerMask;
    light.castsShadows = castsShadows;
    light.pinned = pinned;
    light.center = Host().Position();
    light.groundHeight = groundHeight;
    return light;
}
