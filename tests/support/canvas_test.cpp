/*
 * Lets canvas tests run without a graphics device: frames are stepped by hand, touches are fed in,
 * and the resulting draw list is drawn in software into a Picture. Points and vertices count y
 * from the bottom, while picture rows are stored from the top, so reading and drawing both flip
 * the row. Shoot joins the steps, running a frame, rasterizing the current list and, on request,
 * saving it through the small PNG writer in the middle.
 */
#include "support/canvas_test.h"

#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/entity.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace Testing {

using namespace Engine;
using namespace Engine::Ui;

// In a picture 1920 high, y = 0 reads row 1919. A point outside answers a default colour instead
// of reading past the pixels.
Color Picture::At(Vec2 point) const
{
    const int x = static_cast<int>(point.x), y = height - 1 - static_cast<int>(point.y);
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {};
    const uint8_t* pixel = &pixels[(size_t(y) * width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Picture Rasterize(const CanvasDrawList& list)
{
    Picture picture{static_cast<int>(list.screenSize.x), static_cast<int>(list.screenSize.y)};
    picture.pixels.assign(size_t(picture.width) * picture.height * 4, 0);
    // Starts from opaque black. Drawing changes the three colour channels only, so alpha stays
    // 255.
    for (size_t i = 3; i < picture.pixels.size(); i += 4)
        picture.pixels[i] = 255;
    const auto pages = AtlasPage::All();
    // Batches and triangles are blended in list order, so later ones cover earlier ones.
    for (const CanvasBatch& batch : list.batches) {
        const AtlasPage& page = pages[batch.page];
        for (uint32_t t = batch.firstIndex; t < batch.firstIndex + batch.indexCount; t += 3) {
            const CanvasVertex& a = list.vertices[list.indices[t]];
            const CanvasVertex& b = list.vertices[list.indices[t + 1]];
            const CanvasVertex& c = list.vertices[list.indices[t + 2]];
            // Twice the signed area. The weights below are divided by it with its sign, so both
            // winding directions work. Triangles with almost no area are skipped, as the division
            // would blow up.
            const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                               (b.position.y - a.position.y) * (c.position.x - a.position.x);
            if (std::abs(area) < 1e-6f)
                continue;
            // The triangle's bounding box, cut to the clip rectangle. The loops cut it again to
            // the picture, which keeps the writes in range.
            const Vec2 low = glm::max(glm::min(glm::min(a.position, b.position), c.position), batch.clip.min);
            const Vec2 high =
                glm::min(glm::max(glm::max(a.position, b.position), c.position), batch.clip.Max());
            for (int y = std::max(0, int(std::floor(low.y)));
                 y < std::min(picture.height, int(std::ceil(high.y))); ++y)
                for (int x = std::max(0, int(std::floor(low.x)));
                     x < std::min(picture.width, int(std::ceil(high.x))); ++x) {
                    // Samples at the centre of the pixel.
                    const Vec2 p(x + 0.5f, y + 0.5f);
                    const float wa = ((b.position.x - p.x) * (c.position.y - p.y) -
                                      (b.position.y - p.y) * (c.position.x - p.x)) /
                                     area;
                    const float wb = ((c.position.x - p.x) * (a.position.y - p.y) -
                                      (c.position.y - p.y) * (a.position.x - p.x)) /
                                     area;
                    // The three weights add up to 1, and the point is inside when none is
                    // negative; a centre right on an edge counts as inside.
                    const float wc = 1 - wa - wb;
                    if (wa < 0 || wb < 0 || wc < 0 || !batch.clip.Contains(p))
                        continue;
                    const Vec2 uv = a.uv * wa + b.uv * wb + c.uv * wc;
                    const Color tint = a.color * wa + b.color * wb + c.color * wc;
                    // Takes the nearest texel without filtering. The clamp is needed because a
                    // coordinate of exactly 1 would land one past the last texel.
                    const int u = Clamp(int(uv.x * AtlasPage::Size), 0, AtlasPage::Size - 1);
                    const int v = Clamp(int(uv.y * AtlasPage::Size), 0, AtlasPage::Size - 1);
                    const uint8_t* texel = &page.pixels[(size_t(v) * AtlasPage::Size + u) * 4];
                    const float alpha = texel[3] / 255.0f * tint.a;
                    uint8_t* pixel =
                        &picture.pixels[(size_t(picture.height - 1 - y) * picture.width + x) * 4];
                    const float channels[] = {texel[0] / 255.0f * tint.r, texel[1] / 255.0f * tint.g,
                                              texel[2] / 255.0f * tint.b};
                    // Blends over what is there: white at alpha 0.5 on black gives 127.5, stored
                    // as 128.
                    for (int k = 0; k < 3; ++k)
                        pixel[k] = static_cast<uint8_t>(
                            std::lround(pixel[k] * (1 - alpha) + 255 * channels[k] * alpha));
                }
        }
    }
    return picture;
}

namespace {

// The CRC-32 that PNG uses, with its table built on the first call. It returns the running value;
// the closing inversion is left to the caller.
uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0xFFFFFFFF)
{
    static const auto table = [] {
        std::array<uint32_t, 256> made{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320 ^ (c >> 1) : c >> 1;
            made[n] = c;
        }
        return made;
    }();
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Highest byte first, as PNG expects: 258 becomes 0, 0, 1, 2.
void Put32(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift & 0xFF);
}

// The length counts the data alone, while the checksum covers type and data together.
void Chunk(std::string& out, const char* type, const std::string& data)
{
    Put32(out, static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    Put32(out, Crc(reinterpret_cast<const uint8_t*>(body.data()), body.size()) ^ 0xFFFFFFFF);
}

} // namespace

void WritePng(const std::string& path, const Picture& picture)
{
    // Rows with a filter byte each, stored without compression.
    std::string raw;
    for (int y = 0; y < picture.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(&picture.pixels[size_t(y) * picture.width * 4]),
                   size_t(picture.width) * 4);
    }
    std::string zlib = "\x78\x01";
    // The Adler-32 checksum that ends a zlib stream, taken over the raw bytes and not over the
    // blocks built below.
    uint32_t a = 1, b = 0;
    for (const char byte : raw) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block has a 16-bit length, so longer data is split: 100000 bytes give blocks of
    // 65535 and 34465, and the last carries the end mark 1. The test for 0 lets an empty picture
    // still get its one closing block.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t length = std::min<size_t>(65535, raw.size() - at);
        zlib += static_cast<char>(at + length >= raw.size() ? 1 : 0);
        zlib += static_cast<char>(length & 0xFF);
        zlib += static_cast<char>(length >> 8);
        // The length is repeated with its bits inverted, low byte first like the length itself.
        zlib += static_cast<char>(~length & 0xFF);
        zlib += static_cast<char>((~length >> 8) & 0xFF);
        zlib.append(raw, at, length);
        if (raw.empty())
            break;
    }
    Put32(zlib, (b << 16) | a);
    std::string header;
    Put32(header, picture.width);
    Put32(header, picture.height);
    // The explicit count keeps the zero bytes, at which a plain literal would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    Files::Write(path, png);
}

// The canvas is added to the root entity, so the root has to be initialized first.
CanvasTest::CanvasTest() : root(Entity::Create("Canvas")), canvas(root.Add<Canvas>())
{
    SetScreen({1080, 1920});
}

void CanvasTest::SetScreen(Vec2 size)
{
    Device::Get().screenSize = size;
    // Runs a frame so that the canvas has met the new size before the test goes on.
    RunFrames(1);
}

Entity& CanvasTest::AddPanel(const std::string& name, Entity* parent)
{
    // Without a parent the panel goes directly under the canvas.
    Entity& panel = (parent ? *parent : root).AddChild(name);
    RectOf(panel);
    return panel;
}

void CanvasTest::Press(Vec2 point)
{
    InputFeed::TouchDown(point);
    RunFrames(1);
}

void CanvasTest::MoveTo(Vec2 point)
{
    InputFeed::TouchMove(point);
    RunFrames(1);
}

void CanvasTest::Release(Vec2 point)
{
    InputFeed::TouchUp(point);
    // Two frames follow a release, one more than a press or a move, so a check right after it sees
    // the state two frames on.
    RunFrames(2);
}

void CanvasTest::Tap(Vec2 point)
{
    // Down and up fall in different frames; a whole tap takes three.
    Press(point);
    Release(point);
}

Picture CanvasTest::Shoot(const std::string& name)
{
    // The frame brings changes made since the last one into the draw list. A file is written only
    // when the environment names a folder.
    RunFrames(1);
    Picture picture = Rasterize(CanvasDrawList::Current());
    if (const char* folder = std::getenv("TOLVANE_CANVAS_SHOTS"))
        WritePng(std::string(folder) + "/" + name + ".png", picture);
    return picture;
}

} // namespace Testing
