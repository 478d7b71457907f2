#include "levels/level_types.h"

void RegisterLevelTypes(TypeRegistry&) {}
