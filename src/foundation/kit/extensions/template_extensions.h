// Copies of a template (or of any scene object) placed as the caller asks. The world copies an object with its own
// local pose under the new parent; these keep its world pose instead, or put it at a given world pose. The root of a
// template has no parent, so its pose counts as a world pose.
#pragma once

#include "engine/core/math.h"

class SceneObject;

namespace Bralkit::Extensions::TemplateExtensions {

/// Under `parent` (null: a root of the active scene), with the original's local pose, or its world pose when
/// `instantiateInWorldSpace`.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, bool instantiateInWorldSpace);
/// Under `parent`, at a world position and rotation.
SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation, SceneObject* parent);

}  // namespace Bralkit::Extensions::TemplateExtensions
