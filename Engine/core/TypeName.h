#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The readable name of a type as the source spells it ("engine::Slider"), for messages and logs.
std::string TypeName(const std::type_info& type);

}  // namespace engine
