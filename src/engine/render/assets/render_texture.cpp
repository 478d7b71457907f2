/*
 * Lets data set the size of a render texture, either side optional.
 */
#include "engine/render/assets/render_texture.h"

#include "engine/content/fields.h"

void RenderTexture::Describe(Fields<RenderTexture>& fields) {
    fields.Inherit<Asset>();
    fields.Optional("width", &RenderTexture::width);
    fields.Optional("height", &RenderTexture::height);
}
