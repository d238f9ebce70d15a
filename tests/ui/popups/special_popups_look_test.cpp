#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "game/components/localized_text_view.h"
#include "game/data/level_events.h"
#include "game/data/localization_settings.h"
#include "ui/popups/special_popups_test.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using namespace Testing;

namespace {

class SpecialPopupsLook : public SpecialPopups {
protected:
    /// Every label of our own in the language, as the localization applier would set them.
    void Speak(SystemLanguage language)
    {
        auto texts = Game::Configs::LoadSettings<Game::Configs::LocalizationSettings>();
        texts->Initialize("desktop");
        texts->SetLanguage(language);
        for (auto* label : Scenes::FindAll<Game::Components::LocalizedTextView>(Search::IncludeInactive))
            label->SetText(texts->GetLocalizedText(label->Id()).value_or(label->Id()));
    }

    /// At 9:16, 9:21 and 3:4: every label that shows fits, and the card and the named parts lie on the
    /// screen, clear of one another and of the banner's strip along the bottom.
    void ExpectTidy(const std::string& shot, Entity& popup,
                    const std::vector<std::vector<const char*>>& groups)
    {
        for (Vec2 screen : {Vec2(1080, 1920), Vec2(1080, 2520), Vec2(1440, 1920)}) {
            SetScreen(screen);
            const std::string name = fmt::format("{}-{}x{}", shot, screen.x, screen.y);
            // Drawn only when the pictures are wanted: the layout alone is what is checked.
            if (std::getenv("TOLVANE_CANVAS_SHOTS"))
                Shoot(name);
            else
                RunFrames(1);
            for (Text* text : popup.FindAllInChildren<Text>(Search::ActiveOnly))
                EXPECT_TRUE(text->LastLayout().fits) << name << ": \"" << text->GetText() << "\" is cut";
            for (const auto& parts : groups) {
                std::vector<Rect> rects;
                for (const char* path : parts) {
                    Entity* part = popup.Find(path);
                    ASSERT_NE(part, nullptr) << path;
                    if (!part->IsActiveInHierarchy())
                        continue;
                    const Rect rect = RectOf(*part).ScreenRect();
                    EXPECT_GE(rect.min.y, 160 * canvas.ScaleFactor()) << name << ": " << path;
                    EXPECT_GE(rect.min.x, 0) << name << ": " << path;
                    EXPECT_LE(rect.Max().x, screen.x) << name << ": " << path;
                    EXPECT_LE(rect.Max().y, screen.y) << name << ": " << path;
                    for (const Rect& other : rects)
                        EXPECT_FALSE(rect.Overlaps(other)) << name << ": " << path;
                    rects.push_back(rect);
                }
            }
        }
    }
};

TEST_F(SpecialPopupsLook, NothingClipsOrOverlapsInAnyLanguageOrScreenShape)
{
    Start();
    for (const auto [language, tag] : {std::pair{SystemLanguage::Chinese, "zh"},
                                       {SystemLanguage::English, "en"},
                                       {SystemLanguage::Russian, "ru"}}) {
        Speak(language);
        for (const auto& info : redeem->SpecialSkinInfo) {
            View<CharacterPopupView>().Show(info.Name, info.Desc, info.VideoName, true);
            RunSeconds(3.2f);
            // The card with its close button below it, and the parts of the card.
            ExpectTidy(fmt::format("character-{}-{}", info.VideoName, tag), Popup("CharacterPopup"),
                       {{"Card", "CloseButton"},
                        {"Card/Name", "Card/Picture", "Card/Desc", "Card/Tips", "Card/RewardButton"}});
            View<CharacterPopupView>().Hide();
        }
        for (const int guide : {0, 1}) {
            Send(Events::PopupGuide, guide);
            RunSeconds(0.4f);
            ExpectTidy(fmt::format("guide-{}-{}", guide, tag), Popup("GuidePopup"),
                       {{"Card/Title", "Card/Picture", "Card/Text", "Card/ContinueButton"}});
            TapOn(*Popup("GuidePopup").Find("Card/ContinueButton"));
        }
        Send(Events::ExitInputDown, Key::Escape);
        RunFrames(1);
        ExpectTidy(fmt::format("exit-{}", tag), Popup("ExitPopup"),
                   {{"Card/Title", "Card/Emoji", "Card/Text", "Card/CancelButton", "Card/SureButton",
                     "Card/CloseButton"}});
        TapOn(*Popup("ExitPopup").Find("Card/CancelButton"));
        Send(LevelEvents::Respawn);
        RunFrames(1);
        ExpectTidy(
            fmt::format("respawn-{}", tag), Popup("RespawnPopup"),
            {{"Card", "CloseButton"}, {"Card/Title", "Card/Heart", "Card/Text", "Card/RespawnButton"}});
        View<RespawnPopupView>().Hide();
    }
}

} // namespace
