/*
 * Drives three capture rigs the way a person at the keyboard would, drawing off screen. A test
 * opens a rig's scene by name, feeds it key presses frame by frame, and judges the outcome by the
 * rig's state, its log lines and the files it writes. Log lines pile up between the Take calls, so
 * a test empties them before the step whose output it wants to see alone.
 */
#include "engine/core/files.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/components/capture/item_image_maker.h"
#include "game/components/capture/ragdoll_recorder.h"
#include "game/components/capture/screenshot_component.h"
#include "game/components/capture/wall_recorder.h"
#include "game/data/wall_settings.h"
#include "game/world/hats/toy_hats.h"
#include "scenes/capture/capture_scenes.h"
#include "support/offscreen_test.h"

#include <algorithm>
#include <filesystem>

using namespace Engine;
using namespace Game::Components;

namespace {

class CaptureScenes : public Testing::OffscreenTest {
protected:
    // The scenes must be registered before Open can load one by its name.
    CaptureScenes() : OffscreenTest({270, 480}) { GameScenes::RegisterCaptureScenes(); }

    // Loads the scene alone and gives it two frames before looking for the rig. It throws when
    // there is none, since a reference cannot say "not found".
    template <class T>
    T& Open(const char* scene)
    {
        Scenes::Load(scene, LoadMode::Single);
        Frames(2);
        const auto found = Scenes::FindAll<T>();
        if (found.empty())
            throw std::runtime_error(std::string("no rig in ") + scene);
        return *found.front();
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Draw();
    }

    // Press and release fall in separate frames, so a rig that acts on either one gets a frame to
    // notice it.
    void Hit(Key key)
    {
        InputFeed::KeyDown(key);
        Frames(1);
        InputFeed::KeyUp(key);
        Frames(1);
    }

    static bool HasLine(const Testing::Texts& lines, const std::string& line)
    {
        return std::ranges::find(lines, line) != lines.end();
    }
};

TEST_F(CaptureScenes, TheHatIconMakerStepsThroughTheHatsAndWritesThePictureOfTheOneShown)
{
    auto& maker = Open<ItemImageMaker>(GameScenes::HatIconsSceneName);
    const auto& hats = Game::Views::Gameplay::HatNames();
    EXPECT_TRUE(HasLine(TakeInfos(), "Item 0 instantiated."));
    ASSERT_NE(maker.CurrentItem(), nullptr);
    // Right and D go on, Left and A back, round the ends.
    Hit(Key::LeftArrow);
    // One step back from index 0 wraps to the last hat, and the next step forward wraps to 0
    // again. Two steps on and one back then end at 1.
    EXPECT_EQ(maker.CurrentIndex(), static_cast<int>(hats.size()) - 1);
    Hit(Key('d'));
    EXPECT_EQ(maker.CurrentIndex(), 0);
    Hit(Key::RightArrow);
    Hit(Key::RightArrow);
    Hit(Key('a'));
    EXPECT_EQ(maker.CurrentIndex(), 1);
    EXPECT_EQ(Scenes::FindAll<ItemImageMaker>().front()->GetEntity().Children().size(), 1u)
        << "one hat shown";

    // Drops the lines logged while stepping, so the check below sees what came after the Space
    // key.
    TakeInfos();
    const std::string name = maker.CurrentItem()->Name();
    const std::string path = ItemImageMaker::ImagePath(name);
    Hit(Key::Space);
    Frames(3);
    EXPECT_TRUE(HasLine(TakeInfos(), "<color=yellow>" + name + ".png created.</color>"));
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const std::string bytes = Files::Read(path);
    // A PNG file starts with one non-text byte followed by these three letters.
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The camera films the screen again.
    EXPECT_EQ(Scenes::FindAll<Camera>().front()->targetTexture, nullptr);
}

TEST_F(CaptureScenes, TheWallRigLaysTheGamesRowsAndAPressSendsTheBodyThroughThem)
{
    // Three bricks of width 1 centre the even row on -1, 0 and 1. The odd row keeps two, at -0.5
    // and 0.5, and as row 1 it lies one brick height up, at 0.5.
    Game::Configs::WallSettings settings;
    settings.BrickSize = {1, 0.5f, 1};
    settings.WallCols = 3;
    // From the top row down; the odd row shifted half a brick right and one short.
    EXPECT_EQ(WallRecorder::BrickPositions(2, settings),
              (std::vector<Vec3>{{-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}));

    auto& rig = Open<WallRecorder>(GameScenes::WallSceneName);
    ASSERT_FALSE(rig.Bricks().empty());
    EXPECT_EQ(rig.Bricks().front()->GetEntity().Name(), "B_0");
    // The resting place, compared twice: before the press to show that nothing falls, and after
    // the second press to show that the wall is rebuilt.
    const Vec3 brick = rig.Bricks().front()->GetEntity().Position();
    Frames(30);
    EXPECT_TRUE(Testing::IsNear(rig.Bricks().front()->GetEntity().Position(), brick)) << "the wall floats";

    Hit(Key::Mouse);
    ASSERT_TRUE(rig.IsRunning());
    Frames(150);
    // A brick counts as moved when it has flown past this depth or has been switched off.
    const auto moved = std::ranges::count_if(rig.Bricks(), [](const Game::Views::Gameplay::BrickView* each) {
        return each->GetEntity().Position().z > 4.5f || !each->GetEntity().IsActiveSelf();
    });
    EXPECT_GT(moved, 0) << "bricks pushed out of the wall";

    Hit(Key::Mouse);
    EXPECT_FALSE(rig.IsRunning());
    EXPECT_TRUE(Testing::IsNear(rig.Bricks().front()->GetEntity().Position(), brick));
    EXPECT_TRUE(
        std::ranges::all_of(rig.Bricks(), [](const auto* each) { return each->GetEntity().IsActiveSelf(); }));
}

TEST_F(CaptureScenes, TheRagdollRigThrowsTheFigureAndTellsHowFarAndHowLongItFlew)
{
    auto& rig = Open<RagdollRecorder>(GameScenes::RagdollSceneName);
    Hit(Key::Mouse);
    ASSERT_TRUE(rig.IsRagdollEnabled());
    Frames(90);
    // Empties the warnings of the flight, so the single one expected below belongs to the press
    // that ends it.
    TakeWarnings();
    Hit(Key::Mouse);
    EXPECT_FALSE(rig.IsRagdollEnabled());
    const Testing::Texts warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    float distance = 0;
    float duration = 0;
    // sscanf returns how many values it converted, so 2 means that both numbers were read.
    ASSERT_EQ(std::sscanf(warnings[0].c_str(), "<color=yellow>Distance: %f, Duration: %f</color>", &distance,
                          &duration),
              2)
        << warnings[0];
    EXPECT_GT(distance, 2);
    EXPECT_GT(duration, 0);

    // The screenshot key, on its release.
    InputFeed::KeyDown(Key::Space);
    Frames(1);
    // Holding the key for a frame must not write the picture yet.
    EXPECT_FALSE(std::filesystem::exists(ScreenshotComponent::FilePath()));
    InputFeed::KeyUp(Key::Space);
    Frames(2);
    EXPECT_TRUE(std::filesystem::exists(ScreenshotComponent::FilePath()));
}

} // namespace
