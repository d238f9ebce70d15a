/*
 * Builds the popup objects in one language, shows three of them in turn with sample values, takes
 * a picture of each and checks its layout. Each test calls ShootAll with a screen size, a language
 * and a suffix for the picture names. ShootAll sets the screen, has Build create the objects, then
 * takes each popup through Showing, Shoot and Check. The tests drive the views directly, with no
 * controllers bound.
 */
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/scene/entity.h"
#include "game/data/game_flags.h"
#include "host/stand_in_host.h"
#include "scenes/main/scene_parts.h"
#include "support/canvas_test.h"
#include "ui/popups/free_upgrade_popup_view.h"
#include "ui/popups/limited_offer_popup_view.h"
#include "ui/popups/progress_popup_view.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Views::Popups;
using namespace Testing;
using Game::DataTypes::GameFlags;

namespace {

/// The three popups that a device of this edition never shows, drawn as the authoring tool would show
/// them, in each language and at the three screen shapes.
class OfferPopupsLook : public CanvasTest {
protected:
    // The edition flag and the language are global, so they are set back here; otherwise a later
    // test would run with the values of this one.
    ~OfferPopupsLook() override
    {
        GameFlags::IsChineseVersion = true;
        Device::Get().language = SystemLanguage::English;
    }

    void Build(SystemLanguage language)
    {
        // The flag is on for Chinese and off for the other languages. It and the language are set
        // before the objects are built, so that they start out in the right language.
        GameFlags::IsChineseVersion = language == SystemLanguage::Chinese;
        Device::Get().language = language;
        Engine::Host::Install(std::make_shared<::Host::StandInHost>(::Host::StandInAnswers{}));
        ::GameScenes::BuildPopupObjects(root);
        RunFrames(1);
    }

    template <class View>
    View& Showing()
    {
        // The view may still be inactive, so the search includes inactive objects. The 0.6 s let
        // the showing settle before anything is measured.
        View& view = *root.FindInChildren<View>(Search::IncludeInactive);
        view.Show();
        RunSeconds(0.6f);
        return view;
    }

    /// Every label on screen fits its rectangle, and the panel and its parts stay on the screen.
    void Check(const BasePopupView& view, Vec2 screen, const std::string& what)
    {
        for (Text* text : view.GetEntity().FindAllInChildren<Text>(Search::ActiveOnly))
            EXPECT_TRUE(text->LastLayout().fits) << what << ": \"" << text->GetText() << "\" clips";
        Entity& panel = *view.GetEntity().Find("Panel");
        std::vector<Entity*> parts{&panel};
        // Of the panel's contents only direct children are measured. Inactive ones are skipped,
        // and so is "Rays", which may reach past the screen.
        for (const auto& child : panel.Children())
            if (child->IsActiveSelf() && child->Name() != "Rays")
                parts.push_back(child.get());
        for (Entity* part : parts) {
            const Rect rect = RectOf(*part).ScreenRect();
            EXPECT_TRUE(rect.min.x >= 0 && rect.min.y >= 0 && rect.Max().x <= screen.x &&
                        rect.Max().y <= screen.y)
                << what << ": " << part->Name() << " leaves the screen";
        }
    }

    void ShootAll(Vec2 screen, SystemLanguage language, const std::string& name)
    {
        SetScreen(screen);
        Build(language);

        auto& offer = Showing<LimitedOfferPopupView>();
        offer.SetGems("2,000");
        offer.SetTime(3599.5f);
        Shoot("limited_offer_popup_" + name);
        Check(offer, screen, "offer " + name);
        offer.Hide();

        auto& upgrade = Showing<FreeUpgradePopupView>();
        upgrade.CtaButtons().ShowCtaButton();
        // Skips the delay of the second button, so that both buttons are in the picture and the
        // overlap check below has both to compare.
        upgrade.CtaButtons().ShowSecondButtonImmediate();
        RunSeconds(0.3f);
        Shoot("free_upgrade_popup_" + name);
        Check(upgrade, screen, "upgrade " + name);
        const Rect watch = RectOf(upgrade.CtaButtons().CtaButton().GetEntity()).ScreenRect();
        const Rect decline = RectOf(upgrade.CancelButton().GetEntity()).ScreenRect();
        EXPECT_FALSE(watch.Overlaps(decline)) << name;
        upgrade.Hide();

        auto& progress = Showing<ProgressPopupView>();
        progress.SetLevelPoints(2, progress.PointsCount());
        progress.SetKeys(2);
        progress.SetHatProgress(0.4f);
        Shoot("progress_popup_" + name);
        Check(progress, screen, "progress " + name);
        EXPECT_EQ(progress.PercentText().GetText(), "40%");
        // The continue text lies beside the panel, not in it, so Check does not measure it and it
        // gets its own checks here.
        const Rect continueText = RectOf(*progress.GetEntity().Find("ContinueText")).ScreenRect();
        EXPECT_FALSE(continueText.Overlaps(RectOf(*progress.GetEntity().Find("Panel")).ScreenRect())) << name;
        EXPECT_GE(continueText.min.y, 0) << name;
    }
};

TEST_F(OfferPopupsLook, ChineseAt9By16)
{
    ShootAll({1080, 1920}, SystemLanguage::Chinese, "zh_9x16");
}

TEST_F(OfferPopupsLook, EnglishAt9By21)
{
    ShootAll({1080, 2520}, SystemLanguage::English, "en_9x21");
}

TEST_F(OfferPopupsLook, RussianAt3By4)
{
    ShootAll({1440, 1920}, SystemLanguage::Russian, "ru_3x4");
}

TEST_F(OfferPopupsLook, RussianAt9By16)
{
    ShootAll({1080, 1920}, SystemLanguage::Russian, "ru_9x16");
}

} // namespace
