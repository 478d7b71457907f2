#include "presentation/presentation_types.h"

void RegisterPresentationTypes(TypeRegistry&) {}
