/*
 * Checks small helpers for lists, maps, enums, texts and enumerators, mostly at their edges: empty
 * input, indices out of range and enumerators that have run out. The seeded helpers are compared
 * with a second run on the same seed or with a generator drawn by hand, so no shuffled order is
 * written down here.
 */
#include "framework/extensions/dictionary_extensions.h"
#include "framework/extensions/enum_extensions.h"
#include "framework/extensions/enumerator_ext.h"
#include "framework/extensions/list_extensions.h"
#include "framework/extensions/string_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

using namespace Corvix::Basics::Extensions;

namespace {

TEST(ListExtensions, LoopedAccessWrapsEveryIndex)
{
    const std::vector<char> abc{'a', 'b', 'c'};
    struct Case {
        int index;
        char item;
    };
    // A negative index counts back from the end: -4 leaves -1 after division by 3, and adding 3
    // gives 2, 'c'. INT_MIN leaves -2 and so gives 1, 'b'; negating it first would overflow.
    for (const auto [index, item] : {Case{0, 'a'}, {4, 'b'}, {-1, 'c'}, {-3, 'a'}, {-4, 'c'}, {INT_MIN, 'b'}})
        EXPECT_EQ(GetLooped(abc, index), item) << index;
    // With no items there is no length to wrap by, and the item type's default value comes back.
    EXPECT_EQ(GetLooped(std::vector<int>(), 5), 0);
    EXPECT_EQ(GetLooped(std::array{7}, -9), 7);
}

TEST(ListExtensions, GuardedAccessGivesTheDefault)
{
    const std::vector<int> items{1, 2, 3};
    EXPECT_EQ(SafeGet(items, -1, 9), 9);
    EXPECT_EQ(SafeGet(items, 3, 9), 9);
    EXPECT_EQ(SafeGet(items, 2, 9), 3);
    // The index is pulled to the last item, so the default is used only when the list is empty.
    EXPECT_EQ(SafeGetClamped(items, 7, 9), 3);
    EXPECT_EQ(SafeGetClamped(std::vector<int>(), 0, 9), 9);
    EXPECT_EQ(GetClamped(items, -5), 1);
    // The size is unsigned, so the subtraction has to be done as a signed number to give -1.
    EXPECT_EQ(GetLastIndex(std::vector<int>()), -1);
}

TEST(ListExtensions, TakeFromEitherEnd)
{
    // Every call changes the list for the next: Pop leaves 1, 2, 3, Shift leaves 2, 3, Extract
    // takes the 3 at index 1, and AddFirst puts 0 before the 2.
    std::vector<int> items{1, 2, 3, 4};
    EXPECT_EQ(Pop(items), 4);
    EXPECT_EQ(Shift(items), 1);
    EXPECT_EQ(Extract(items, 1), 3);
    AddFirst(items, 0);
    EXPECT_EQ(items, (std::vector{0, 2}));
    EXPECT_EQ(ElementsToString(items), "List<int> : 0, 2");
    EXPECT_EQ(ElementsToString(std::array{1, 2}), "int[] : 1, 2");

    std::vector<int> empty;
    EXPECT_EQ(Pop(empty), 0);
    EXPECT_EQ(Shift(empty), 0);
    EXPECT_TRUE(empty.empty());
}

TEST(ListExtensions, SafeDisposeClearsBeforeDisposing)
{
    struct Item {
        std::vector<Item*>* list;
        int* disposed;
        void Dispose()
        {
            // An item's Dispose may look at the list that held it, so the list must be empty
            // before the first call. The items therefore have to be moved aside and disposed from
            // there.
            EXPECT_TRUE(list->empty());
            ++*disposed;
        }
    };
    int disposed = 0;
    std::vector<Item*> list;
    Item a{&list, &disposed}, b{&list, &disposed};
    list = {&a, &b};
    SafeDisposeAndClear(list);
    EXPECT_EQ(disposed, 2);
}

TEST(OtherExtensions, DictionariesEnumsTextsAndEnumerators)
{
    std::map<std::string, int> map{{"a", 1}};
    // An existing key keeps its value, so "a" stays 1.
    Corvix::Extensions::SafeAdd(map, "a", 2);
    Corvix::Extensions::SafeAdd(map, "b", 3);
    EXPECT_EQ(map, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));

    enum class Tone { Low, Middle, High };
    EXPECT_EQ(Plugins::Corvix::Extensions::GetEnumList<Tone>(),
              (std::vector{Tone::Low, Tone::Middle, Tone::High}));

    EXPECT_EQ(GetRegexMatch("Level 12 of 40", "[0-9]+"), "12");
    EXPECT_EQ(GetRegexMatch("none", "[0-9]+"), "");

    const std::vector<int> items{1, 2};
    Plugins::Corvix::Extensions::Enumerator walk(items);
    EXPECT_EQ(GetNextValue(walk), 1);
    EXPECT_EQ(GetNextValue(walk), 2);
    // Past the end the plain walk gives the default value, while the looped one below starts again
    // at the first item.
    EXPECT_EQ(GetNextValue(walk), 0);
    Plugins::Corvix::Extensions::Enumerator loop(items);
    std::vector<int> looped;
    for (int i = 0; i < 5; ++i)
        looped.push_back(GetNextValueLooped(loop));
    EXPECT_EQ(looped, (std::vector{1, 2, 1, 2, 1}));
}

} // namespace

namespace {

TEST(SeededListExtensions, SameSeedSameOrder)
{
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> b = a;
    EXPECT_EQ(Shuffle(a, 1), Shuffle(b, 1));
    EXPECT_NE(a, (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
    // Sorting the shuffled list shows that no item was lost or doubled.
    std::vector<int> sorted = a;
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));

    // Two items are swapped exactly when one draw of Next(2) gives 0.
    std::vector<int> two{1, 2};
    const bool swaps = Engine::SeededRandom(5).Next(2) == 0;
    EXPECT_EQ(Shuffle(two, 5), swaps ? (std::vector{2, 1}) : (std::vector{1, 2}));
}

TEST(SeededListExtensions, RandomPicksFollowTheSeed)
{
    const std::vector<int> items{10, 20, 30, 40};
    // The upper bound is left out of the draw, so the index runs from 0 to 3. The pick must use
    // one draw of exactly this form to match.
    EXPECT_EQ(GetRandom(items, 7), items[static_cast<size_t>(Engine::SeededRandom(7).Next(0, 4))]);
    EXPECT_EQ(GetRandom(items, 7), GetRandom(items, 7));
    EXPECT_EQ(SafeGetRandom(std::vector<int>(), -1, 7), -1);
    EXPECT_EQ(SafeGetRandom(std::array{9}, -1, 7), 9);
}

} // namespace
