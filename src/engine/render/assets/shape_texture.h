// A texture drawn from a few numbers instead of a file: a ring or a rounded frame, white, its strokes and a faint
// fill in the alpha, with soft edges, optional marks (four inward ticks on a ring, corner brackets on a frame) and
// an optional dot in the middle. Materials tint it with their colour. Sizes are pixels of the picture; a picture
// stretched over a non-square area keeps its strokes even when its own width and height share that area's shape.
//
// The render system uploads it on first use (`RenderSystem::TextureFor`) and frees the upload with the asset.
#pragma once

#include "engine/content/named_enum.h"
#include "engine/render/image.h"
#include "engine/scene/asset.h"

NAMED_ENUM(TextureShape, Ring, Frame);

class ShapeTexture final : public Asset {
public:
    static void Describe(Fields<ShapeTexture>& fields);

    int width = 128;
    int height = 128;
    TextureShape shape = TextureShape::Ring;
    /// From the picture's edge to the stroke's outer edge.
    float margin = 4;
    float lineWidth = 8;
    /// Of a frame's corners, on the stroke's outer edge.
    float cornerRadius = 16;
    /// A frame's corner brackets or a ring's inward ticks: how far they reach, and how thick they are; none at 0.
    float tickLength = 0;
    float tickWidth = 0;
    /// Alpha of the inside, 0 to 1.
    float fill = 0;
    float dotRadius = 0;
    /// Width of the edges' fade.
    float softness = 1.5f;
    /// Filtered when sampled between pixels.
    bool smooth = true;

    /// The picture, drawn anew on every call.
    Image Draw() const;
};
