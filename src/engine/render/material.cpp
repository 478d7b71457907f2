/*
 * Keeps property entries and keywords as sorted vectors without repeats. Each change finds its
 * place by binary search and inserts or erases there, so the order that look-ups depend on holds
 * without a separate sort.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace {

// Gives the first entry not less than the name, which may be the end or a different name, so
// callers check both before using it. Being a template, it serves const and mutable entries alike.
template <class Entries>
auto LowerBound(Entries& entries, std::string_view name) {
    return std::lower_bound(entries.begin(), entries.end(), name,
                            [](const auto& entry, std::string_view key) { return entry.first < key; });
}

}  // namespace

void PropertyBlock::Set(std::string_view name, const MaterialValue& value) {
    auto found = LowerBound(_entries, name);
    if (found != _entries.end() && found->first == name)
        found->second = value;
    else
        _entries.insert(found, {std::string(name), value});
}

void PropertyBlock::Remove(std::string_view name) {
    auto found = LowerBound(_entries, name);
    if (found != _entries.end() && found->first == name) _entries.erase(found);
}

// The pointer aims into the vector: adding or removing an entry can leave it dangling.
const MaterialValue* PropertyBlock::Find(std::string_view name) const {
    auto found = LowerBound(_entries, name);
    return found != _entries.end() && found->first == name ? &found->second : nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
    auto found = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
    // Enabling twice changes nothing, and the order of calls does not show: "b" then "a" gives the
    // same list as "a" then "b".
    if (found == _keywords.end() || *found != keyword) _keywords.insert(found, std::string(keyword));
}

void Material::DisableKeyword(std::string_view keyword) {
    auto found = std::lower_bound(_keywords.begin(), _keywords.end(), keyword);
    if (found != _keywords.end() && *found == keyword) _keywords.erase(found);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::binary_search(_keywords.begin(), _keywords.end(), keyword);
}

Material Material::Translucent() {
    Material material{std::string(Unlit)};
    material.State().blend = BlendMode::Alpha;
    // Without depth writes, a translucent surface does not hide what is drawn behind it later.
    material.State().depthWrite = false;
    material.State().cull = CullMode::Off;
    material.SetQueue(RenderQueue::Transparent);
    return material;
}
