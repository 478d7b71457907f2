/*
 * Registers the storage with no fields beyond those of its base class.
 */
#include "presentation/screens/screen_storage.h"

#include "engine/content/fields.h"

namespace ScreenSystem {

void ScreenStorage::Describe(Fields<ScreenStorage>& fields) {
    fields.Inherit<AssetStorage>();
}

}  // namespace ScreenSystem
