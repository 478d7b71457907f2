/*
 * Describes the pool settings by field name; each is optional, with defaults of no start copies
 * and no limit.
 */
#include "foundation/kit/pool/pool_settings.h"

#include "engine/content/fields.h"

namespace ZunkPoolManager {

void PoolSettings::Describe(Fields<PoolSettings>& fields) {
    fields.Optional("startCount", &PoolSettings::startCount);
    fields.Optional("maxCount", &PoolSettings::maxCount);
    fields.Optional("debug", &PoolSettings::debug);
}

}  // namespace ZunkPoolManager
