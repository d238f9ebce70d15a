/*
 * Runs a Preloader in a real loader scene against files in a temporary folder, and checks when the
 * game scene takes over. The fixture writes two pictures and a labels file, registers both scenes
 * and loads the loader; the tests then run frames until either "Main" exists or the tips window
 * shows. Success and failure are told apart by those two signs alone. A test may rewrite the
 * labels file before it runs any frames, which is how the failures are staged.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/slider.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "host/stand_in.h"
#include "platform/boot/preloader.h"
#include "support/engine_test.h"

using namespace Engine;
using Testing::TemporaryFolder;

namespace {

constexpr const char* Sprite = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">
<rect width="8" height="8" fill="#FFFFFF"/></svg>)";

/// A loader scene over a small assets folder whose "shop" label lists two pictures, and a game scene
/// that counts its builds.
class Loader : public Testing::EngineTest {
protected:
    Loader()
    {
        // The host and the assets folder are set before the scene is loaded, since the loader's
        // components come to life inside that scene.
        Host::InstallStandIn(Testing::AssetsFolder() + "/hosts/default.json");
        Device::Get().assetsFolder = assets.Path();
        Files::Write(assets / "sprites/a.svg", Sprite);
        Files::Write(assets / "sprites/b.svg", Sprite);
        WriteLabels(R"({"shop": {"models": [], "sprites": ["a", "b"], "sounds": []}})");
        Scenes::Register("Main", [this](Entity& root) {
            // The count tells one build of the game scene from two, which finding the scene by
            // name could not.
            ++mainBuilds;
            root.AddChild("Game");
        });
        Scenes::Register("Loader", [this](Entity& root) {
            Entity& canvas = root.AddChild("Loader");
            canvas.Add<Ui::Canvas>();
            Entity& bar = canvas.AddChild("Bar");
            progress = &bar.Add<Ui::Slider>();
            tips = &canvas.AddChild("Tips");
            // Hidden from the start, so that an active tips window can only mean a failed preload.
            tips->SetActive(false);
            // The parts are taken from the pointers set just above, so the bar and the tips have
            // to be made first.
            preloader =
                &canvas.Add<Preloader>(PreloaderParts{._progressBar = *progress, ._tipsWindow = *tips});
        });
        Scenes::Load("Loader", LoadMode::Single);
    }

    /// How often the loader's statistics event reached the host.
    int LoadingShown()
    {
        int count = 0;
        // Adds 1 for each line that names the event. TakeInfos hands the log over, so a second
        // call counts only what came later.
        for (const std::string& line : TakeInfos())
            count += line.find("app_loading_show") != std::string::npos;
        return count;
    }

    // Replaces the whole file, so the text has to hold every label the test needs.
    void WriteLabels(const std::string& text) { Files::Write(assets / "labels.json", text); }

    TemporaryFolder assets;
    int mainBuilds = 0;
    Ui::Slider* progress = nullptr;
    Entity* tips = nullptr;
    Preloader* preloader = nullptr;
};

TEST_F(Loader, PreloadsThenLetsTheGameSceneReplaceIt)
{
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("Main") != nullptr; }));
    // The loader scene is not expected to be gone at the moment "Main" appears; these frames let
    // the replacement finish.
    RunFrames(2);
    EXPECT_EQ(Scenes::Find("Loader"), nullptr);
    EXPECT_NE(Scenes::FindEntity("Game"), nullptr);
    EXPECT_EQ(mainBuilds, 1);
}

TEST_F(Loader, AFailedPreloadOffersARetryThatStartsOverFromThePreload)
{
    // "a" exists but no file was written for "missing", so the preload fails partway and not at
    // its first picture.
    WriteLabels(R"({"shop": {"models": [], "sprites": ["a", "missing"], "sounds": []}})");
    // The pointer is checked first because it stays null until the loader scene has been built.
    ASSERT_TRUE(RunUntil([this] { return tips && tips->IsActiveInHierarchy(); }));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(mainBuilds, 0);
    // Half of the shop had come in: the bar shows what the preload last reported.
    EXPECT_GT(progress->Value(), 0);
    EXPECT_LT(progress->Value(), 0.7f);

    // The list is mended before the retry. ReDownload() can succeed only if it reads the labels
    // again and does not reuse the failed list.
    WriteLabels(R"({"shop": {"models": [], "sprites": ["a", "b"], "sounds": []}})");
    preloader->ReDownload();
    // Checked before any frame runs: the window closes within the call itself.
    EXPECT_FALSE(tips->IsActiveInHierarchy());
    ASSERT_TRUE(RunUntil([] { return Scenes::Find("Main") != nullptr; }));
    EXPECT_EQ(mainBuilds, 1);
    // Nothing earlier in this test takes the infos, so the count covers both attempts.
    EXPECT_EQ(LoadingShown(), 1) << "once for the loader, not again for the retry";
}

TEST_F(Loader, ALabelTheFileDoesNotListFails)
{
    // The file is well formed and only lacks "shop", so this is the missing label failing and not
    // a parse error.
    WriteLabels(R"({"other": {"models": [], "sprites": [], "sounds": []}})");
    ASSERT_TRUE(RunUntil([this] { return tips && tips->IsActiveInHierarchy(); }));
    ASSERT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(mainBuilds, 0);
}

} // namespace
