#include "publisher/publisher_types.h"

void RegisterPublisherTypes(TypeRegistry&) {}
