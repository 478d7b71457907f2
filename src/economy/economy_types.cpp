#include "economy/economy_types.h"

void RegisterEconomyTypes(TypeRegistry&) {}
