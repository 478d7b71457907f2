#include "engine/render/render_types.h"

void RegisterRenderTypes(TypeRegistry&) {}
