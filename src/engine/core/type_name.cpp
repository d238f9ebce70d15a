/*
 * Turns type names into dotted, readable text, falling back on the raw name when demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

std::string FullName(std::type_index type)
{
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    // The demangler allocates with malloc; freeing null does nothing.
    std::free(readable);
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string SimpleName(std::type_index type)
{
    std::string name = FullName(type);
    // Template arguments go first, as they may hold dots: "Game.Box<Game.Item>" becomes
    // "Game.Box", then "Box".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

} // namespace Engine
