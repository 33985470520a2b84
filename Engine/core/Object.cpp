/*
 * Registers every object for a handle at construction and releases it at destruction; copying
 * delegates to the default constructor, so a copy never shares its source's handle.
 */
#include "Engine/core/Object.h"

#include "Engine/core/HandleTable.h"

namespace engine {

Object::Object() : handle(HandleTable::Register(this)) {}

Object::Object(const Object&) : Object() {}

Object::~Object() { HandleTable::Release(handle); }

}  // namespace engine
