#include "Source/tools/MonoSingletonTypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

std::string MonoSingletonTypeName::Full(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    const std::string_view raw = status == 0 && demangled ? demangled.get() : type.name();
    std::string name;
    name.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw.compare(i, 2, "::") == 0) {
            name += '.';
            ++i;
        } else {
            name += raw[i];
        }
    }
    return name;
}

std::string MonoSingletonTypeName::Short(const std::type_info& type) {
    const std::string full = Full(type);
    const std::size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}
