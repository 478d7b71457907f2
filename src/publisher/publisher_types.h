/*
 * Declares the registration call; a reference needs no more than TypeRegistry's forward
 * declaration.
 */
#pragma once

class TypeRegistry;

void RegisterPublisherTypes(TypeRegistry& types);
