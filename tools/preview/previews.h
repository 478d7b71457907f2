// What preview can draw, chosen by what a content file holds: a scene (a level too) is loaded as it would be; a
// model or a template is placed on a patch of pavement; a screen or other view is shown and drawn once its
// animations have played. Each kind has its own entry, so that other kinds of asset
// (sounds, into a WAV file) can be added beside these.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

class Asset;
class TypeInfo;
class World;

struct PreviewRequest {
    std::string path;  // below content/, without ".lua"
    std::string out;
    Vec2Int size{0};  // 0: the kind's own
    /// Play before the picture is taken; a template whose root is a view is shown first, with every view in it.
    float seconds = 0;
    /// A scene is drawn through its own cameras, as the game draws it, instead of one that frames all of it.
    bool ownCamera = false;
    /// Frames to time after the picture settles; 0 times none.
    int timeFrames = 0;
};

struct PreviewKind {
    const TypeInfo* type;
    /// True when it wrote `out`; says what went wrong otherwise.
    std::function<bool(World& world, Asset& asset, const PreviewRequest& request)> write;
};

/// Models and templates.
std::vector<PreviewKind> AssetPreviews();
/// A file that holds a scene.
bool WriteScenePreview(World& world, const PreviewRequest& request);
