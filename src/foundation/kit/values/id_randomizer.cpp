/*
 * Draws ids and compares them with the prepared list, which changes only through adding and
 * removing, not through drawing.
 */
#include "foundation/kit/values/id_randomizer.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "foundation/kit/extensions/collection_extensions.h"

int IDRandomizer::GetFreeID() const {
    Random& random = World::Current().GetRandom();
    for (;;) {
        const int id = random.Range(0, 1000000);
        // Redraws until an id is free, so at least one in the range must be untaken.
        if (std::find(preparedIds.begin(), preparedIds.end(), id) == preparedIds.end()) return id;
    }
}

void IDRandomizer::AddID(int id) {
    Bralkit::Extensions::CollectionExtensions::AddExclusive(preparedIds, id);
}

void IDRandomizer::RemoveID(int id) {
    const auto found = std::find(preparedIds.begin(), preparedIds.end(), id);
    if (found != preparedIds.end()) preparedIds.erase(found);
}
