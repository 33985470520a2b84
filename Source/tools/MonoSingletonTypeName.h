#pragma once

#include <string>
#include <typeinfo>

// The names a scene singleton goes by: its full type name with namespaces joined by dots (for the
// log) and its short name (for the scene object made on demand).
class MonoSingletonTypeName {
public:
    static std::string Full(const std::type_info& type);
    static std::string Short(const std::type_info& type);
};
