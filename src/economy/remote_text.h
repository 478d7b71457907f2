// The first step of every remote record of the economy: a blank or unreadable text changes nothing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/content/value.h"

namespace Economy {

/// None when the text is blank (empty or white space) or is not JSON.
std::optional<Value> ParseRemote(std::string_view json);

}  // namespace Economy
