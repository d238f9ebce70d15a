/*
 * Draws outlined text first into a bare picture, then on a card in a scene, and judges both by
 * counting pixels close to the fill and outline colours. Lower bounds on the counts leave room for
 * how a font is rasterized. The scene test changes one label step by step and draws after each
 * change, before it looks at the screen again.
 */
#include "engine/core/files.h"
#include "engine/render/text_picture.h"
#include "engine/render/world_text.h"
#include "engine/scene/entity.h"
#include "support/offscreen_test.h"

using namespace Engine;
using namespace Testing;

namespace {

// The two colours lie far apart in red and green, so no pixel can count as both.
constexpr Color Fill = Color::Rgb(0xFFD84A);
constexpr Color Ring = Color::Rgb(0x3A1A60);

float Difference(Color a, Color b)
{
    // The channel differences add up to between 0 and 3. Alpha is left out, so a clear pixel can
    // match too.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Counts the picture's pixels near a colour, within a box of the screen.
int CountNear(const Texture& picture, Color color, Vec2 from, Vec2 to)
{
    int count = 0;
    // The lower edges belong to the box and the upper ones do not; fractions are cut off, so 10.7
    // starts at pixel 10.
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y)
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
            count += Difference(picture.Pixel(x, y), color) < 0.15f ? 1 : 0;
    return count;
}

TEST(TextPictures, AreBoldOutlinedAndSizedToTheText)
{
    const TextStyle style{.face = FontFace::Heading, .pixelSize = 48, .color = Fill, .outline = {Ring, 4}};
    const Texture short_ = TextPicture::Draw("x1", style);
    const Texture long_ = TextPicture::Draw("x1.2", style);
    EXPECT_GT(long_.Width(), short_.Width());
    EXPECT_GE(long_.Height(), 48);
    // The fill sits inside its ring; the corners are clear.
    int fill = 0;
    int ring = 0;
    for (int y = 0; y < long_.Height(); ++y)
        for (int x = 0; x < long_.Width(); ++x) {
            const Color pixel = long_.Pixel(x, y);
            // Half-clear pixels at the edges of the letters are skipped; what remains is solid
            // fill, solid outline or a blend of both.
            if (pixel.a < 0.99f)
                continue;
            fill += Difference(pixel, Fill) < 0.05f ? 1 : 0;
            ring += Difference(pixel, Ring) < 0.05f ? 1 : 0;
        }
    EXPECT_GT(fill, 100);
    EXPECT_GT(ring, 100);
    EXPECT_EQ(long_.Pixel(0, 0).a, 0);

    // Cyrillic and Chinese in the body face.
    EXPECT_GT(TextPicture::Draw("Уровень 关卡", {.pixelSize = 32}).Width(), 100);
    // No text still makes a picture one pixel wide, while a size of zero is an error.
    EXPECT_EQ(TextPicture::Draw("", style).Width(), 1);
    EXPECT_THROW(TextPicture::Draw("x1", {.pixelSize = 0}), FileError);
}

class WorldTexts : public OffscreenTest {};

TEST_F(WorldTexts, DrawOnACardInTheWorldAndRedrawWhenTheTextChanges)
{
    camera->GetEntity().SetPosition({0, 0, -6});
    Entity& entity = Entity::Create("Multiplier");
    auto& label = entity.Add<WorldText>();
    label.text = "x1.2";
    label.style = {.face = FontFace::Heading, .pixelSize = 64, .color = Fill, .outline = {Ring, 4}};
    label.height = 1.5f;
    Draw("-front");

    const Vec2 size = label.Size();
    EXPECT_NEAR(size.y, 1.5f, 1e-5f);
    EXPECT_GT(size.x, size.y);
    // The card is centred on its entity, which stands at the origin, so half the size either way
    // gives two opposite corners. On the screen they bound the area to count in.
    const Vec2 low(camera->WorldToScreenPoint({-size.x / 2, -size.y / 2, 0}));
    const Vec2 high(camera->WorldToScreenPoint({size.x / 2, size.y / 2, 0}));
    const int fill = CountNear(*picture, Fill, low, high);
    const int ring = CountNear(*picture, Ring, low, high);
    EXPECT_GT(fill, 150);
    EXPECT_GT(ring, 150);
    // Nothing beyond the card.
    EXPECT_EQ(CountNear(*picture, Fill, {0, 0}, {180, low.y - 2}), 0);

    // Kept before the text changes, as the label's picture is replaced by the next drawing.
    const int wide = label.Picture().Width();
    label.text = "x12.5";
    Draw();
    EXPECT_GT(label.Picture().Width(), wide);
    EXPECT_GT(label.Size().x, size.x);
    // The longer text shows on screen beyond where the shorter one ended.
    EXPECT_GT(CountNear(*picture, Fill, {high.x + 2, low.y}, {180, high.y}), 20);

    // Seen from behind, the card is not drawn mirrored: it is not drawn at all.
    entity.SetRotation(FromEuler({0, 180, 0}));
    Draw();
    EXPECT_EQ(CountNear(*picture, Fill, {0, 0}, {180, 320}), 0);
}

} // namespace
