/*
 * Lists each disabling sender at most once and recomputes the flag after every switch, so repeated
 * calls do not stack.
 */
#include "foundation/kit/values/disableable.h"

#include <algorithm>

void Disableable::Switch(const void* sender, bool value) {
    if (!sender) return;
    const auto found = std::find(_disablers.begin(), _disablers.end(), sender);
    if (value && found != _disablers.end()) _disablers.erase(found);
    if (!value && found == _disablers.end()) _disablers.push_back(sender);
    _enabled = _disablers.empty();
}
