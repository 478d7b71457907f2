// The debug console's opener: four fingers on the screen, or the right mouse button, toggle the console's panel,
// once per gesture; a held gesture toggles once, and lifting and touching again toggles back. It opens the panel on
// its options tab, for `DebugOptions`, behind the entry code of the build settings. The app manager makes it only in
// runs whose remote record switches debugging on; once made it lives with the main scene.
#pragma once

#include "engine/scene/component.h"

namespace Core {

class DebugUi final : public Component {
public:
    /// Fingers on the screen that make the gesture.
    static constexpr int GestureTouches = 4;

    static void Describe(Fields<DebugUi>& fields);
    /// Makes the opener, and the console it opens, once.
    static void Create();
    /// The gesture in this frame: exactly four touches down, or the right mouse button going down.
    static bool IsDebugInput();

protected:
    void OnFrame() override;
    void OnDestroy() override;
};

}  // namespace Core
