/*
 * Registers the publisher's settings as an asset type and its card as a component type, under the
 * names given as strings.
 */
#include "publisher/publisher_types.h"

#include "engine/content/type_registry.h"
#include "publisher/advert_card.h"
#include "publisher/local_sdk_settings.h"

void RegisterPublisherTypes(TypeRegistry& types) {
    types.AddAsset<Publisher::LocalSdkSettings>("LocalSdkSettings");
    types.AddComponent<Publisher::AdvertCard>("AdvertCard");
}
