// One footprint picture: what the ground under the hook shows while the empty hook, or a load of one kind, hangs
// there. Cargo and tow items carry one, which their crane hands to its projector while the item is on the hook.
// `orthographicSize` is half the footprint's height in metres, and also how far a crane looks around the hook for
// something to take.
#pragma once

#include "engine/scene/component.h"

class ShapeTexture;

namespace Game::CraneSystem {

class ProjectorInfo : public Component {
public:
    static void Describe(Fields<ProjectorInfo>& fields);

    Ref<ShapeTexture> projectorTexture;
    /// Width over height at full size.
    float aspectRatio = 1;
    /// Half the height at full size, m.
    float orthographicSize = 1;

    /// Null without a picture.
    ShapeTexture* ProjectorTexture() const { return projectorTexture.Get(); }
    float AspectRatio() const { return aspectRatio; }
    float OrthographicSize() const { return orthographicSize; }
};

}  // namespace Game::CraneSystem
