// What the canvas text and the 3D text share: the text and its format, the layout (made again only when one of
// them or the box changes), the letter animator, and the mesh of letters, one sub-mesh per font.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/reactive/callback.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_draw_list.h"

struct MeshData;

class TextBlock {
public:
    /// Lays the text out again if anything it depends on changed; returns the layout.
    const TextLayout& Update(const std::string& text, const TextFormat& format, const Rect& box, FontLibrary& fonts);
    const TextLayout& Layout() const { return _layout; }
    /// Forgets the layout, so that the next update makes it again.
    void Invalidate() { _valid = false; }

    /// Called before every draw with a fresh copy of the laid-out letters, to move and colour them.
    Delegate<std::span<TextLetter>> animator;

    /// The letters as drawn this frame, as a mesh with one sub-mesh per entry of `fonts`.
    void BuildMesh(MeshData& mesh, std::vector<Font*>& fonts);
    /// Whether the mesh must be built again: the layout changed, or letters are animated.
    bool MeshStale() const { return _meshStale || animator.IsLive(); }
    void MarkMeshBuilt() { _meshStale = false; }

    UiMeshSlot slot;
    std::vector<Font*> meshFonts;

private:
    std::string _text;
    TextFormat _format;
    Rect _box;
    bool _valid = false;
    bool _meshStale = true;
    TextLayout _layout;
};
