// The sun: a directional light that the cameras drawing its layers use (the first one whose layers overlap a
// camera's). `direction` points towards the light in the object's space, so turning the object turns the sun; a
// pinned light centres its shadow map on its object instead of following the camera (the dashboard's own light).
// The world's render settings give the sun for the layers that no Light lights.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/light.h"
#include "engine/scene/component.h"

class Light final : public Component {
public:
    static void Describe(Fields<Light>& fields);

    Vec3 direction{0.62f, 0.72f, -0.26f};
    /// Squared-colour space, as the lighting maths uses it.
    Color color{0.86f, 0.74f, 0.36f, 1};
    bool castsShadows = true;
    /// Names of the layers it lights; absent lights every layer.
    std::optional<std::vector<std::string>> layers;
    bool pinned = false;
    /// Height of the ground the followed camera looks at, m.
    float groundHeight = 0;

    DirectionalLight View() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint32_t _layerMask = 0xFFFFFFFF;
};
