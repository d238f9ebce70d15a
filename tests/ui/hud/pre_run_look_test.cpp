/*
 * Checks the layout of the pre-run HUD and the rage offer at three screen shapes, and the
 * localized labels in three languages. The layout test builds the screens through the fixture,
 * resizes the screen with the same entities alive, and compares their rectangles in screen pixels,
 * saving a shot of each state. The label test looks up each label's text in the localization table
 * and asks the font for missing letters, without drawing anything itself.
 */
#include "engine/canvas/font.h"
#include "engine/canvas/text.h"
#include "engine/canvas/utf8.h"
#include "engine/core/device.h"
#include "game/components/localized_text_view.h"
#include "game/data/localization_settings.h"
#include "ui/hud/pre_run_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using namespace Testing;

namespace {

class PreRunLook : public PreRun {
protected:
    /// Every label that is on screen fits its rectangle, and every rectangle named lies on the screen.
    void ExpectTidy(const std::string& shot, Vec2 screen, const std::vector<Entity*>& onScreen)
    {
        // The checks below are non-fatal, so one run saves the shot and reports each cut label and
        // stray rectangle together.
        Shoot(shot);
        // Hidden labels are skipped; only text on active entities has to fit.
        for (Text* text : Scenes::FindAll<Text>(Search::ActiveOnly))
            EXPECT_TRUE(text->LastLayout().fits) << shot << ": \"" << text->GetText() << "\" is cut";
        for (Entity* entity : onScreen) {
            // Touching the screen's edge is allowed, crossing it is not.
            const Rect rect = RectOf(*entity).ScreenRect();
            EXPECT_GE(rect.min.x, 0) << shot << ": " << entity->Name();
            EXPECT_GE(rect.min.y, 0) << shot << ": " << entity->Name();
            EXPECT_LE(rect.Max().x, screen.x) << shot << ": " << entity->Name();
            EXPECT_LE(rect.Max().y, screen.y) << shot << ": " << entity->Name();
        }
    }

    // Compares whole rectangles, so transparent margins count as overlap too.
    static bool Overlap(Entity& a, Entity& b)
    {
        return RectOf(a).ScreenRect().Overlaps(RectOf(b).ScreenRect());
    }
};

TEST_F(PreRunLook, NothingClipsOrOverlapsAt9x16And9x21And3x4)
{
    Start();
    model.Level = 4;
    // A five-digit balance makes the counter wide enough to be a fair test against its neighbours.
    model.GemsBalance = 12345;
    LoadLevel();
    Entity& balance = View<BalanceView>().GetEntity();
    Entity& kick = View<UpgradeButtonsView>().KickItem().GetEntity();
    Entity& multiplier = View<UpgradeButtonsView>().MultiplierItem().GetEntity();
    Entity& hint = *View<CanvasView>().GetEntity().FindDescendant("Hint");
    // The tooltip takes part in the checks below, so the test stops here if the kick upgrade does
    // not show one.
    ASSERT_TRUE(View<UpgradeButtonsView>().KickItem().IsTooltipEnabled);
    Entity& tooltip = *kick.Find("Tooltip");

    // In order 9:16, 9:21 (1080 × 21 / 9 = 2520) and 3:4, from the tallest shape to the widest.
    for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        SetScreen(screen);
        const std::string name = fmt::format("pre-run-{}x{}", screen.x, screen.y);
        ExpectTidy(name, screen, {&balance, &kick, &multiplier, &hint, &tooltip});
        EXPECT_FALSE(Overlap(kick, multiplier)) << name;
        EXPECT_FALSE(Overlap(hint, tooltip)) << name;
        EXPECT_FALSE(Overlap(balance, hint)) << name;
        // The banner is a strip of 160 units along the bottom.
        EXPECT_GE(RectOf(kick).ScreenRect().min.y, 160 * canvas.ScaleFactor()) << name;
    }

    // A reward claimed in the middle of the screen, its gems on their ring and on their way.
    SetScreen({1080, 1920});
    Send(Events::ClaimRewards, Game::DataTypes::ClaimRewardsData(RewardType::Gems, 500, {540, 900, 0}));
    // The two shots fall 1.3 and 1.75 seconds after the claim. They are for looking at only;
    // nothing is asserted about the flight.
    RunSeconds(1.3f);
    Shoot("gems-flying-1080x1920");
    RunSeconds(0.45f);
    Shoot("gems-landing-1080x1920");

    Send(LevelEvents::BeforeStarted);
    // Time for the offer to open and settle before its rectangles are measured.
    RunSeconds(3.5f);
    Entity& offer = View<RagePopupView>().GetEntity();
    for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
        SetScreen(screen);
        const std::string name = fmt::format("rage-offer-{}x{}", screen.x, screen.y);
        // The decline at the foot of the card, under the offer's button.
        Entity& decline = *offer.Find("Card/CloseButton");
        ExpectTidy(name, screen, {offer.Find("Card"), &decline});
        EXPECT_FALSE(Overlap(*offer.Find("Card/RageButton"), decline)) << name;
        const Rect card = RectOf(*offer.Find("Card")).ScreenRect();
        const Rect below = RectOf(decline).ScreenRect();
        // Screen y grows upwards, so the decline's bottom edge must not fall below the card's, and
        // its top edge must stay strictly under the button's bottom edge.
        EXPECT_TRUE(below.min.y >= card.min.y &&
                    below.Max().y < RectOf(*offer.Find("Card/RageButton")).ScreenRect().min.y)
            << name;
    }
}

} // namespace

namespace {

TEST_F(PreRunLook, EveryLabelOfOurOwnHasItsTextsAndItsLetters)
{
    Start();
    // This local pointer hides the fixture's member of the same name.
    auto texts = Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>();
    texts->Initialize("desktop");
    // Inactive labels are included, so the closed popup's texts are checked as well.
    const auto labels = Scenes::FindAll<Game::Components::LocalizedTextView>(Search::IncludeInactive);
    // Guards against an empty search, which would let the loops below pass without checking
    // anything.
    ASSERT_GE(labels.size(), 9u);
    for (SystemLanguage language :
         {SystemLanguage::English, SystemLanguage::Chinese, SystemLanguage::Russian}) {
        texts->SetLanguage(language);
        for (Game::Components::LocalizedTextView* label : labels) {
            const auto text = texts->GetLocalizedText(label->Id());
            // Must be fatal, because the text is dereferenced below.
            ASSERT_TRUE(text.has_value()) << label->Id();
            // The heading face has no Cyrillic: a Russian label needs the body face.
            const auto font = language == SystemLanguage::Russian ? Font::Body()
                                                                  : label->GetEntity().Get<Text>()->GetFont();
            // The text is decoded to code points first, since one Chinese or Cyrillic letter takes
            // several UTF-8 bytes.
            EXPECT_TRUE(font->MissingGlyphs(Utf8::Decode(*text)).empty()) << label->Id();
        }
    }
}

} // namespace
