#include "engine/ui/ui_types.h"

void RegisterUiTypes(TypeRegistry&) {}
