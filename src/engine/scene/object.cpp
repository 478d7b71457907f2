/*
 * Gives an object's message text: its name, else its type's name, else "object".
 */
#include "engine/scene/object.h"

#include "engine/content/type_info.h"

Object::Object() = default;

Object::~Object() = default;

std::string Object::Describe() const {
    return _name.empty() ? (_type ? _type->Name() : std::string("object")) : _name;
}
