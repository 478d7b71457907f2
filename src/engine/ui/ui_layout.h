// The layout walk, shared by the interface's layout phase and the immediate rebuilds: fit, place, arrange, then
// the same for each active child, in the parent's rectangle.
#pragma once

class SceneObject;
struct Rect;

/// Places the object's rectangle in its parent's, then lays out its children.
void LayOutSubtree(SceneObject& object, const Rect& parent);
/// Lays out the children of an object whose rectangle is already placed (`own`, in its space).
void LayOutChildren(SceneObject& object, const Rect& own);
