#pragma once

#include "engine/core/enum_name.h"

#include <vector>

namespace Plugins::Corvix::Extensions {

/// Every member of a scoped enumeration, in ascending order of value.
template <class Enum>
std::vector<Enum> GetEnumList()
{
    std::vector<Enum> members;
    const auto names = Engine::EnumNames<Enum>();
    for (size_t value = 0; value < names.size(); ++value)
        if (!names[value].empty())
            members.push_back(static_cast<Enum>(value));
    return members;
}

} // namespace Plugins::Corvix::Extensions
