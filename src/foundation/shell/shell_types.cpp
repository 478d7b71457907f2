#include "foundation/shell/shell_types.h"

void RegisterShellTypes(TypeRegistry&) {}
