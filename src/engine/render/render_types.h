/*
 * Declares the single call that registers the renderer's types by name.
 */
#pragma once

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);
