/*
 * Opens the character, guide, exit, respawn, reward, share, consent and rate-us popups in three
 * languages and fails when a label is cut or a part leaves the screen, enters the bottom strip or
 * touches its neighbours. For each language the labels get their texts first, then each popup is
 * opened by its event or directly by its view, and a shared check lays it out at three screen
 * shapes. The popups live in one scene for the whole test, so each is closed before the next
 * opens.
 */
#include "engine/canvas/text.h"
#include "engine/scene/scenes.h"
#include "game/components/localized_text_view.h"
#include "game/data/level_events.h"
#include "game/data/localization_settings.h"
#include "ui/popups/gdpr_popup_view.h"
#include "ui/popups/rate_us_popup_view.h"
#include "ui/popups/reward_popup_view.h"
#include "ui/popups/share_popup_view.h"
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
        // Closed popups are inactive, so the search includes inactive labels; otherwise a popup
        // opened later would keep its former texts. An id without a text is shown as the id
        // itself, so a missing entry still gives a label that can be measured.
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
            // The labels report the layout made in the frame above, so this has to follow Shoot or
            // RunFrames.
            for (Text* text : popup.FindAllInChildren<Text>(Search::ActiveOnly))
                EXPECT_TRUE(text->LastLayout().fits) << name << ": \"" << text->GetText() << "\" is cut";
            // Overlap is checked within a group only. Parts that may lie on one another belong in
            // different groups, and a part can be named in several.
            for (const auto& parts : groups) {
                std::vector<Rect> rects;
                for (const char* path : parts) {
                    Entity* part = popup.Find(path);
                    // The assertion leaves this function only: the calling test goes on with its
                    // next popup.
                    ASSERT_NE(part, nullptr) << path;
                    // A hidden part is neither checked nor remembered, so a group may name parts
                    // that only some states of the popup show.
                    if (!part->IsActiveInHierarchy())
                        continue;
                    const Rect rect = RectOf(*part).ScreenRect();
                    // The strip is 160 canvas units high, while the rectangle is in screen pixels:
                    // at a scale factor of 1.5 the lowest edge allowed is 240. Y grows upward, so
                    // min.y is the bottom edge.
                    EXPECT_GE(rect.min.y, 160 * canvas.ScaleFactor()) << name << ": " << path;
                    EXPECT_GE(rect.min.x, 0) << name << ": " << path;
                    EXPECT_LE(rect.Max().x, screen.x) << name << ": " << path;
                    EXPECT_LE(rect.Max().y, screen.y) << name << ": " << path;
                    // Comparing with the parts already seen covers each pair once: the third part
                    // meets the first and the second.
                    for (const Rect& other : rects)
                        EXPECT_FALSE(rect.Overlaps(other)) << name << ": " << path;
                    rects.push_back(rect);
                }
            }
        }
    }
};

/// An offer's "No, thanks" lies on its card, under the offer's button: not out over the dimmed
/// controls of the screen behind.
void ExpectDeclineOnCard(Entity& popup, const char* offerButton)
{
    // Only the place of the button is checked, not whether it shows, so this holds for a decline
    // that has yet to appear. The popup needs a "Card" and a part at the offerButton path.
    Entity* button = popup.Find("Card/CloseButton");
    ASSERT_NE(button, nullptr) << popup.Name();
    const Rect card = RectOf(*popup.Find("Card")).ScreenRect();
    const Rect decline = RectOf(*button).ScreenRect();
    EXPECT_TRUE(decline.min.x >= card.min.x && decline.min.y >= card.min.y &&
                decline.Max().x <= card.Max().x && decline.Max().y <= card.Max().y)
        << popup.Name();
    // Y grows upward: the decline's top edge must be strictly below the offer button's bottom
    // edge, so even touching edges fail.
    EXPECT_LT(decline.Max().y, RectOf(*popup.Find(offerButton)).ScreenRect().min.y) << popup.Name();
}

TEST_F(SpecialPopupsLook, NothingClipsOrOverlapsInAnyLanguageOrScreenShape)
{
    Start();
    for (const auto [language, tag] : {std::pair{SystemLanguage::Chinese, "zh"},
                                       {SystemLanguage::English, "en"},
                                       {SystemLanguage::Russian, "ru"}}) {
        Speak(language);
        for (const auto& info : redeem->SpecialSkinInfo) {
            View<CharacterPopupView>().Show(info.Name, info.Desc, info.VideoName, true);
            // A video offer gets its close button after three seconds. A shorter wait would leave
            // it hidden, and ExpectTidy would pass over it without a word.
            RunSeconds(3.2f);
            // The parts of the card, the decline at its foot among them.
            ExpectTidy(fmt::format("character-{}-{}", info.VideoName, tag), Popup("CharacterPopup"),
                       {{"Card/Name", "Card/Picture", "Card/Desc", "Card/Tips", "Card/RewardButton",
                         "Card/CloseButton"}});
            ExpectDeclineOnCard(Popup("CharacterPopup"), "Card/RewardButton");
            View<CharacterPopupView>().Hide();
        }
        for (const int guide : {0, 1}) {
            Send(Events::PopupGuide, guide);
            RunSeconds(0.4f);
            ExpectTidy(fmt::format("guide-{}-{}", guide, tag), Popup("GuidePopup"),
                       {{"Card/Title", "Card/Picture", "Card/Text", "Card/ContinueButton"}});
            // Continue closes the guide and also sets the time scale back to 1, which the guide
            // had set to 0.
            TapOn(*Popup("GuidePopup").Find("Card/ContinueButton"));
        }
        Send(Events::ExitInputDown, Key::Escape);
        RunFrames(1);
        ExpectTidy(fmt::format("exit-{}", tag), Popup("ExitPopup"),
                   {{"Card/Title", "Card/Emoji", "Card/Text", "Card/CancelButton", "Card/SureButton",
                     "Card/CloseButton"}});
        // Cancelling closes the question and lets time run again before the respawn offer opens.
        TapOn(*Popup("ExitPopup").Find("Card/CancelButton"));
        Send(LevelEvents::Respawn);
        RunFrames(1);
        ExpectTidy(fmt::format("respawn-{}", tag), Popup("RespawnPopup"),
                   {{"Card/Title", "Card/Heart", "Card/Text", "Card/RespawnButton", "Card/CloseButton"}});
        ExpectDeclineOnCard(Popup("RespawnPopup"), "Card/RespawnButton");
        View<RespawnPopupView>().Hide();
    }
}

TEST_F(SpecialPopupsLook, TheHostsRewardShareConsentAndRateUsPopupsFitInEveryLanguage)
{
    // Start binds controllers for the special popups only. The platform popups are added to the
    // same root afterwards and are driven through their views.
    Start();
    ::GameScenes::BuildPlatformPopups(root);
    RunFrames(1);
    using RewardType = RewardPopupView::RewardType;
    for (const auto [language, tag] : {std::pair{SystemLanguage::Chinese, "zh"},
                                       {SystemLanguage::English, "en"},
                                       {SystemLanguage::Russian, "ru"}}) {
        Speak(language);
        // Speak changes the localized labels alone; the device's language is set as well for code
        // that asks the device.
        Device::Get().language = language;
        for (const auto [type, name] : {std::pair{RewardType::FollowDy, "follow"},
                                        {RewardType::CreateShortcut, "shortcut"},
                                        {RewardType::LaunchFromDesktop, "desktop"},
                                        {RewardType::Share, "share"}}) {
            View<RewardPopupView>().Show(type);
            // Shine, skin and diamond stand in separate groups: each must keep clear of the title
            // and the claim button, but they are not compared with one another.
            ExpectTidy(fmt::format("reward-{}-{}", name, tag), Popup("RewardPopup"),
                       {{"Card/Title", "Card/Shine", "Card/ClaimButton"},
                        {"Card/Title", "Card/Skin", "Card/ClaimButton"},
                        {"Card/Title", "Card/Diamond", "Card/ClaimButton"}});
            View<RewardPopupView>().Hide();
        }
        View<SharePopupView>().Show();
        RunSeconds(3.2f);
        ExpectTidy(fmt::format("share-{}", tag), Popup("SharePopup"),
                   {{"Card/Title", "Card/Preview", "Card/Text", "Card/ShareButton", "Card/CloseButton"}});
        ExpectDeclineOnCard(Popup("SharePopup"), "Card/ShareButton");
        View<SharePopupView>().Hide();
        View<GdprPopupView>().Show();
        // The "Agree" part is compared with the check box alone, not with the text or the buttons.
        ExpectTidy(fmt::format("consent-{}", tag), Popup("GdprPopup"),
                   {{"Card/Title", "Card/Icon", "Card/Text", "Card/CheckBox", "Card/PolicyButton",
                     "Card/PlayButton"},
                    {"Card/Agree", "Card/CheckBox"}});
        View<GdprPopupView>().Hide();
        View<RateUsPopupView>().Show();
        RunSeconds(0.5f);
        ExpectTidy(fmt::format("rate-{}", tag), Popup("RateUsPopup"),
                   {{"Card/Title", "Card/Stars", "Card/Text", "Card/RateButton", "Card/CloseButton"}});
        View<RateUsPopupView>().Hide(true);
    }
    // The device outlives the test, so the language is put back for those that follow.
    Device::Get().language = SystemLanguage::English;
}

} // namespace
