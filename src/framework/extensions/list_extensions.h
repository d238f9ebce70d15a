#pragma once

#include "engine/core/seeded_random.h"
#include "engine/core/type_name.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

/// Guarded, looped and clamped access to lists (std::vector) and arrays (std::array, C arrays, spans).
/// "Default" is the item type's value-initialised form: null, 0 or a zeroed record. The seeded members
/// (GetRandom, Shuffle) fix their result by the seed on every machine.
namespace Corvix::Basics::Extensions {

template <class Items>
using ItemOf = std::ranges::range_value_t<Items>;

template <class Items>
int CountOf(const Items& items)
{
    return static_cast<int>(std::ranges::size(items));
}

/// Any index wraps into the range; negative ones count back from the end, so −1 is the last item.
template <class Items>
ItemOf<Items> GetLooped(const Items& items, int index)
{
    const int count = CountOf(items);
    if (count == 0)
        return {};
    if (count == 1)
        return items[0];
    // −index would overflow for the lowest int; −(index + 1) cannot.
    const int wrapped = index >= 0 ? index % count : (count - (-(index + 1) % count + 1) % count) % count;
    return items[static_cast<size_t>(wrapped)];
}

/// The collection must not be empty.
template <class Items>
const ItemOf<Items>& GetClamped(const Items& items, int index)
{
    const int last = CountOf(items) - 1;
    return items[static_cast<size_t>(index < 0 ? 0 : index > last ? last : index)];
}

template <class Items>
bool ContainsIndex(const Items& items, int index)
{
    return index >= 0 && index < CountOf(items);
}

template <class Items>
ItemOf<Items> SafeGet(const Items& items, int index, ItemOf<Items> defaultValue)
{
    return ContainsIndex(items, index) ? items[static_cast<size_t>(index)] : defaultValue;
}

template <class Items>
ItemOf<Items> SafeGetClamped(const Items& items, int index, ItemOf<Items> defaultValue)
{
    return CountOf(items) == 0 ? defaultValue : GetClamped(items, index);
}

template <class Items>
bool IsNullOrEmpty(const Items& items)
{
    return CountOf(items) == 0;
}

template <class Items>
bool IsNotNullOrEmpty(const Items& items)
{
    return CountOf(items) > 0;
}

template <class Items>
int GetLastIndex(const Items& items)
{
    return CountOf(items) - 1;
}

/// The item at a draw of a new generator made with the seed: the same seed and count give the same
/// item. The collection must not be empty.
template <class Items>
const ItemOf<Items>& GetRandom(const Items& items, int seed)
{
    return items[static_cast<size_t>(Engine::SeededRandom(seed).Next(0, CountOf(items)))];
}

/// The default for an empty collection; a single item without a draw.
template <class Items>
ItemOf<Items> SafeGetRandom(const Items& items, ItemOf<Items> defaultValue, int seed)
{
    const int count = CountOf(items);
    return count == 0 ? defaultValue : count == 1 ? items[0] : GetRandom(items, seed);
}

/// Shuffles in place with count − 1 draws of a generator made with the seed (or without one), and
/// returns the list: equal lists and seeds give equal orders on every machine.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& items, std::optional<int> seed = std::nullopt)
{
    Engine::SeededRandom random = seed ? Engine::SeededRandom(*seed) : Engine::SeededRandom();
    for (int n = CountOf(items); n > 1;) {
        const int k = random.Next(n);
        --n;
        std::swap(items[static_cast<size_t>(k)], items[static_cast<size_t>(n)]);
    }
    return items;
}

/// "List<int> : 1, 2, 3" for a list, "int[] : 1, 2, 3" for an array.
template <class T>
std::string ElementsToString(const std::vector<T>& items)
{
    return fmt::format("List<{}> : {}", Engine::SimpleName(typeid(T)), fmt::join(items, ", "));
}

template <class T, size_t Length>
std::string ElementsToString(const std::array<T, Length>& items)
{
    return fmt::format("{}[] : {}", Engine::SimpleName(typeid(T)), fmt::join(items, ", "));
}

/// The last item, removed; default when the list is empty.
template <class T>
T Pop(std::vector<T>& items)
{
    if (items.empty())
        return T{};
    T last = std::move(items.back());
    items.pop_back();
    return last;
}

/// The first item, removed; default when the list is empty.
template <class T>
T Shift(std::vector<T>& items)
{
    if (items.empty())
        return T{};
    T first = std::move(items.front());
    items.erase(items.begin());
    return first;
}

/// The index must be valid: std::out_of_range otherwise.
template <class T>
T Extract(std::vector<T>& items, int index)
{
    T item = std::move(items.at(static_cast<size_t>(index)));
    items.erase(items.begin() + index);
    return item;
}

template <class T>
void AddFirst(std::vector<T>& items, T item)
{
    items.insert(items.begin(), std::move(item));
}

/// Disposes every item in order, then clears; an item that throws leaves the list uncleared.
template <class T>
void DisposeAndClear(std::vector<T>& items)
{
    for (auto& item : items)
        item->Dispose();
    items.clear();
}

/// Clears first, so that items may touch the list while they are disposed.
template <class T>
void SafeDisposeAndClear(std::vector<T>& items)
{
    for (auto& item : std::exchange(items, {}))
        item->Dispose();
}

} // namespace Corvix::Basics::Extensions
