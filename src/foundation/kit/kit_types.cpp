#include "foundation/kit/kit_types.h"

void RegisterKitTypes(TypeRegistry&) {}
