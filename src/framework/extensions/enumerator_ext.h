#pragma once

#include <ranges>

namespace Plugins::Corvix::Extensions {

/// Walks a range one item at a time and can start again: the state that GetNextValue advances.
template <class Range>
class Enumerator {
public:
    using Item = std::ranges::range_value_t<Range>;

    explicit Enumerator(const Range& range) : _range(&range) {}

    bool MoveNext() { return ++_index < static_cast<long>(std::ranges::size(*_range)); }
    void Reset() { _index = -1; }
    /// Valid after a MoveNext that returned true.
    const Item& Current() const { return std::ranges::begin(*_range)[_index]; }

private:
    const Range* _range;
    long _index = -1;
};

/// The next item, or the default once the range is exhausted.
template <class Range>
typename Enumerator<Range>::Item GetNextValue(Enumerator<Range>& enumerator)
{
    return enumerator.MoveNext() ? enumerator.Current() : typename Enumerator<Range>::Item{};
}

/// The next item, starting again from the first once the range is exhausted. The range must not be
/// empty.
template <class Range>
const typename Enumerator<Range>::Item& GetNextValueLooped(Enumerator<Range>& enumerator)
{
    if (!enumerator.MoveNext()) {
        enumerator.Reset();
        enumerator.MoveNext();
    }
    return enumerator.Current();
}

} // namespace Plugins::Corvix::Extensions
