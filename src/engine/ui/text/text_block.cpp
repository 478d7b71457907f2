/*
 * Keeps a text's layout between frames and turns it into a mesh. `Update` lays out again only when
 * its inputs differ, and marks the mesh stale when it does.
 */
#include "engine/ui/text/text_block.h"

#include "engine/render/mesh_data.h"

const TextLayout& TextBlock::Update(const std::string& text, const TextFormat& format, const Rect& box,
                                    FontLibrary& fonts) {
    // `fonts` is not compared, so a change of fallbacks shows only after `Invalidate`.
    if (_valid && text == _text && format == _format && box == _box) return _layout;
    _text = text;
    _format = format;
    _box = box;
    _layout = LayOutText(DecodeUtf8(text), format, box, fonts);
    _valid = true;
    _meshStale = true;
    return _layout;
}

void TextBlock::BuildMesh(MeshData& mesh, std::vector<Font*>& fonts) {
    // The animator works on a copy; on `_layout` itself its moves would add up from one build to
    // the next.
    std::vector<TextLetter> letters = _layout.letters;
    if (animator.IsLive()) animator(std::span<TextLetter>(letters));
    fonts.clear();
    for (const TextLetter& letter : letters) {
        if (std::find(fonts.begin(), fonts.end(), letter.font) == fonts.end()) fonts.push_back(letter.font);
    }
    for (Font* font : fonts) {
        mesh.BeginSubMesh();
        for (const TextLetter& letter : letters) {
            if (letter.font != font) continue;
            uint32_t first = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const uint32_t index =
                    mesh.AddVertex(letter.corners[corner], -Axes::Forward, letter.colors[corner], letter.uvs[corner]);
                if (corner == 0) first = index;
            }
            // Corners run anticlockwise from the bottom left, so both triangles run clockwise.
            mesh.AddTriangle(first, first + 2, first + 1);
            mesh.AddTriangle(first, first + 3, first + 2);
        }
    }
    // Closes the last sub-mesh, which no further `BeginSubMesh` follows.
    if (!mesh.subMeshes.empty())
        mesh.subMeshes.back().indexCount =
            static_cast<uint32_t>(mesh.indices.size()) - mesh.subMeshes.back().firstIndex;
}
