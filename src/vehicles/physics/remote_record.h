// Reading a settings asset's remote record: a blank or unreadable text gives nothing; a readable one gives the whole
// record, with the keys it leaves out at the record's own defaults. Include only in .cpp files.
#pragma once

#include <optional>
#include <string_view>

#include "engine/content/fields.h"

namespace Draxel::VehiclePhysics {

/// Parses JSON text in the engine's form.
std::optional<Value> ParseRemoteText(std::string_view text);

template <class Record>
std::optional<Record> ReadRemoteRecord(std::string_view text) {
    std::optional<Value> value = ParseRemoteText(text);
    Record record;
    if (!value || !ReadRecord(*value, record, DataForm::Engine)) return std::nullopt;
    return record;
}

}  // namespace Draxel::VehiclePhysics
