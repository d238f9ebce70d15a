#include "engine/core/device.h"
#include "engine/host/host.h"
#include "engine/scene/entity.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "support/folders.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Engine::Ui;
using namespace Testing;

namespace {

/// The run's and the fight's bars with the counters along the top, as the game scene builds them.
class FightBarsLook : public CanvasTest {
protected:
    FightBarsLook()
    {
        Device::Get().assetsFolder = AssetsFolder();
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
        GameScenes::BuildHudObjects(root);
        GameScenes::BuildHudWidgets(root);
        GameScenes::BuildFightBars(root);
        GameScenes::BuildChestRoomKeysCounter(root);
        for (const char* name : {"Collectables", "HealthBars", "KeysCounter", "RageBar"})
            root.Find(name)->SetActive(true);
    }

    Entity& Named(const std::string& path) { return *root.Find(path); }
};

TEST_F(FightBarsLook, TheBarsStayOnScreenAndClearOfTheCountersAt9x16And9x21And3x4)
{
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

} // namespace
