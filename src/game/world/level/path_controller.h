#pragma once

#include "framework/essence/controller.h"
#include "game/world/level/path_segment_view.h"
#include "game/world/level/path_view.h"

#include <cstdint>
#include <vector>

/// Merges the meshes of all track segments of a built level into one mesh of three submeshes, so that
/// the whole track is drawn in three calls: 0 the borders, 1 the floor, 2 the floor over lava. The
/// segments' own renderers are switched off. The merged lists start at MaxArraySize entries and grow as
/// a long level needs, so no level is too long to draw.
namespace Game::Controllers::Gameplay {

class PathController : public Corvix::Essence::Controller {
public:
    static constexpr int MaxArraySize = 32767;

    PathController(Views::Gameplay::PathView& view, std::vector<Views::Gameplay::PathSegmentView*>& segments);

private:
    /// A list with a length of its own, made with room for MaxArraySize entries, which doubles its
    /// room whenever an append would not fit.
    template <class T>
    class GrowingArray {
    public:
        GrowingArray() : _array(MaxArraySize) {}

        int Length() const { return _length; }

        /// Each entry plus the offset.
        template <class Range>
        void AddRange(const Range& items, T offset = T{})
        {
            const size_t needed = static_cast<size_t>(_length) + std::size(items);
            if (needed > _array.size())
                _array.resize(std::max(needed, _array.size() * 2));
            for (const auto& item : items)
                _array[static_cast<size_t>(_length++)] = item + offset;
        }

        /// The list cut to its length.
        std::vector<T> GetArray() const { return {_array.begin(), _array.begin() + _length}; }

    private:
        std::vector<T> _array;
        int _length = 0;
    };

    void OnLevelLoaded();

    Views::Gameplay::PathView& _view;
    std::vector<Views::Gameplay::PathSegmentView*>& _segments;
};

} // namespace Game::Controllers::Gameplay
