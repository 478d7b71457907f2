/*
 * Draws a random list index for callers that exclude empty lists first.
 */
#include "foundation/kit/extensions/array_extention.h"

#include "engine/scene/world.h"

int ArrayExtention::RandomIndex(int count) {
    return World::Current().GetRandom().Range(0, count);
}
