/*
 * Builds the HUD with the game scene's own builders and judges its layout at three screen shapes,
 * once by rectangles and once by pixels. The rectangle test keeps the bars on the screen and off
 * the counters; the pixel test compares two pictures that differ only in whether the gem total is
 * active. Both set the screen first and take a picture before they measure, so the measurements
 * belong to the shape named in the failure message.
 */
#include "engine/core/device.h"
#include "engine/host/host.h"
#include "engine/scene/entity.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "support/folders.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

/// The run's and the fight's bars with the counters along the top, as the game scene builds them.
class FightBarsLook : public CanvasTest {
protected:
    FightBarsLook()
    {
        // The assets folder and the host are set before the first builder runs, so the builders
        // find both in place.
        Device::Get().assetsFolder = AssetsFolder();
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
        GameScenes::BuildHudObjects(root);
        GameScenes::BuildHudWidgets(root);
        GameScenes::BuildFightBars(root);
        GameScenes::BuildChestRoomKeysCounter(root);
        // These four are switched on by hand, so that their rectangles are checked in the state a
        // player would see them.
        for (const char* name : {"Collectables", "HealthBars", "KeysCounter", "RageBar"})
            root.Find(name)->SetActive(true);
    }

    // The path must name an existing object, because the result of Find is dereferenced at once.
    Entity& Named(const std::string& path) { return *root.Find(path); }
};

TEST_F(FightBarsLook, TheBarsStayOnScreenAndClearOfTheCountersAt9x16And9x21And3x4)
{
    // Faces and the icon are listed beside their bars because they are objects with rectangles of
    // their own, which may reach past the bar's edge.
    const std::vector<Entity*> bars = {&Named("HealthBars/Hero"), &Named("HealthBars/Hero/Face"),
                                       &Named("HealthBars/Boss"), &Named("HealthBars/Boss/Face"),
                                       &Named("RageBar"),         &Named("RageBar/Icon")};
    const std::vector<Entity*> counters = {&Named("Collectables"), &Named("KeysCounter"),
                                           &Named("LevelNumber")};
    for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        SetScreen(screen);
        const std::string shot = fmt::format("bars-{}x{}", screen.x, screen.y);
        Shoot(shot);
        for (Entity* bar : bars) {
            const Rect rect = RectOf(*bar).ScreenRect();
            EXPECT_GE(rect.min.x, 0) << shot << ": " << bar->Name();
            EXPECT_LE(rect.Max().x, screen.x) << shot << ": " << bar->Name();
            EXPECT_LE(rect.Max().y, screen.y) << shot << ": " << bar->Name();
            for (Entity* counter : counters)
                EXPECT_FALSE(rect.Overlaps(RectOf(*counter).ScreenRect()))
                    << shot << ": " << bar->Parent()->Name() << "/" << bar->Name() << " covers "
                    << counter->Name();
        }
    }
}

TEST_F(FightBarsLook, TheRunsPlateHidesTheGemTotalWhole)
{
    Entity& balance = Named("Balance");
    for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        SetScreen(screen);
        const std::string shot = fmt::format("plate-over-total-{}x{}", screen.x, screen.y);
        // The picture without the total comes first and serves as the reference for the second
        // one.
        balance.SetActive(false);
        const Picture without = Shoot(shot);
        balance.SetActive(true);
        const Picture with = Shoot(shot + "-called-up");
        // A level or two of rounding aside, where the plate's slices meet.
        ASSERT_EQ(with.pixels.size(), without.pixels.size());
        int shown = 0;
        // The values are widened to int before subtracting, so a darker pixel gives a negative
        // difference rather than wrapping. A difference of 2 is let through and 3 is counted.
        for (size_t i = 0; i < with.pixels.size(); ++i)
            shown += std::abs(int{with.pixels[i]} - int{without.pixels[i]}) > 2;
        EXPECT_EQ(shown, 0) << shot << ": the gem total shows beside or through the plate";
    }
}

} // namespace
