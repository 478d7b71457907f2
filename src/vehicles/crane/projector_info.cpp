/*
 * Binds the picture and its two size values to content fields of the same names, all of them
 * optional, unlike a required reference.
 */
#include "vehicles/crane/projector_info.h"

#include "engine/content/fields.h"
#include "engine/render/assets/shape_texture.h"

namespace Game::CraneSystem {

void ProjectorInfo::Describe(Fields<ProjectorInfo>& fields) {
    fields.Inherit<Component>();
    fields.Optional("projectorTexture", &ProjectorInfo::projectorTexture);
    fields.Optional("aspectRatio", &ProjectorInfo::aspectRatio);
    fields.Optional("orthographicSize", &ProjectorInfo::orthographicSize);
}

}  // namespace Game::CraneSystem
