/*
 * Renders the hat popup offscreen and checks that the stage's camera has a hat of sensible size in
 * its picture, for common and premium hats in three languages. Show builds the light, the popup,
 * the stage and the context, opens the popup through the manager and draws until it has settled;
 * Check then reads the camera's texture back and counts opaque samples. The order inside Show
 * matters: language and host come first, settings are added before the context is initialized, and
 * the model is filled before the popup is asked for.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/raw_image.h"
#include "engine/render/light.h"
#include "engine/render/render_texture.h"
#include "engine/scene/entity.h"
#include "framework/framework_test.h"
#include "game/data/common_settings.h"
#include "game/data/localization_settings.h"
#include "game/data/skin_shop_settings.h"
#include "game/world/hats/toy_hats.h"
#include "host/stand_in_host.h"
#include "platform/ads/rewarded_video_service.h"
#include "scenes/main/scene_parts.h"
#include "support/offscreen_test.h"
#include "ui/popups/cta_buttons_pair_controller.h"
#include "ui/popups/popups_controller.h"
#include "ui/skin_shop/skin_popup_controller.h"

using namespace Engine;
using namespace Game;
using namespace Game::Features::SkinShop;
using namespace Testing;
using Type = Game::Features::SkinShop::DataTypes::SkinShopSkinType;

namespace {

class OnlySkinPopup : public Controllers::Popups::PopupsController {
protected:
    // The skin popup is the only one registered, so no other popup's views need to be built or
    // bound.
    void OnInitialized() override { RegisterPopup<SkinPopupController>(Game::Constants::PopupType::Skin); }
};

/// The hat popup drawn by the renderer, in a 540x960 window that is never shown: the stage's camera
/// films the detailed hat into the picture in the popup, and the sun lights it.
class SkinPopupLook : public OffscreenTest {
protected:
    SkinPopupLook() : OffscreenTest({540, 960}) {}
    // Show changes the language of the shared device, so it is put back here even when a check has
    // failed.
    ~SkinPopupLook() override { Device::Get().language = SystemLanguage::English; }

    void Show(SystemLanguage language, Type type, int index)
    {
        Device::Get().language = language;
        // Common hats after the first ask for a video, so its placement is reported as ready.
        Engine::Host::Install(
            std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{.ready = {"skin_mfzs"}}));
        Entity& sun = Entity::Create("Sun");
        sun.SetRotation(FromEuler({50, 30, 0}));
        sun.Add<Light>();
        Entity& root = Entity::Create("Game");
        Entity& popups = root.AddChild("Popups");
        popups.Add<Ui::Canvas>().SetSortingOrder(10);
        GameScenes::BuildSkinPopup(popups, root);
        auto& context = root.Add<TestContext>(
            [](TestContext& c) {
                c.Bind<SkinShopModel>();
                c.BindMediator<Controllers::Canvas::CtaButtonsPairController,
                               Game::Views::Canvas::CtaButtonsPairView>();
                c.BindFromHierarchy<Features::SkinShop::Views::SkinPopupView>();
                c.BindFromHierarchy<Features::SkinShop::Views::SkinPopupSceneView>();
                c.BindController<SkinPopupController>().NonLazy();
                c.Bind<Services::IPopupsManager, OnlySkinPopup>();
                c.Bind<Features::Infra::Services::RewardedVideoService>();
            },
            false);
        // The context was created without being initialized, which leaves room to add the settings
        // here; Initialize follows by hand once they are all in.
        const auto settings = Configs::LoadSettings<SkinShopSettings>();
        Game::Views::Gameplay::RegisterHats(settings->LowPolyPath, settings->HighPolyPath);
        context.AddSettings(settings);
        context.AddSettings(Configs::LoadSettings<Configs::CommonSettings>());
        context.AddSettings(GameScenes::LocalizedTexts());
        context.Initialize();
        // The model's hat counts come from the catalogue, so the index shown has to be below the
        // count for its type.
        context.Get<SkinShopModel>().Initialize(settings->TotalCommonSkins(), settings->TotalPremiumSkins(),
                                                1, 6);
        context.Get<Services::IPopupsManager>().ShowPopup(
            Game::Constants::PopupType::Skin, std::make_shared<Game::DataTypes::SkinPopupData>(type, index));
        stage = root.FindInChildren<Features::SkinShop::Views::SkinPopupSceneView>(Search::IncludeInactive);
        // Gives the popup time to open and the stage's camera time to film the hat before anything
        // is read.
        for (int i = 0; i < 60; ++i)
            Draw();
    }

    void Check(SystemLanguage language, Type type, int index, const std::string& tag);

    // Found by Show and owned by the scene, so it is null until Show has run.
    Features::SkinShop::Views::SkinPopupSceneView* stage = nullptr;
};

void SkinPopupLook::Check(SystemLanguage language, Type type, int index, const std::string& tag)
{
    {
        Show(language, type, index);
        std::vector<Texture> read;
        // The pixels are delivered through the callback, not returned. The Draw below has to come
        // before the vector is looked at, and the size check makes sure that exactly one picture
        // has arrived.
        stage->SkinCamera().targetTexture->ReadPixels(
            [&read](const Texture& picture) { read.push_back(picture); });
        Draw(tag);
        ASSERT_EQ(read.size(), 1u);
        // Every eighth pixel is sampled both ways, one in 64. The limits of 200 and 2000 samples
        // thus stand for about 12,800 and 128,000 opaque pixels.
        int opaque = 0;
        // Counting by alpha relies on the camera leaving the background transparent; an opaque one
        // would count as hat.
        for (int y = 0; y < read[0].Height(); y += 8)
            for (int x = 0; x < read[0].Width(); x += 8)
                opaque += read[0].Pixel(x, y).a > 0.5f;
        EXPECT_GT(opaque, 200) << "the hat fills the middle of the picture";
        EXPECT_LT(opaque, 2000) << "and stands whole inside it";
    }
}

TEST_F(SkinPopupLook, TheStageFilmsACommonHatInChinese)
{
    Check(SystemLanguage::Chinese, Type::Common, 3, "Zh");
}

TEST_F(SkinPopupLook, TheStageFilmsAPremiumHatInEnglish)
{
    // Premium hats are numbered apart from the common ones, so index 2 here is the third premium
    // hat.
    Check(SystemLanguage::English, Type::Premium, 2, "En");
}

TEST_F(SkinPopupLook, TheStageFilmsACommonHatInRussian)
{
    Check(SystemLanguage::Russian, Type::Common, 8, "Ru");
}

} // namespace
