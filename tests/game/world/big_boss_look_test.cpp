#include "engine/animation/skinned_model.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/entity.h"
#include "game/world/big_boss/big_boss_layout.h"
#include "game/world/hats/toy_hats.h"
#include "support/offscreen_test.h"

using namespace Engine;
using namespace Testing;
using Game::Views::Gameplay::BigBossView;
using Game::Views::Gameplay::ToyHat;
using Game::Views::Gameplay::ToyHatNames;

namespace {

/// The big boss at rest on a black ground, its head seen from in front and a little above.
class BigBossLook : public OffscreenTest {
protected:
    BigBossLook() : OffscreenTest({240, 240})
    {
        camera->clear = CameraClear::Color;
        camera->background = Colors::Black;
        camera->fieldOfView = 30;
        Entity::Create("Sun").Add<Light>().GetEntity().SetRotation(FromEuler({40, -30, 0}));
        boss = &Game::Views::Gameplay::BuildBigBoss(Entity::Create("BigBoss"));
        RunFrames(1);
        headTop = boss->GetEntity().Get<SkinnedModel>()->Node("HeadTop");
        const Vec3 head = headTop->Position();
        camera->GetEntity().SetPosition(head + Vec3(0, 0.35f, -2.2f));
        camera->GetEntity().SetRotation(
            LookRotation(head + Vec3(0, 0.15f, 0) - camera->GetEntity().Position()));
    }

    bool IsDrawn(Vec3 point) const
    {
        const Color color = AtWorld(point);
        return color.r + color.g + color.b > 0.05f;
    }

    BigBossView* boss = nullptr;
    Entity* headTop = nullptr;
};

TEST_F(BigBossLook, EveryHatSitsOnTheHeadAndStandsAboveIt)
{
    Draw("-bare");
    const Vec3 top = headTop->Position();
    ASSERT_FALSE(IsDrawn(top + Vec3(0, 0.12f, 0))) << "nothing above a bare head";
    for (const std::string& name : ToyHatNames()) {
        boss->SetSkin(ToyHat(name));
        Draw("-" + name);
        // The hat covers the top of the head and rises above it, and leaves the sky clear well over it.
        EXPECT_TRUE(IsDrawn(top + Vec3(0, 0.02f, -0.05f))) << name;
        EXPECT_TRUE(IsDrawn(top + Vec3(0, 0.12f, 0))) << name;
        EXPECT_FALSE(IsDrawn(top + Vec3(0, 0.8f, 0))) << name;
    }
    // Each new hat takes the last one off.
    boss->SetSkin(ToyHat("TopHat"));
    Draw("-again");
    EXPECT_FALSE(IsDrawn(top + Vec3(0, 0.3f, 0))) << "the tall chef's hat is gone";
}

} // namespace
