#include "cockpit/cockpit_types.h"

void RegisterCockpitTypes(TypeRegistry&) {}
