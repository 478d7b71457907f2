/*
 * Keeps the content reader and the log out of the template header, which reaches both through
 * these two plain functions.
 */
#include "foundation/kit/storage/asset_storage.h"

#include "engine/content/content_reader.h"
#include "engine/core/log.h"

namespace Core::Storage {

std::vector<std::string> AssetStorageDetail::ListPaths(const std::string& folder) {
    return World::Current().Assets().Reader().List(folder);
}

void AssetStorageDetail::LogError(const std::string& message) {
    Log::Error("{}", message);
}

}  // namespace Core::Storage
