#include "ui/popups/special_popups_test.h"

#include "engine/canvas/image.h"
#include "engine/storage/resources.h"
#include "game/data/level_events.h"

#include <set>

using namespace Engine;
using namespace Game::Constants;
using namespace Game::Views::Canvas;
using namespace Testing;
using Game::Models::SpecialAbility;

namespace {

class CharacterOffer : public SpecialPopups {
protected:
    Entity& offer() { return Popup("CharacterPopup"); }
    // Finds hidden parts too, since the tests also ask about buttons that must not show.
    Entity& Part(const char* path) { return *offer().Find(path); }

    /// The redeem chain of a level load is done, on this level.
    void Offer(int level)
    {
        // The level is set before the event, because the offer is decided when the redeem chain
        // closes. The journal is emptied in between, so that what it holds afterwards comes from
        // this offer alone.
        model.Level = level;
        journal.Take();
        Send(Events::CloseRedeemPopup);
        // These 0.4 seconds count towards the offer's own delays; the timings in the tests add
        // them in.
        RunSeconds(0.4f);
    }
};

TEST_F(CharacterOffer, NoneBeforeLevelTwoFreeOnItAndForAReadyVideoAfter)
{
    struct Case {
        int level;
        bool isReady;
        bool opens;
        bool isFree;
    };
    Start();
    // Levels 0 and 1 offer nothing even with a video ready, level 2 offers for free even without
    // one, and from level 3 on the video decides.
    for (auto [level, isReady, opens, isFree] : {Case{0, true, false, false},
                                                 {1, true, false, false},
                                                 {2, false, true, true},
                                                 {3, true, true, false},
                                                 {3, false, false, false},
                                                 {7, true, true, false}}) {
        // This installs a new host, so it must come before the offer that asks it.
        Ready(isReady ? Texts{"level_up_mfzs"} : Texts{});
        // Without this a case that opens nothing would still find the popup of the case before it.
        View<CharacterPopupView>().Hide();
        Offer(level);
        const std::string name = fmt::format("level {}, video {}", level, isReady ? "ready" : "not ready");
        EXPECT_EQ(IsShown(offer()), opens) << name;
        EXPECT_EQ(journal.Take(), Texts{opens ? "hide mini video" : "show mini video"}) << name;
        if (!opens)
            continue;
        EXPECT_EQ(IsShown(Part("Card/RewardButton/Face/Video")), !isFree) << name;
        EXPECT_EQ(IsShown(Part("Card/Tips")), !isFree) << name;
        // Offer has already run 0.4 s, so this makes 2.8 s, just short of the three; the 0.4 s
        // that follow make it 3.2 s.
        RunSeconds(2.4f);
        EXPECT_FALSE(IsShown(Part("Card/CloseButton"))) << name;
        RunSeconds(0.4f);
        // Three seconds of game time bring the close button to a video offer; a free one never has one.
        EXPECT_EQ(IsShown(Part("Card/CloseButton")), !isFree) << name;
        EXPECT_FALSE(IsShown(Part("Card/ByteCloseButton"))) << name;
    }
}

TEST_F(CharacterOffer, OnlyLaterOffersOpenTheInterstitialAfterAMomentEvenWhenClosedAtOnce)
{
    Start({"level_up_mfzs", "extra_win"}, "oppo");
    Offer(3);
    // With the 0.4 s of Offer this is 1.9 s, well past the 1.25 s at which a later offer opens the
    // interstitial.
    RunSeconds(1.5f);
    EXPECT_EQ(HostCalls("openAd(\"extra_win\")"), 0) << "the scene's first offer";

    View<CharacterPopupView>().Hide();
    Offer(3);
    // Together with Offer this is 3.4 s, enough for the close button to be there for the tap.
    // HostCalls emptied the infos above, so the count below belongs to the second offer.
    RunSeconds(3);
    TapOn(Part("Card/CloseButton"));
    EXPECT_FALSE(IsShown(offer()));
    EXPECT_EQ(HostCalls("openAd(\"extra_win\")"), 1) << "1.25 s after the second, although it has closed";
}

TEST_F(CharacterOffer, AnOfferEndsTheLastAbilityAndTakingOneSetsItsOwn)
{
    Start();
    Offer(2);
    journal.Take();
    TapOn(Part("Card/RewardButton"));
    EXPECT_FALSE(IsShown(offer()));
    // The offer chooses the character, so the test finds out which one was taken by its ability
    // and expects that one's pendant in the journal.
    const Game::Configs::SpecialSkinInfo* taken = nullptr;
    for (const auto& info : redeem->SpecialSkinInfo)
        if (info.SpecialAbility == model.CurSpecialAbility)
            taken = &info;
    ASSERT_NE(taken, nullptr) << "a free character is taken at once";
    EXPECT_NE(model.CurSpecialAbility, SpecialAbility::None);
    EXPECT_EQ(journal.Take(),
              Texts({"click", fmt::format("replace character {}", taken->PendantIndex), "show mini video"}));

    // The next level's offer, declined: the ability does not carry over; nor to a level without one.
    Offer(3);
    // The old ability goes as soon as the offer opens, before the player has answered.
    EXPECT_EQ(model.CurSpecialAbility, SpecialAbility::None);
    RunSeconds(3);
    TapOn(Part("Card/CloseButton"));
    EXPECT_EQ(model.CurSpecialAbility, SpecialAbility::None);
    // Set by hand, because declining left none. Level 1 makes no offer, yet the ability must still
    // be cleared.
    model.CurSpecialAbility = SpecialAbility::BigSize;
    Offer(1);
    EXPECT_EQ(model.CurSpecialAbility, SpecialAbility::None);
}

TEST_F(CharacterOffer, AWatchedVideoTakesTheCharacterAndAFailedOneLeavesTheOfferOpen)
{
    Start();
    Offer(4);
    journal.Take();
    TapOn(Part("Card/RewardButton"));
    host->Finish("level_up_mfzs", false);
    RunFrames(2);
    EXPECT_TRUE(IsShown(offer()));
    EXPECT_EQ(model.CurSpecialAbility, SpecialAbility::None);
    // Only the click is noted: the offer is still open, so the mini video does not come back.
    EXPECT_EQ(journal.Take(), Texts{"click"});

    TapOn(Part("Card/RewardButton"));
    host->Finish("level_up_mfzs", true);
    RunFrames(2);
    EXPECT_FALSE(IsShown(offer()));
    EXPECT_NE(model.CurSpecialAbility, SpecialAbility::None);
}

TEST_F(CharacterOffer, TheDevelopersKeyFourOffersToo)
{
    Start();
    // Level 2 offers for free, so the key does not depend on a ready video.
    model.Level = 2;
    InputFeed::KeyDown(Key('4'));
    RunFrames(1);
    InputFeed::KeyUp(Key('4'));
    RunFrames(1);
    EXPECT_TRUE(IsShown(offer()));
}

TEST_F(CharacterOffer, EveryShippedCharacterHasItsPictureItsTextsAndAnAbility)
{
    Start();
    auto texts = ::GameScenes::LocalizedTexts();
    std::set<SpecialAbility> abilities;
    std::set<int> pendants;
    for (const auto& info : redeem->SpecialSkinInfo) {
        View<CharacterPopupView>().Show(info.Name, info.Desc, info.VideoName, true);
        // The errors are taken after each character, so a missing picture is reported with the
        // name it belongs to.
        EXPECT_TRUE(TakeErrors().empty()) << info.Name << ": picture " << info.VideoName;
        EXPECT_TRUE(texts->GetLocalizedText(info.Name).has_value()) << info.Name;
        EXPECT_TRUE(texts->GetLocalizedText(info.Desc).has_value()) << info.Desc;
        abilities.insert(info.SpecialAbility);
        pendants.insert(info.PendantIndex);
    }
    // The comparison is exact: a shipped character with another ability needs a change here.
    // Characters may share an ability, but not a pendant.
    EXPECT_EQ(abilities,
              (std::set{SpecialAbility::BigSize, SpecialAbility::IgnoreWall, SpecialAbility::GetDiamonds}));
    // A set drops duplicates, so pendants 1, 2, 2 would give a size of 2 against 3 characters.
    EXPECT_EQ(pendants.size(), redeem->SpecialSkinInfo.size()) << "each its own pendant";

    // A picture number that the view has not is the settings' error, and changes no picture.
    View<CharacterPopupView>().Show("character_titan", "character_titan_desc", "9", true);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

class ExitQuestion : public SpecialPopups {
protected:
    Entity& question() { return Popup("ExitPopup"); }
    Entity& guide() { return Popup("GuidePopup"); }
};

TEST_F(ExitQuestion, TheBackKeyStopsTimeOnceAndSwapsTheAdvertEveryTime)
{
    Start({"exit_game"});
    Time::SetScale(0.25f);
    Back();
    EXPECT_TRUE(IsShown(question()));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(journal.Take(), Texts{"hide mini video"});
    // Counting empties the infos, so what the first key asked of the host is gone before the
    // second key is counted.
    EXPECT_EQ(HostCalls("closeAd(\"load_msg\")"), 1);

    Back();
    EXPECT_EQ(HostCalls("openAd(\"exit_game\")"), 1) << "the second key swaps the adverts again";
    EXPECT_TRUE(journal.Take().empty()) << "and opens nothing more";

    // Cancelling sets the scale to 1, not to the slow motion's quarter that it had before.
    TapOn(*question().Find("Card/CancelButton"));
    EXPECT_FALSE(IsShown(question()));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(journal.Take(), Texts({"click", "show mini video", "exit close"}));
}

TEST_F(ExitQuestion, OpensOverTheGuideAndCancellingClosesBoth)
{
    Start();
    Send(Events::PopupGuide, 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsShown(guide()));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(guide().Find("Card/Picture")->Get<Ui::Image>()->GetSprite(),
              Resources::Load<Ui::Sprite>("guide_obstacles"));

    Back();
    EXPECT_TRUE(IsShown(question()));
    const auto& popups = root.Children();
    // Gives a popup's place among the root's children by comparing addresses. Later children are
    // drawn over earlier ones, so the question needs the higher index.
    const auto indexOf = [&popups](Entity& popup) {
        return std::ranges::find_if(popups, [&popup](const auto& child) { return child.get() == &popup; }) -
               popups.begin();
    };
    EXPECT_GT(indexOf(question()), indexOf(guide())) << "drawn over it";
    // One tap has to undo both popups: if the guide stayed open, the game would be running behind
    // it.
    TapOn(*question().Find("Card/CloseButton"));
    EXPECT_FALSE(IsShown(question()));
    EXPECT_FALSE(IsShown(guide()));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ExitQuestion, ContinueClosesTheGuideAndLetsTimeRun)
{
    Start();
    Send(Events::PopupGuide, 0);
    RunSeconds(0.5f);
    TapOn(*guide().Find("Card/ContinueButton"));
    EXPECT_FALSE(IsShown(guide()));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ExitQuestion, ConfirmingEndsTheApplication)
{
    Start();
    Back();
    TapOn(*question().Find("Card/SureButton"));
    EXPECT_TRUE(Device::Get().isQuitRequested);
    // The device is shared by the tests, so the request to quit is taken back for the next one.
    Device::Get().isQuitRequested = false;
}

TEST_F(ExitQuestion, AChannelWithItsOwnExitDialogGetsTheKeyInstead)
{
    // The last argument makes the host say that it has an exit dialog: the key is passed on to it,
    // no popup opens and time goes on.
    Start({}, "desktop", true);
    Back();
    EXPECT_FALSE(IsShown(question()));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(HostCalls("openExitGame"), 1);
}

TEST_F(SpecialPopups, TheRespawnOfferBringsTheHeroBackForAWatchedVideoOnly)
{
    Start();
    Entity& offer = Popup("RespawnPopup");
    Send(LevelEvents::Respawn);
    RunFrames(1);
    ASSERT_TRUE(IsShown(offer));
    // Drops the notes of the opening, so the list at the end holds the two taps and the respawn
    // only.
    journal.Take();
    TapOn(*offer.Find("Card/RespawnButton"));
    host->Finish("revive_mfzs", false);
    RunFrames(2);
    EXPECT_TRUE(IsShown(offer));
    TapOn(*offer.Find("Card/RespawnButton"));
    host->Finish("revive_mfzs", true);
    RunFrames(2);
    EXPECT_FALSE(IsShown(offer));
    EXPECT_TRUE(model.HasRespawn);
    // Each tap gives a click, but the mini video and the respawn come once, from the video watched
    // to its end.
    EXPECT_EQ(journal.Take(), Texts({"click", "click", "show mini video", "hero respawn"}));
}

} // namespace
