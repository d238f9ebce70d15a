/*
 * Packs pictures into pages of pixels held in memory and notes which rows of each page changed
 * since MarkUploaded. Add picks the place, Replace works it out again from a region's texture
 * coordinates, and both write through Put. The packing state is shared by the whole run and only
 * moves forward: room left on an earlier shelf or page is not filled later.
 */
#include "engine/canvas/atlas.h"

#include "engine/core/per_run.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine::Ui {
namespace {

/// Rows of regions, filled left to right, each row as high as its tallest region.
struct Shelves {
    std::vector<AtlasPage> pages;
    int page = -1;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    AtlasRegion white;
    bool hasWhite = false;
};

// Pixels left free on each side of a picture. Put writes the repeated edge into the innermost one,
// so this must be at least 1.
constexpr int Gap = 2;

/// Copies the picture to the page with its top left at (left, top), repeating its edge pixels into the
/// gap so that filtering at a border takes no neighbour.
void Put(AtlasPage& page, int left, int top, int width, int height, const uint8_t* rgba, int bytesPerRow)
{
    constexpr int Size = AtlasPage::Size;
    for (int row = -1; row <= height; ++row) {
        const int sourceRow = row < 0 ? 0 : row >= height ? height - 1 : row;
        uint8_t* target = page.pixels.data() + (size_t(top + row) * Size + left) * 4;
        const uint8_t* source = rgba + size_t(sourceRow) * bytesPerRow;
        std::memcpy(target, source, size_t(width) * 4);
        std::memcpy(target - 4, source, 4);
        std::memcpy(target + size_t(width) * 4, source + size_t(width - 1) * 4, 4);
    }
    page.changed = true;
    // The range is half open and includes the repeated edges: a picture 10 high at top 2 writes
    // rows 1 to 12 and marks 1 to 13.
    page.changedFromRow = std::min(page.changedFromRow, top - 1);
    page.changedToRow = std::max(page.changedToRow, top + height + 1);
}

} // namespace

std::span<AtlasPage> AtlasPage::All()
{
    return PerRun<Shelves>().pages;
}

void AtlasPage::MarkUploaded()
{
    for (AtlasPage& page : All()) {
        page.changed = false;
        // An empty range, from above to, so that the min and max in the next Put take that
        // picture's rows as they are.
        page.changedFromRow = AtlasPage::Size;
        page.changedToRow = 0;
    }
}

AtlasRegion Atlas::Add(int width, int height, const uint8_t* rgba, int bytesPerRow)
{
    constexpr int Size = AtlasPage::Size;
    if (width <= 0 || height <= 0 || width + 2 * Gap > Size || height + 2 * Gap > Size)
        throw std::invalid_argument("A picture of " + std::to_string(width) + "×" + std::to_string(height) +
                                    " pixels does not fit the interface atlas.");
    Shelves& shelves = PerRun<Shelves>();
    // The shelf is changed before the page is checked, because moving down a shelf can itself run
    // past the bottom of the page.
    if (shelves.page >= 0 && shelves.x + width + 2 * Gap > Size) {
        shelves.x = 0;
        shelves.y += shelves.rowHeight;
        shelves.rowHeight = 0;
    }
    if (shelves.page < 0 || shelves.y + height + 2 * Gap > Size) {
        // Growing the vector may move the pages, so a span taken from All before an Add must not
        // be used after it.
        shelves.pages.emplace_back();
        shelves.page = static_cast<int>(shelves.pages.size()) - 1;
        shelves.x = shelves.y = shelves.rowHeight = 0;
    }
    AtlasPage& page = shelves.pages[shelves.page];
    const int left = shelves.x + Gap;
    const int top = shelves.y + Gap;
    Put(page, left, top, width, height, rgba, bytesPerRow);
    shelves.x += width + 2 * Gap;
    shelves.rowHeight = std::max(shelves.rowHeight, height + 2 * Gap);
    const float size = Size;
    return {shelves.page, {left / size, top / size}, {(left + width) / size, (top + height) / size}};
}

void Atlas::Replace(const AtlasRegion& region, int width, int height, const uint8_t* rgba, int bytesPerRow)
{
    constexpr float Size = AtlasPage::Size;
    const auto pages = AtlasPage::All();
    // Add divided whole pixels by Size; multiplying and rounding gives them back.
    const int left = static_cast<int>(std::lround(region.uvMin.x * Size));
    const int top = static_cast<int>(std::lround(region.uvMin.y * Size));
    // The region from White is a single point with no width or height, so it is refused here too.
    if (region.page < 0 || static_cast<size_t>(region.page) >= pages.size() ||
        width != static_cast<int>(std::lround(region.uvMax.x * Size)) - left ||
        height != static_cast<int>(std::lround(region.uvMax.y * Size)) - top || width <= 0 || height <= 0)
        throw std::invalid_argument("A picture of " + std::to_string(width) + "×" + std::to_string(height) +
                                    " pixels does not fit the atlas region it should replace.");
    Put(pages[static_cast<size_t>(region.page)], left, top, width, height, rgba, bytesPerRow);
}

const AtlasRegion& Atlas::White()
{
    Shelves& shelves = PerRun<Shelves>();
    if (!shelves.hasWhite) {
        const std::vector<uint8_t> white(4 * 4 * 4, 255);
        const AtlasRegion region = Add(4, 4, white.data(), 16);
        // The middle of the square, away from any edge.
        const Vec2 middle = (region.uvMin + region.uvMax) * 0.5f;
        // Both corners are the same point, so At gives it for every fraction.
        shelves.white = {region.page, middle, middle};
        shelves.hasWhite = true;
    }
    return shelves.white;
}

} // namespace Engine::Ui
