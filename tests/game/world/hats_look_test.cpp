/*
 * Checks the hats by geometry and by pixels: that both makes load, that each sits properly on the
 * hero and on the boss, and that the shop icons are drawn. The fixture registers the hats and
 * icons under resource paths, builds a hero and aims a camera at its head. Tests then load a hat
 * by path, hang it on a skin anchor, measure its world box against the head's top and destroy it
 * before the next. Pictures taken on the way are gathered into sheets for the eye; no check
 * depends on them.
 */
#include "engine/animation/skinned_model.h"
#include "engine/canvas/sprite.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "game/data/color_settings.h"
#include "game/data/hero_settings.h"
#include "game/data/skin_shop_settings.h"
#include "game/world/boss/boss_layout.h"
#include "game/world/hats/boss_skin_view.h"
#include "game/world/hats/hat_icons.h"
#include "game/world/hats/toy_hats.h"
#include "game/world/hero/hero_layout.h"
#include "support/canvas_test.h"
#include "support/offscreen_test.h"

#include <cstdlib>

using namespace Engine;
using namespace Testing;
using Game::Configs::LoadSettings;
using Game::Features::SkinShop::SkinShopItemData;
using Game::Features::SkinShop::SkinShopSettings;
using Game::Views::Gameplay::HatNames;
using HatTemplate = Engine::ObjectTemplate<Engine::Entity>;

namespace {

// The two ends of the hero's size at which the hats are tried on.
constexpr float SmallestHero = 1;
constexpr float LargestHero = 2.4f;

/// The world box of everything that a hat draws.
Bounds DrawnBounds(Entity& hat)
{
    Bounds box;
    // The first piece replaces the default box instead of growing it, so the result covers drawn
    // meshes alone. A hat without meshes gives back the default box.
    bool isFirst = true;
    // A std::function, because the lambda has to call itself by name for the children.
    std::function<void(Entity&)> walk = [&](Entity& entity) {
        if (auto* renderer = entity.Get<MeshRenderer>(); renderer && renderer->mesh) {
            const Bounds piece = renderer->mesh->GetBounds().Transformed(entity.WorldMatrix());
            // The comma grows the box first and then yields it, so the later pieces assign the box
            // to itself.
            box = isFirst ? piece : (box.Encapsulate(piece), box);
            isFirst = false;
        }
        for (const auto& child : entity.Children())
            walk(*child);
    };
    walk(hat);
    return box;
}

/// Pictures of the test, put side by side into one sheet, written when TOLVANE_TEST_SHOTS is set.
class Sheet {
public:
    // The column count has to be above zero, since Write divides by it.
    explicit Sheet(int columns) : _columns(columns) {}

    void Add(const Texture& picture) { _pictures.push_back(picture); }

    void Write(const std::string& name) const
    {
        const char* folder = std::getenv("TOLVANE_TEST_SHOTS");
        if (!folder || _pictures.empty())
            return;
        // The first picture sets the size of a cell, and the others are read over that same range,
        // so pictures of one sheet must be equally large.
        const int width = _pictures[0].Width();
        const int height = _pictures[0].Height();
        // Rounds up, so a row that is only partly filled still gets its space: 18 pictures in 6
        // columns make (18 + 5) / 6 = 3 rows, and 19 make 4.
        const int rows = (static_cast<int>(_pictures.size()) + _columns - 1) / _columns;
        Picture sheet{width * _columns, height * rows, {}};
        // Zero bytes leave the unused cells of the last row transparent.
        sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
        for (size_t i = 0; i < _pictures.size(); ++i) {
            // Cells fill from left to right, then downwards: in 6 columns picture 7 goes to column
            // 7 % 6 = 1 of row 7 / 6 = 1.
            const int left = static_cast<int>(i) % _columns * width;
            const int top = static_cast<int>(i) / _columns * height;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // Rows of a texture count from the bottom, of a sheet from the top.
                    const Color pixel = _pictures[i].Pixel(x, height - 1 - y);
                    uint8_t* to = &sheet.pixels[(static_cast<size_t>(top + y) * sheet.width + left + x) * 4];
                    // Channels are expected within 0 to 1, which maps to 0 to 255; a larger value
                    // would not fit the byte.
                    for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a})
                        *to++ = static_cast<uint8_t>(std::lround(channel * 255));
                }
        }
        WritePng(std::string(folder) + "/" + name + ".png", sheet);
    }

private:
    int _columns;
    std::vector<Texture> _pictures;
};

/// The hero at rest, its head seen from in front, a little from the side and above.
class HatsLook : public OffscreenTest {
protected:
    HatsLook() : OffscreenTest({160, 160})
    {
        // Registration comes before the tests' first loads, which find hats and icons by these
        // paths. The icons are made from the detailed hats, not from the worn ones.
        Game::Views::Gameplay::RegisterHats("Hats/LowPoly", "Hats/HiPoly");
        Game::Views::Gameplay::RegisterHatIcons("Hats/Sprites", "Hats/HiPoly");
        camera->background = Color::Rgb(0x8FD3FF);
        camera->fieldOfView = 30;
        Entity::Create("Sun").Add<Light>().GetEntity().SetRotation(FromEuler({40, -30, 0}));
        objects.emplace(Game::Views::Gameplay::BuildHero(Entity::Create("Level"), *colors));
        hero = &objects->hero;
        RunFrames(1);
        // Looked up once and then asked for its position anew, since the node moves as the hero
        // changes size.
        headTop = hero->GetEntity().Get<SkinnedModel>()->Node("HeadTop");
    }

    void LookAtHead(float scale)
    {
        // The frame runs between the scaling and the reading of the head's place. The camera's
        // offsets grow with the scale, so the head fills about the same part of the picture at
        // both sizes: at 2.4 the camera stands 2.3 * 2.4 = 5.52 in front.
        hero->SetScale(scale, true);
        RunFrames(1);
        const Vec3 head = headTop->Position();
        camera->GetEntity().SetPosition(head + Vec3(0.55f, 0.6f, 2.3f) * scale);
        // Set after the position, because the direction is worked out from where the camera now
        // stands.
        camera->GetEntity().SetRotation(
            LookRotation(head + Vec3(0, 0.16f, 0) * scale - camera->GetEntity().Position()));
    }

    std::shared_ptr<Game::Configs::ColorSettings> colors =
        Game::Configs::LoadSettings<Game::Configs::ColorSettings>();
    std::optional<Game::Views::Gameplay::HeroObjects> objects;
    Game::Views::Gameplay::HeroView* hero = nullptr;
    Entity* headTop = nullptr;
};

TEST_F(HatsLook, EveryHatLoadsInBothMakes)
{
    ASSERT_EQ(HatNames().size(), 18u);
    for (const std::string& name : HatNames()) {
        const auto worn = Resources::Load<HatTemplate>("Hats/LowPoly/" + name);
        const auto detailed = Resources::Load<HatTemplate>("Hats/HiPoly/" + name);
        // Checks the pointer and then the template it points to. It has to be an ASSERT, as both
        // are used right below.
        ASSERT_TRUE(worn && *worn && detailed && *detailed) << name;
        long wornTriangles = 0, detailedTriangles = 0;
        // The pointer to a tally lets one walk count for either make.
        for (auto [made, count] : {std::pair{worn, &wornTriangles}, {detailed, &detailedTriangles}}) {
            Entity& hat = made->Instantiate();
            std::function<void(Entity&)> walk = [&](Entity& entity) {
                // The list holds three entries for a triangle, hence the division.
                if (auto* renderer = entity.Get<MeshRenderer>(); renderer && renderer->mesh)
                    *count += static_cast<long>(renderer->mesh->Triangles(0).size() / 3);
                for (const auto& child : entity.Children())
                    walk(*child);
            };
            walk(hat);
            // Destroyed at once, so the hats do not gather in the scene.
            hat.DestroyNow();
        }
        EXPECT_GT(wornTriangles, 100) << name;
        EXPECT_GT(detailedTriangles, wornTriangles * 2) << name << ": the detailed make is finer";
    }
    // An unknown name has to throw, not come back as an empty pointer.
    EXPECT_THROW(Resources::Load<HatTemplate>("Hats/LowPoly/Fez"), FileError);
}

TEST_F(HatsLook, EveryHatSitsOnTheHeroAtEverySizeUnderItsFlyingCrown)
{
    const auto catalogue = LoadSettings<SkinShopSettings>();
    const float crownScale = LoadSettings<Game::Configs::HeroSettings>()->FlyingCrownScale;
    Entity& flying = objects->flyingCrown.GetEntity();
    Sheet sheet(6);
    for (const float scale : {SmallestHero, LargestHero}) {
        LookAtHead(scale);
        for (const SkinShopItemData& row : catalogue->Skins()) {
            const std::string& name = row.Name;
            Entity& hat =
                Resources::Load<HatTemplate>("Hats/LowPoly/" + name)->Instantiate(&objects->skin.Anchor());
            // The crown as the crown controller floats it over a worn hat.
            const float size = scale * crownScale;
            const Vec3 head = objects->hero.CrownPosition();
            flying.SetActive(true);
            // The view's SetScale is applied on top of this local scale, so both are set: 0.01
            // here, the hero's size through the view.
            flying.SetLocalScale(Vec3(0.01f));
            objects->flyingCrown.SetScale(size);
            // A row's height counts in tenths of the crown's size: with a size of 1 and a height
            // of 3 the crown rises 0.3 over its usual place.
            flying.SetLocalPosition(head + Vec3(0, size * row.Height * 0.1f, 0));
            RunFrames(1);
            Draw();
            // Kept before the checks, which do not stop the test, so the sheet also shows a hat
            // that fails.
            sheet.Add(*picture);
            // Down over the top of the head, and up above it; only a halo floats, a little way over it.
            const Bounds box = DrawnBounds(hat);
            const float top = headTop->Position().y;
            if (name == "GoldenHalo") {
                EXPECT_GT(box.min.y, top) << name;
                EXPECT_LT(box.min.y, top + 0.35f * scale) << name;
            } else {
                // The margins grow with the hero: at scale 2.4 the hat has to come down 0.24 below
                // the head's top and rise 0.144 above it.
                EXPECT_LT(box.min.y, top - 0.1f * scale) << name << " at " << scale;
                EXPECT_GT(box.max.y, top + 0.06f * scale) << name << " at " << scale;
            }
            // The crown's foot clears the hat, and floats no more than a head over it.
            const float crownFoot = flying.Position().y - 0.03f * size;
            EXPECT_GT(crownFoot, box.max.y) << name << " at " << scale;
            EXPECT_LT(crownFoot, box.max.y + 0.25f * scale) << name << " at " << scale;
            // The next hat goes onto the same anchor, so this one has to be gone before it is
            // drawn and measured.
            hat.DestroyNow();
        }
    }
    sheet.Write("WornHats");
}

TEST_F(HatsLook, TheBossTakesTheHerosHatsOnItsSmallerHeadAndHidesItsCrown)
{
    Entity& place = Entity::Create("Boss");
    place.SetPosition({4, 0, 0});
    auto& boss = Game::Views::Gameplay::BuildBoss(place);
    RunFrames(1);
    auto* skin = boss.GetEntity().FindInChildren<Game::Views::Gameplay::BossSkinView>();
    ASSERT_TRUE(skin);
    EXPECT_FALSE(skin->IsCrownShown());
    // The margins below are plain lengths, as the boss is tried at one size only.
    const float top = boss.GetEntity().FindDescendant("HeadTop")->Position().y;
    for (const std::string& name : {"TopHat", "Cap", "KnightHelmet"}) {
        Entity& hat = Resources::Load<HatTemplate>("Hats/LowPoly/" + name)->Instantiate(&skin->Anchor());
        const Bounds box = DrawnBounds(hat);
        EXPECT_LT(box.min.y, top - 0.08f) << name;
        EXPECT_GT(box.max.y, top + 0.05f) << name;
        if (name == "TopHat") {
            // Seen from in front: the boss faces −z.
            const Vec3 head = boss.GetEntity().FindDescendant("HeadTop")->Position();
            camera->GetEntity().SetPosition(head + Vec3(0.5f, 0.5f, -2.2f));
            camera->GetEntity().SetRotation(
                LookRotation(head + Vec3(0, 0.1f, 0) - camera->GetEntity().Position()));
            Draw("-hat");
        }
        hat.DestroyNow();
    }
    skin->SetCrownShown(true);
    EXPECT_TRUE(skin->IsCrownShown());
    // Drawn after the hats are destroyed, with the camera still where the top hat's turn left it.
    Draw("-crown");
}

/// The icon's pixel at a fraction of its size, from its bottom left, as the atlas holds it.
Color IconPixel(const Ui::Sprite& icon, Vec2 fraction)
{
    // Turns the fraction of the icon into a fraction of the whole atlas page, on which the icon is
    // one region among others.
    const Vec2 uv = icon.region.At(fraction);
    const auto& page = Ui::AtlasPage::All()[static_cast<size_t>(icon.region.page)];
    // A coordinate of exactly 1 would give the index Size, one past the last pixel, so it is held
    // at Size - 1.
    const int x = std::clamp(static_cast<int>(uv.x * Ui::AtlasPage::Size), 0, Ui::AtlasPage::Size - 1);
    const int y = std::clamp(static_cast<int>(uv.y * Ui::AtlasPage::Size), 0, Ui::AtlasPage::Size - 1);
    const uint8_t* at = &page.pixels[(static_cast<size_t>(y) * Ui::AtlasPage::Size + x) * 4];
    return {at[0] / 255.0f, at[1] / 255.0f, at[2] / 255.0f, at[3] / 255.0f};
}

TEST_F(HatsLook, EveryIconIsItsHatOnATransparentSquare)
{
    // Drawn once, on first load, by the next frame; a second load shares the first.
    std::vector<std::shared_ptr<Ui::Sprite>> icons;
    for (const std::string& name : HatNames())
        icons.push_back(Resources::Load<Ui::Sprite>("Hats/Sprites/" + name));
    // Compares pointers: the second load must return the very same sprite. It also relies on Cap
    // being the first of the hat names.
    EXPECT_EQ(Resources::Load<Ui::Sprite>("Hats/Sprites/Cap"), icons[0]);
    // The sprite already exists but is still blank; the frame fills in its pixels later, so the
    // same pointers serve after the drawing.
    EXPECT_FLOAT_EQ(IconPixel(*icons[0], {0.5f, 0.5f}).a, 0) << "not drawn before the frame";
    Draw();
    RunFrames(1);

    // Seen at 120 pixels on a tile, as the shop shows them.
    constexpr int Shown = 120;
    constexpr Color Tile = Color::Rgb(0xFFF4DC);
    Sheet sheet(6);
    for (size_t i = 0; i < icons.size(); ++i) {
        const std::string& name = HatNames()[i];
        const Ui::Sprite& icon = *icons[i];
        EXPECT_EQ(icon.size, Vec2(Game::Views::Gameplay::HatIconSize)) << name;
        // Transparent at the corners; the hat fills the middle and reaches near the edges.
        for (const Vec2& corner : {Vec2(0.02f), Vec2(0.98f), Vec2(0.02f, 0.98f), Vec2(0.98f, 0.02f)})
            EXPECT_FLOAT_EQ(IconPixel(icon, corner).a, 0) << name;
        // Samples the centres of a 16 by 16 grid, 256 points. 256 / 6 is 42 in whole numbers, so
        // at least 43 points, about a sixth of the square, have to be covered.
        int covered = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                covered += IconPixel(icon, {(x + 0.5f) / 16, (y + 0.5f) / 16}).a > 0.5f;
        EXPECT_GT(covered, 256 / 6) << name << " is too small on its icon";

        std::vector<uint8_t> pixels;
        // Rows run from the bottom both in IconPixel and in a texture, so none are flipped here;
        // the sheet turns them over when it is written.
        for (int y = 0; y < Shown; ++y)
            for (int x = 0; x < Shown; ++x) {
                const Color pixel = IconPixel(icon, {(x + 0.5f) / Shown, (y + 0.5f) / Shown});
                // Blends the icon over the tile by its alpha: 0 leaves the tile's colour, 1 gives
                // the icon's, and the result is opaque.
                const Color shown =
                    Color{Tile.r + (pixel.r - Tile.r) * pixel.a, Tile.g + (pixel.g - Tile.g) * pixel.a,
                          Tile.b + (pixel.b - Tile.b) * pixel.a, 1};
                for (const float channel : {shown.r, shown.g, shown.b, shown.a})
                    pixels.push_back(static_cast<uint8_t>(std::lround(channel * 255)));
            }
        sheet.Add(Texture(Shown, Shown, std::move(pixels)));
    }
    sheet.Write("HatIcons");
    // Their cameras and hats are cleared away once drawn.
    EXPECT_TRUE(RunUntil([] { return Scenes::FindEntity("HatIcons")->Children().empty(); }, 1));
}

} // namespace
