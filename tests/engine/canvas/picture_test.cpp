/*
 * Builds interfaces from images, texts, masks and particles, draws them, and checks colours at
 * chosen points, rectangles and the draw list. The basic fixture points the engine at a temporary
 * asset folder, so a sprite or preset has to be written there before it is loaded by name. The
 * popup fixture adds a complete reward screen, which its test resizes through several shapes.
 * Particle effects are given their settings before they are played, and their motion is then
 * followed by running frames. Points are counted from the bottom left.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_mask.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/particles/canvas_particles.h"
#include "engine/particles/particle_settings.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "support/canvas_test.h"
#include "support/folders.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

/// A rounded button with a darker lip below its face, as an SVG of 200×200 with 60-pixel corners.
constexpr const char* ButtonSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<rect x="0" y="16" width="200" height="184" rx="60" fill="#2E7D32"/>
<rect x="0" y="0" width="200" height="184" rx="60" fill="#66BB6A"/>
<rect x="14" y="10" width="172" height="60" rx="30" fill="#FFFFFF" fill-opacity="0.25"/></svg>)";

/// Draws what the toolkit makes of a small screen, and checks where its colours land.
class Pictures : public CanvasTest {
protected:
    Pictures()
    {
        // The folder has to be set before a sprite is loaded, since the name "button" is looked up
        // under it as sprites/button.svg.
        Device::Get().assetsFolder = assets.Path();
        Files::Write(assets / "sprites/button.svg", ButtonSvg);
    }

    Entity& AddImage(const std::string& name, Rect rect, Color color, Entity* parent = nullptr)
    {
        Entity& entity = AddPanel(name, parent);
        // With anchors and pivot at the lower left, the rectangle passed in reads as plain
        // coordinates within the parent.
        RectOf(entity).SetAnchors({0, 0}, {0, 0});
        RectOf(entity).SetPivot({0, 0});
        RectOf(entity).SetSizeDelta(rect.size);
        RectOf(entity).SetAnchoredPosition(rect.min);
        entity.Add<Image>().SetColor(color);
        return entity;
    }

    TemporaryFolder assets;
};

TEST_F(Pictures, ImagesTextsGroupsAndMasks)
{
    AddImage("Sky", {{0, 0}, {1080, 1920}}, Color::Rgb(0x7EC8F2));

    // A sliced button keeps its corners at any size; its label has an outline.
    Entity& button = AddImage("Button", {{190, 1500}, {700, 220}}, Colors::White);
    Image& face = *button.Get<Image>();
    face.SetSprite(Resources::Load<Sprite>("button"));
    // The border is wider than the 60-pixel corner radius, so the round parts lie wholly in the
    // corner pieces, which slicing does not stretch.
    face.GetSprite()->border = {70, 70, 70, 70};
    face.SetType(Image::Type::Sliced);
    Entity& label = AddPanel("Label", &button);
    // The larger margin at the bottom lifts the label's middle by 10 units, away from the button's
    // darker lip.
    RectOf(label).Stretch({20, 30}, {20, 10});
    Text& text = label.Add<Text>("领取奖励");
    text.SetFontSize(90);
    text.SetOutline(Color::Rgb(0x1B5E20), 6);

    // Filled bars: along x and as a sweep.
    AddImage("BarBack", {{90, 1300}, {900, 60}}, Color::Rgb(0x263238));
    Image& bar = *AddImage("Bar", {{90, 1300}, {900, 60}}, Color::Rgb(0xFFC107)).Get<Image>();
    bar.SetType(Image::Type::Filled);
    // A quarter of 900 is 225, so the fill ends at x 315, between the points read at 100 and 400.
    bar.SetFillAmount(0.25f);
    Image& dial = *AddImage("Dial", {{440, 900}, {200, 200}}, Color::Rgb(0xE53935)).Get<Image>();
    dial.SetType(Image::Type::Filled);
    dial.SetFillMethod(Image::FillMethod::Radial);
    // This is 135 degrees of a turn. The two points read later lie 60 units to either side of the
    // dial's centre and 50 above it, one within the sweep and one outside.
    dial.SetFillAmount(0.375f);

    // Three languages, wrapped.
    const char* lines[] = {"Смотрите рекламу и получите втрое больше кристаллов",
                           "观看广告可以获得三倍的宝石奖励", "Watch a video to get three times the gems"};
    for (int i = 0; i < 3; ++i) {
        Entity& entity = AddPanel("Line", &root);
        RectOf(entity).SetAnchors({0, 0}, {0, 0});
        RectOf(entity).SetPivot({0, 0});
        RectOf(entity).SetSizeDelta({1000, 180});
        // Steps of 200 leave 20 units between boxes 180 high, with the first line at the top.
        RectOf(entity).SetAnchoredPosition({40, 650 - 200.0f * i});
        Text& line = entity.Add<Text>(lines[i]);
        line.SetFontSize(64);
        line.SetOutline(Colors::Black, 4);
        line.SetAlignment(TextAnchor::MiddleLeft);
    }

    // A half-faded group, and a mask that cuts a wide picture to its own rectangle.
    Entity& faded = AddImage("Faded", {{40, 40}, {300, 100}}, Colors::White);
    faded.Add<CanvasGroup>().alpha = 0.5f;
    Entity& window = AddImage("Window", {{700, 40}, {200, 100}}, Colors::Black);
    window.Add<RectMask>();
    // Placed from the window's corner, it would span x 600 to 1000. The mask cuts it to 700 to
    // 900, so x 750 shows it and x 650 shows the sky.
    AddImage("Wide", {{-100, 20}, {400, 60}}, Color::Rgb(0xFF00FF), &window);

    const Picture picture = Shoot("canvas-look");
    // Allows about five steps of 255 in each channel, enough for rounding but far less than the
    // gap between the colours compared.
    auto near = [](Color actual, Color expected) {
        return std::abs(actual.r - expected.r) < 0.02f && std::abs(actual.g - expected.g) < 0.02f &&
               std::abs(actual.b - expected.b) < 0.02f;
    };
    EXPECT_TRUE(near(picture.At({100, 1330}), Color::Rgb(0xFFC107)))
        << "the first quarter of the bar is filled";
    EXPECT_TRUE(near(picture.At({400, 1330}), Color::Rgb(0x263238))) << "the rest is not";
    EXPECT_TRUE(near(picture.At({600, 1050}), Color::Rgb(0xE53935))) << "the sweep's first eighth";
    EXPECT_TRUE(near(picture.At({480, 1050}), Color::Rgb(0x7EC8F2))) << "the sweep's last quarter is empty";
    // The lip is 16 pixels high in the sprite and keeps that height when sliced, so 8 units above
    // the lower edge is its middle.
    EXPECT_TRUE(near(picture.At({190 + 350, 1500 + 8}), Color::Rgb(0x2E7D32))) << "the lip below the face";
    // Five units in from both edges is about 78 from the corner circle's centre at (60, 60),
    // beyond its radius of 60.
    EXPECT_TRUE(near(picture.At({195, 1505}), Color::Rgb(0x7EC8F2))) << "the rounded corner leaves the sky";
    // This is the middle of the faded picture. White at half alpha over the sky gives the mean of
    // the two.
    EXPECT_TRUE(near(picture.At({190, 90}), (Colors::White + Color::Rgb(0x7EC8F2)) * 0.5f)) << "half faded";
    EXPECT_TRUE(near(picture.At({750, 60}), Color::Rgb(0xFF00FF)));
    EXPECT_TRUE(near(picture.At({650, 60}), Color::Rgb(0x7EC8F2))) << "the mask cuts what lies outside it";
}

} // namespace

namespace {

/// Squares flung every way, falling, turning, shrinking and fading.
ParticleSettings Confetti()
{
    // The whole burst leaves from one point at time 0, and equal bounds give the squares one
    // lifetime and one starting size; speed still varies. Named initializers must follow the order
    // in which the struct declares its fields.
    return {.Duration = 0.1f,
            .Lifetime = {1.2f, 1.2f},
            .Speed = {6, 14},
            .Size = {0.4f, 0.4f},
            .RandomColors = {Color::Rgb(0xFFC107), Color::Rgb(0xE53935), Color::Rgb(0x43A047),
                             Color::Rgb(0x1E88E5)},
            .ColorOverLife = {{{0, Colors::White},
                               {0.5f, Colors::White.WithAlpha(0.75f)},
                               {1, Colors::White.WithAlpha(0)}}},
            .SizeOverLife = {{{0, 1}, {1, 0.25f}}},
            .Gravity = {0, -18, 0},
            .Spin = 360,
            .Bursts = {{.Time = 0, .Count = 80}},
            .Radius = 0};
}

/// A reward popup as the game lays it out, on the three shapes of screen the game must suit.
class RewardPopup : public Pictures {
protected:
    RewardPopup()
    {
        AddImage("Dim", {{0, 0}, {0, 0}}, Colors::Black.WithAlpha(0.6f));
        // The picture was given no size, so stretching is what makes it cover the canvas. It is
        // found as the last child, which holds only until another panel is added to the root.
        RectOf(*root.Children().back()).Stretch();
        Entity& safe = AddPanel("Safe");
        RectOf(safe).Stretch();

        Entity& balance = AddPanel("Balance", &safe);
        // Hung from the top right corner, so it stays 40 units from both edges whatever the canvas
        // size.
        RectOf(balance).SetAnchors({1, 1}, {1, 1});
        RectOf(balance).SetPivot({1, 1});
        RectOf(balance).SetSizeDelta({320, 110});
        RectOf(balance).SetAnchoredPosition({-40, -40});
        balance.Add<Image>().SetColor(Color::Rgb(0x1A237E, 0.8f));
        Entity& amount = AddPanel("Amount", &balance);
        RectOf(amount).Stretch({20, 0}, {20, 0});
        Text& gems = amount.Add<Text>("12.5 K");
        gems.SetFontSize(64);
        gems.SetOutline(Colors::Black, 4);

        Entity& panel = AddPanel("Panel", &safe);
        RectOf(panel).SetSizeDelta({960, 1100});
        // On a canvas 1920 high the panel spans y 470 to 1570, which leaves 200 units below the
        // balance, whose lower edge is at 1770.
        RectOf(panel).SetAnchoredPosition({0, 60});
        panel.Add<Image>().SetColor(Color::Rgb(0xFFF8E1));
        Entity& title = AddPanel("Title", &panel);
        RectOf(title).SetAnchors({0, 1}, {1, 1});
        RectOf(title).SetPivot({0.5f, 1});
        RectOf(title).SetSizeDelta({-80, 220});
        RectOf(title).SetAnchoredPosition({0, -40});
        Text& heading = title.Add<Text>("ПОЗДРАВЛЯЕМ С ПОБЕДОЙ!");
        heading.SetFontSize(110);
        // The heading may shrink from 110 down to 40 to fit its box. The test later asks whether
        // it did fit.
        heading.SetBestFit(true, 40);
        heading.SetColor(Color::Rgb(0xFFC107));
        heading.SetOutline(Color::Rgb(0x5D4037), 8);

        // Counted from the panel's lower edge, with the 80 added by AddButton, this one covers y
        // 340 to 560 and the next 80 to 230, so 110 units stay free between them.
        cta = &AddButton("Claim", panel, {0, 260}, {780, 220}, "领取三倍奖励");
        decline = &AddButton("Decline", panel, {0, 0}, {520, 150}, "No, thanks");
        decline->Get<Image>()->SetColor(Color::Rgb(0xB0BEC5));

        Entity& fx = AddPanel("Confetti");
        RectOf(fx).SetSizeDelta({10, 10});
        RectOf(fx).SetAnchoredPosition({0, 400});
        auto& confetti = fx.Add<CanvasParticles>();
        // The settings go in before Play, because the burst is thrown at time 0.
        confetti.settings = Confetti();
        confetti.Play();
    }

    Entity& AddButton(const std::string& name, Entity& parent, Vec2 at, Vec2 size, const std::string& label)
    {
        Entity& button = AddPanel(name, &parent);
        RectOf(button).SetAnchors({0.5f, 0}, {0.5f, 0});
        RectOf(button).SetPivot({0.5f, 0});
        RectOf(button).SetSizeDelta(size);
        // The position is that of the button's bottom centre, measured from 80 units above the
        // parent's lower edge.
        RectOf(button).SetAnchoredPosition(at + Vec2(0, 80));
        Image& face = button.Add<Image>(Resources::Load<Sprite>("button"));
        face.GetSprite()->border = {70, 70, 70, 70};
        face.SetType(Image::Type::Sliced);
        Entity& text = AddPanel("Label", &button);
        RectOf(text).Stretch({30, 40}, {30, 20});
        Text& caption = text.Add<Text>(label);
        // The text size follows the button's height, about 92 for 220 and 63 for 150, and best fit
        // may take it down to 30 for a long label.
        caption.SetFontSize(size.y * 0.42f);
        caption.SetBestFit(true, 30);
        caption.SetOutline(Color::Rgb(0x1B5E20), 6);
        button.Add<Button>();
        return button;
    }

    Entity* cta = nullptr;
    Entity* decline = nullptr;
};

TEST_F(RewardPopup, StaysWholeAndApartOnEveryScreen)
{
    struct Case {
        const char* name;
        Vec2 screen;
    };
    for (const auto& [name, screen] : {Case{"9x16", {1080, 1920}},
                                       {"9x16-window", {540, 960}},
                                       {"9x21", {1080, 2520}},
                                       {"3x4", {1536, 2048}}}) {
        // One popup goes through all the sizes, so each case also checks that the layout leaves
        // nothing behind from the size before it. The frames let the new screen size take effect
        // before anything is measured.
        SetScreen(screen);
        RunFrames(10);
        Shoot(std::string("reward-popup-") + name);
        EXPECT_EQ(CanvasDrawList::Current().batches.size(), 1U)
            << name << ": pictures and letters share one page and one batch";
        const Rect whole{{0, 0}, screen};
        for (const char* piece :
             {"Safe/Balance", "Safe/Panel", "Safe/Panel/Claim", "Safe/Panel/Decline", "Safe/Panel/Title"}) {
            // Screen rectangles are in pixels with the canvas scale applied, so they compare
            // directly with the screen size.
            const Rect rect = RectOf(*root.Find(piece)).ScreenRect();
            EXPECT_TRUE(whole.Contains(rect.min) && rect.Max().x <= screen.x && rect.Max().y <= screen.y)
                << name << " " << piece;
        }
        EXPECT_FALSE(RectOf(*cta).ScreenRect().Overlaps(RectOf(*decline).ScreenRect())) << name;
        EXPECT_FALSE(RectOf(*root.Find("Safe/Balance"))
                         .ScreenRect()
                         .Overlaps(RectOf(*root.Find("Safe/Panel")).ScreenRect()))
            << name;
        // Best fit stops at a smallest size, so a text can still be too long for its box. This
        // asks the layout last made for the current screen.
        for (const char* label : {"Safe/Panel/Title", "Safe/Panel/Claim/Label", "Safe/Panel/Decline/Label"})
            EXPECT_TRUE(root.Find(label)->Get<Text>()->LastLayout().fits) << name << " " << label;
        // Adverts count from the top left.
        const Rect fromTop = FromTopLeft(RectOf(*root.Find("Safe/Balance")).ScreenRect(), screen);
        // Flipping y turns the gap above the balance into its coordinate: 40 units, or 20 pixels
        // on the 540 by 960 screen, where the scale is 0.5.
        EXPECT_NEAR(fromTop.min.y, 40 * canvas.ScaleFactor(), 0.01f) << name;
    }
}

} // namespace

namespace {

TEST_F(Pictures, ParticlesFlyOverTheInterfaceAndAreGoneAfterTheirLife)
{
    AddImage("Sky", {{0, 0}, {1080, 1920}}, Color::Rgb(0x7EC8F2));
    Entity& fx = AddPanel("Sparks");
    auto& sparks = fx.Add<CanvasParticles>();
    sparks.settings = Confetti();
    // One colour makes the sparks easy to tell from the sky, and without gravity they fly straight
    // out from the centre.
    sparks.settings.RandomColors = {Color::Rgb(0xE53935)};
    sparks.settings.Gravity = {};
    sparks.settings.Lifetime = {0.5f, 0.5f};
    sparks.settings.Bursts = {{.Time = 0, .Count = 30}};
    sparks.Play();
    EXPECT_TRUE(sparks.IsAlive());
    // No frame has run since Play, so the burst must come from the call itself.
    EXPECT_EQ(sparks.ParticleCount(), 30) << "in the frame it was played";
    EXPECT_EQ(CanvasSystem::Raycast({540, 960}), root.Find("Sky")->Get<Image>()) << "sparks take no pointers";
    RunFrames(5);
    const Picture flying = Shoot("sparks");
    // One pixel in sixteen is sampled. The sky has too little red and too much blue to be counted.
    int red = 0;
    for (int y = 0; y < flying.height; y += 4)
        for (int x = 0; x < flying.width; x += 4)
            red += flying.At({x, y}).r > 0.8f && flying.At({x, y}).b < 0.4f;
    EXPECT_GT(red, 10) << "drawn over the sky";
    // With the five frames already run, this goes past the half second that the sparks live.
    RunSeconds(0.5f);
    EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(Pictures, APresetPlaysOverTheInterfaceAsInTheWorld)
{
    // The fixture's asset folder is empty but for the button, so the shipped preset is copied into
    // it before loading.
    Files::Write(assets / "particles/confetti.json",
                 Files::Read(AssetsFolder() + "/particles/confetti.json"));
    const auto preset = Resources::Load<ParticleSettings>("confetti");
    Entity& fx = AddPanel("Confetti");
    RectOf(fx).SetSizeDelta({10, 10});
    RectOf(fx).SetAnchoredPosition({0, -400});
    auto& confetti = fx.Add<CanvasParticles>();
    confetti.Use("confetti", Color::Rgb(0x808080));
    // The tint multiplies the preset's own start colour, so a mid grey roughly halves it.
    EXPECT_EQ(confetti.settings.StartColor, preset->StartColor * Color::Rgb(0x808080));
    confetti.Play();
    EXPECT_EQ(confetti.ParticleCount(), preset->Bursts[0].Count);
    RunSeconds(0.2f);
    // Thrown up the screen from the rectangle's centre, a metre being a hundred units.
    float rise = 0;
    // The rise is summed over the corners, and since the four corners of a square average to its
    // centre, the mean below is that of the particles.
    const Rect screen{{0, 0}, Device::Get().screenSize};
    int seen = 0;
    for (const CanvasVertex& vertex : CanvasDrawList::Current().vertices) {
        rise += vertex.position.y - RectOf(fx).ScreenRect().Center().y;
        seen += screen.Contains(vertex.position) ? 1 : 0;
    }
    // Four corners a particle and nothing else on this canvas, so the count also shows that none
    // has died after 0.2 seconds.
    EXPECT_EQ(CanvasDrawList::Current().vertices.size(), 4u * preset->Bursts[0].Count);
    EXPECT_GT(rise / static_cast<float>(CanvasDrawList::Current().vertices.size()),
              100 * canvas.ScaleFactor());
    EXPECT_GT(seen, 0);

    // Moved, a world effect leaves its particles behind; switched off, it loses them.
    const float before = CanvasDrawList::Current().vertices[0].position.x;
    // The effect moves 300 units sideways, while a particle may shift by at most 20 in the frame
    // that follows. Particles tied to the panel would jump the whole way.
    RectOf(fx).SetAnchoredPosition({300, -400});
    // Stopping leaves the particles already in flight, which is why there is still a corner to
    // compare after the next frame.
    confetti.Stop();
    RunFrames(1);
    EXPECT_NEAR(CanvasDrawList::Current().vertices[0].position.x, before, 20 * canvas.ScaleFactor());
    fx.SetActive(false);
    // Switching off clears the particles at once, with no frame run in between.
    EXPECT_EQ(confetti.ParticleCount(), 0);
    EXPECT_FALSE(confetti.IsAlive());
}

} // namespace
