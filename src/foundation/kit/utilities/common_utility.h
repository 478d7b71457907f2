// The kit's general helpers: coin flips, digit counts, rounding to whole steps, timer texts, and clearing or listing
// the children of a scene object. Geometry, ballistics and sectors live beside this, in the same namespace.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace CommonUtility {

namespace Detail {
void DestroyHosts(const std::vector<Component*>& components);
}  // namespace Detail

/// Heads or tails, from the world's generator.
bool RandomBool();
/// Also for negative numbers.
bool IsEven(int a);
/// How many digits `intValue` has in base `value`; 0 for values of 0 or less and for a base below 2.
int GetCapacity(int intValue, int value);

/// Up to the next multiple of the coefficient, away from the value's sign; an exact multiple still moves one step
/// (10 by 5 gives 15). A coefficient of 0 gives 0.
int RoundUp(int toRound, int roundCoeff);
/// Cut toward zero to a multiple of the coefficient (-7 by 5 gives -5). A coefficient of 0 gives 0.
int RoundDown(int toRound, int roundCoeff);
float RoundUp(float toRound, float roundCoeff);
float RoundDown(float toRound, float roundCoeff);

/// With minutes "2:05" (minutes only when there are any), without "125s"; whole hours are left out of both.
std::string GetTimeString(double seconds, bool showMinutes);

/// Turns the object to face the way the camera looks, upright as the camera is.
void BillboardRotation(SceneObject& object, const SceneObject& camera);
/// Every direct child, destroyed at the end of the frame.
void DestroyAllChildren(SceneObject& parent);

/// The objects of every T on the parent and its active descendants, destroyed at the end of the frame.
template <class T>
void DestroyAllChildren(SceneObject& parent) {
    const std::vector<T*> found = parent.FindAllInChildren<T>();
    Detail::DestroyHosts(std::vector<Component*>(found.begin(), found.end()));
}

/// The T components on the parent's direct children.
template <class T>
std::vector<T*> GetFirstLevelChildren(const SceneObject& parent, bool includeInactive) {
    std::vector<T*> children;
    for (T* component : parent.FindAllInChildren<T>(includeInactive)) {
        if (component->Host().Parent() == &parent) children.push_back(component);
    }
    return children;
}

}  // namespace CommonUtility
