/*
 * Screens out blank text first, so the JSON parser here gets just text that has some content.
 */
#include "economy/remote_text.h"

#include "engine/storage/json.h"
#include "foundation/kit/extensions/string_extensions.h"

namespace Economy {

std::optional<Value> ParseRemote(std::string_view json) {
    if (!Bralkit::Extensions::StringExtensions::IsFilled(json)) return std::nullopt;
    return Json::Parse(json);
}

}  // namespace Economy
