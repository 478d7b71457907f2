/*
 * Draws random ids until one is not yet recorded; drawn and given ids go through AddId, so neither
 * kind can repeat the other.
 */
#include "foundation/kit/scene_utilities/id_creator.h"

#include "engine/scene/world.h"
#include "foundation/kit/extensions/collection_extensions.h"

namespace Utils {

int IdCreator::GetId() {
    Random& random = World::Current().GetRandom();
    for (;;) {
        const int id = random.Range(1, 1000000);
        if (AddId(id)) return id;
    }
}

bool IdCreator::AddId(int id) {
    return Bralkit::Extensions::CollectionExtensions::AddExclusive(_ids, id);
}

}  // namespace Utils
