#pragma once

#include <utility>

namespace Corvix::Extensions {

/// Adds the entry only when the key is absent; an existing entry keeps its value.
template <class Map, class Key, class Value>
void SafeAdd(Map& map, Key&& key, Value&& value)
{
    map.try_emplace(std::forward<Key>(key), std::forward<Value>(value));
}

} // namespace Corvix::Extensions
