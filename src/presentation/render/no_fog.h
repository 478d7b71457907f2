// A camera that draws without fog: as the frame's view of its camera is handed to the renderer, the fog is switched
// off in that view alone, so the world's setting, which the scene's other cameras draw with, stays as it is.
#pragma once

#include "engine/scene/component.h"

class Camera;
class Renderer;
struct CameraView;

namespace Game {

class NoFog final : public Component {
public:
    static void Describe(Fields<NoFog>& fields);

    /// The world's fog switch as the scene started.
    bool FogInScene() const { return _fogInScene; }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _fogInScene = false;
    Subscription _beforeRender;
};

}  // namespace Game
