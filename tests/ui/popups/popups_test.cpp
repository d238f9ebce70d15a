/*
 * Tests the popup manager and the base popup classes with three sample popups instead of the
 * game's own. A request goes from the manager to the popup registered for its type, which shows
 * its view or declines; the close task or routine handed back ends when that showing ends. The
 * fixture draws its own sprites and lays out real panels, so the tests can also check presses,
 * scaling and rendered pixels. The sample controllers expose their payload, routine and frame
 * count, which lets a test see inside a showing.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/font.h"
#include "engine/canvas/text.h"
#include "engine/core/device.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/storage/resources.h"
#include "framework/framework_test.h"
#include "support/canvas_test.h"
#include "ui/popups/popups_controller.h"

using namespace Engine;
using namespace Engine::Ui;
using namespace Game::Constants;
using namespace Game::Controllers::Popups;
using namespace Game::DataTypes;
using namespace Game::Services;
using namespace Game::Views::Popups;
using namespace Testing;

namespace PopupsDemo {

/// A rounded panel, and a button with a darker lip below its face, each 200×200 with 60-pixel corners.
constexpr const char* PanelSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<rect x="0" y="0" width="200" height="200" rx="60" fill="#FFF4DC"/>
<rect x="10" y="10" width="180" height="180" rx="52" fill="none" stroke="#F2C66D" stroke-width="8"/></svg>)";
// The face is 184 high and starts at the top, while the lip reaches down to 200, so 16 pixels of
// the darker green stay visible below.
constexpr const char* ButtonSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200">
<rect x="0" y="16" width="200" height="184" rx="60" fill="#2E7D32"/>
<rect x="0" y="0" width="200" height="184" rx="60" fill="#66BB6A"/>
<rect x="14" y="10" width="172" height="60" rx="30" fill="#FFFFFF" fill-opacity="0.25"/></svg>)";

/// One view type to each sample popup, as the scene binds each view under its own type.
template <int N>
class SampleView : public BasePopupView {
public:
    using BasePopupView::BasePopupView;

    // Opens the panel to the tests, which read its scale during the pop-in and its rectangle on
    // screen.
    Entity& Panel() const { return _panel; }
};

/// A popup that shows its view after an optional delay of scaled time and counts the frames while shown,
/// or declines every request.
template <int N>
class SamplePopup : public BasePopupController<RevivePopupData> {
public:
    explicit SamplePopup(SampleView<N>& view) : BasePopupController(view) {}

    float showDelay = 0;
    bool declines = false;
    int frames = 0;
    // Kept so that a test can ask whether the routine is still running after a restart.
    Corvix::Essence::CorvixRoutine counter;

    // Null when the request came without data.
    const RevivePopupData* Data() const { return PopupData.get(); }
    void Decline() { Cancel(); }

private:
    void OnShowPopup() override
    {
        // Returns before the counter starts, so a declined request leaves no routine behind and
        // never touches the view.
        if (declines)
            return Cancel();
        // Started ahead of the delay, so frames are counted even while the view is still waiting
        // to appear.
        counter = StartRoutine(Count(this));
        if (showDelay > 0)
            DelayedCall(showDelay, [this] { _view.Show(); });
        else
            _view.Show();
    }

    // Loops without an end of its own, so it runs until something stops it. Being static, it takes
    // the popup as a parameter, which is kept in the coroutine's frame.
    static Routine Count(SamplePopup* popup)
    {
        for (;;) {
            ++popup->frames;
            co_await NextFrame();
        }
    }
};

using WinPopup = SamplePopup<0>;
using RevivePopup = SamplePopup<1>;
using OfferPopup = SamplePopup<2>;

/// Registers the sample popups in place of the game's.
class SamplePopupsController : public PopupsController {
protected:
    // These three types are the whole registry; asking for a different one takes the path for an
    // unregistered popup.
    void OnInitialized() override
    {
        RegisterPopup<WinPopup>(PopupType::Win);
        RegisterPopup<RevivePopup>(PopupType::Revive);
        RegisterPopup<OfferPopup>(PopupType::LimitedOffer);
    }
};

// Sets the flag once the inner routine has ended. The flag is written through a pointer, so it
// must outlive the wait.
Routine Resume(Routine routine, bool* resumed)
{
    co_await std::move(routine);
    *resumed = true;
}

// Stores 1 for a close with true and 0 for one with false, so a caller that starts from -1 can
// tell "not closed yet" from both.
Routine AwaitClose(PopupCloseTask task, int* result)
{
    *result = co_await task ? 1 : 0;
}

} // namespace PopupsDemo

namespace {

using namespace PopupsDemo;

/// A screen with a button on it, three sample popups above it on the canvas, and the manager.
class Popups : public CanvasTest {
protected:
    Popups()
    {
        // The folder has to be set and the two sprites written before the views are added, since
        // AddView loads them by name.
        Device::Get().assetsFolder = assets.Path();
        Files::Write(assets / "sprites/popup_panel.svg", PanelSvg);
        Files::Write(assets / "sprites/popup_button.svg", ButtonSvg);

        Entity& sky = AddPanel("Sky");
        RectOf(sky).Stretch();
        sky.Add<Image>().SetColor(Color::Rgb(0x7EC8F2));
        behind = &AddPanel("Behind");
        RectOf(*behind).SetSizeDelta({600, 200});
        // The button covers 600 to 800 units from the centre and the popup panel reaches only 540,
        // half of 1080. A tap on it therefore meets a popup's backdrop, not its panel.
        RectOf(*behind).SetAnchoredPosition({0, -700});
        behind->Add<Image>().SetColor(Color::Rgb(0xE53935));
        behind->Add<Button>().Clicked.AddListener([this] { ++behindClicks; });

        winView = &AddView<0>("WinPopup");
        reviveView = &AddView<1>("RevivePopup");
        offerView = &AddView<2>("OfferPopup");

        Entity& contextEntity = Entity::Create("Context");
        context = &contextEntity.Add<TestContext>([this](TestContext& context) {
            context.BindInstance(*winView);
            context.BindInstance(*reviveView);
            context.BindInstance(*offerView);
            context.BindController<WinPopup>().NonLazy();
            context.BindController<RevivePopup>().NonLazy();
            context.BindController<OfferPopup>().NonLazy();
            context.Bind<IPopupsManager, SamplePopupsController>();
        });
        RunFrames(1);
        popups = &context->Get<IPopupsManager>();
        win = &context->Find<WinPopup>();
        revive = &context->Find<RevivePopup>();
        offer = &context->Find<OfferPopup>();
    }

    /// A cream panel with a heading, a line of text, a bright claim button and a plain decline button.
    template <int N>
    SampleView<N>& AddView(const std::string& name)
    {
        Entity& entity = AddPanel(name);
        // The backdrop is created before the panel, so the panel lies above it.
        Image& backdrop = AddPanel("Backdrop", &entity).Add<Image>();
        Entity& panel = AddPanel("Panel", &entity);
        RectOf(panel).SetSizeDelta({920, 1080});
        Image& face = panel.Add<Image>(Resources::Load<Sprite>("popup_panel"));
        // A border of 70 holds the whole 60-pixel corner, so slicing stretches just the middle 60
        // pixels (200 - 2 × 70) and the corners keep their shape at any size.
        face.GetSprite()->border = {70, 70, 70, 70};
        face.SetType(Image::Type::Sliced);

        Entity& title = AddPanel("Title", &panel);
        RectOf(title).SetAnchors({0, 1}, {1, 1});
        RectOf(title).SetPivot({0.5f, 1});
        // With the anchors spanning the panel's width, the x delta is a margin: 920 - 120 leaves a
        // title 800 wide.
        RectOf(title).SetSizeDelta({-120, 200});
        RectOf(title).SetAnchoredPosition({0, -70});
        Text& heading = title.Add<Text>("Level complete!", Font::Heading());
        heading.SetFontSize(110);
        heading.SetBestFit(true, 50);
        heading.SetColor(Color::Rgb(0xFFC107));
        heading.SetOutline(Color::Rgb(0x5D4037), 10);

        Entity& body = AddPanel("Body", &panel);
        RectOf(body).SetAnchors({0, 0.5f}, {1, 0.5f});
        RectOf(body).SetSizeDelta({-160, 260});
        RectOf(body).SetAnchoredPosition({0, 110});
        Text& line = body.Add<Text>("+120 gems");
        line.SetFontSize(120);
        line.SetColor(Color::Rgb(0x5D4037));

        // Each call replaces the pointer, so after construction it is the offer view's button. The
        // three views share one layout, so its rectangle also fits the button of whichever view is
        // shown.
        claim = &AddButton(panel, {0, 250}, {700, 220}, "Claim x3");
        Entity& decline = AddButton(panel, {0, 70}, {460, 140}, "No, thanks");
        decline.Get<Image>()->SetColor(Color::Rgb(0xB0BEC5));

        auto& view = entity.Add<SampleView<N>>(BasePopupViewParts{._backdrop = backdrop, ._panel = panel});
        // Views start switched off; a popup's Show brings them up.
        entity.SetActive(false);
        return view;
    }

    // Places a button by its bottom edge, measured up from the panel's bottom. The claim button
    // covers 250 to 470 and the decline button 70 to 210, which leaves 40 between them.
    Entity& AddButton(Entity& panel, Vec2 at, Vec2 size, const std::string& label)
    {
        Entity& button = AddPanel(label, &panel);
        RectOf(button).SetAnchors({0.5f, 0}, {0.5f, 0});
        RectOf(button).SetPivot({0.5f, 0});
        RectOf(button).SetSizeDelta(size);
        RectOf(button).SetAnchoredPosition(at);
        Image& face = button.Add<Image>(Resources::Load<Sprite>("popup_button"));
        face.GetSprite()->border = {70, 70, 70, 70};
        face.SetType(Image::Type::Sliced);
        Entity& text = AddPanel("Label", &button);
        RectOf(text).Stretch({30, 40}, {30, 20});
        Text& caption = text.Add<Text>(label, Font::Heading());
        // The size follows the button's height: 220 gives 99 and 140 gives 63, and best fit may
        // shrink it down to 30.
        caption.SetFontSize(size.y * 0.45f);
        caption.SetBestFit(true, 30);
        caption.SetOutline(Color::Rgb(0x1B5E20), 7);
        // Both buttons of each view add to this one counter.
        button.Add<Button>().Clicked.AddListener([this] { ++claimClicks; });
        return button;
    }

    bool IsOnScreen(const BasePopupView& view) const { return view.GetEntity().IsActiveInHierarchy(); }

    TemporaryFolder assets;
    int behindClicks = 0;
    int claimClicks = 0;
    Entity* behind = nullptr;
    Entity* claim = nullptr;
    SampleView<0>* winView = nullptr;
    SampleView<1>* reviveView = nullptr;
    SampleView<2>* offerView = nullptr;
    TestContext* context = nullptr;
    IPopupsManager* popups = nullptr;
    WinPopup* win = nullptr;
    RevivePopup* revive = nullptr;
    OfferPopup* offer = nullptr;
};

TEST_F(Popups, ShowByTypeWithThePayloadAndCloseTrueOnceTheViewHasFadedOut)
{
    // The fades run on real time: a stopped clock does not hold them.
    Time::SetScale(0);
    int shows = 0;
    winView->PopupShowed.AddListener([&] { ++shows; });
    // The task belongs to this one request and completes when the popup has closed, not when Hide
    // is called.
    const PopupCloseTask task =
        popups->ShowPopupAsync(PopupType::Win, std::make_shared<RevivePopupData>(FailType::Boss));
    ASSERT_TRUE(win->IsShowed());
    ASSERT_NE(win->Data(), nullptr);
    EXPECT_EQ(win->Data()->FailType, FailType::Boss);
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(IsOnScreen(*winView));
    EXPECT_FALSE(revive->IsShowed()) << "only the type asked for";
    EXPECT_FALSE(IsOnScreen(*reviveView));

    // Six frames land in the middle of the fade, hence the loose bounds on alpha.
    RunFrames(6);
    const float scale = winView->Panel().LocalScale().x;
    EXPECT_GT(winView->CanvasGroup().alpha, 0.1f);
    EXPECT_LT(winView->CanvasGroup().alpha, 0.9f);
    EXPECT_GT(scale, BasePopupView::PopInScale) << "the panel pops in";
    EXPECT_FALSE(winView->CanvasGroup().interactable) << "not while it fades in";
    RunSeconds(0.3f);
    EXPECT_EQ(winView->CanvasGroup().alpha, 1);
    EXPECT_EQ(winView->Panel().LocalScale(), Vec3(1));
    EXPECT_TRUE(winView->CanvasGroup().interactable);

    winView->Hide();
    RunFrames(3);
    EXPECT_TRUE(win->IsShowed()) << "shown until the view is gone";
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_LT(winView->Panel().LocalScale().x, 1);
    // Show goes straight to the view here, not through the manager, so no new request is made and
    // the first task is still the one pending. The Hide that follows then closes it once.
    winView->Show();
    winView->Hide();
    EXPECT_EQ(shows, 2) << "a show takes the hide back";
    RunSeconds(0.3f);
    EXPECT_FALSE(IsOnScreen(*winView));
    EXPECT_FALSE(win->IsShowed());
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());

    const PopupCloseTask again = popups->ShowPopupAsync(PopupType::Win);
    EXPECT_EQ(win->Data(), nullptr) << "a request without data leaves none";
    RunSeconds(0.3f);
    winView->Hide();
    RunFrames(2);
    // Root is the parent of the views, so switching it off interrupts the fade two frames in. Once
    // root is back, the view must be off by itself, or it would reappear.
    root.SetActive(false);
    EXPECT_TRUE(again.IsCompleted()) << "a hide that a parent cuts short still closes";
    root.SetActive(true);
    EXPECT_FALSE(IsOnScreen(*winView));
}

TEST_F(Popups, ATypeWithoutAPopupWarnsAndShowsNothing)
{
    // The name in brackets is that of the derived manager class. The three ways of asking, plain,
    // task and routine, each give this same line once.
    const std::string warning = "<color=yellow>[SamplePopupsController] Popup with type \"SkinShop\" is not "
                                "registered</color>";
    popups->ShowPopup(PopupType::SkinShop);
    EXPECT_EQ(TakeWarnings(), Texts{warning});

    const PopupCloseTask task = popups->ShowPopupAsync(PopupType::SkinShop);
    // The task comes back already completed with false, so a caller that awaits it isn't left
    // hanging.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(TakeWarnings(), Texts{warning});

    bool resumed = false;
    context->Root().StartRoutine(Resume(popups->ShowPopupRoutine(PopupType::SkinShop), &resumed));
    EXPECT_TRUE(resumed) << "the routine ends at once";
    EXPECT_EQ(TakeWarnings(), Texts{warning});

    popups->ShowPopup(PopupType::PlayerProgress);
    // A value cast from a plain number is handled like a named type that has no popup: one warning
    // and no view.
    popups->ShowPopup(static_cast<PopupType>(40));
    EXPECT_EQ(TakeWarnings().size(), 2u);
    for (const BasePopupView* view :
         std::initializer_list<const BasePopupView*>{winView, reviveView, offerView})
        EXPECT_FALSE(IsOnScreen(*view));
}

TEST_F(Popups, APopupThatDeclinesClosesWithFalseAndLeavesItsViewAlone)
{
    offer->declines = true;
    const PopupCloseTask task = popups->ShowPopupAsync(PopupType::LimitedOffer);
    ASSERT_TRUE(task.IsCompleted()) << "closed before the request returns";
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(offer->IsShowed());
    EXPECT_FALSE(IsOnScreen(*offerView));

    bool resumed = false;
    context->Root().StartRoutine(Resume(popups->ShowPopupRoutine(PopupType::LimitedOffer), &resumed));
    EXPECT_TRUE(resumed) << "at its first check";

    // One that declines later, while its view stays on screen.
    const PopupCloseTask later = popups->ShowPopupAsync(PopupType::Revive);
    // Asking again while the popup is shown joins the showing in progress, so one decline has to
    // complete both tasks.
    const PopupCloseTask again = popups->ShowPopupAsync(PopupType::Revive);
    int result = -1;
    context->Root().StartRoutine(AwaitClose(later, &result));
    RunSeconds(0.5f);
    // Cancel ends the showing without hiding the view, so the view is expected to stay on screen.
    revive->Decline();
    EXPECT_TRUE(IsOnScreen(*reviveView));
    EXPECT_FALSE(later.Result());
    EXPECT_TRUE(again.IsCompleted()) << "both waits of one showing end";
    // The waiting routine gets a frame to run before its result is read.
    RunFrames(1);
    EXPECT_EQ(result, 0);

    // The sample popups take RevivePopupData, so a payload of another type throws out of ShowPopup
    // itself, before anything is shown.
    EXPECT_THROW(popups->ShowPopup(PopupType::Win, std::make_shared<FreeUpgradePopupData>(nullptr)),
                 std::bad_cast);
    EXPECT_FALSE(win->IsShowed()) << "a payload of another type shows nothing";
}

TEST_F(Popups, TheRoutineResumesOnTheFirstFrameThePopupIsNoLongerShown)
{
    bool resumed = false;
    context->Root().StartRoutine(Resume(popups->ShowPopupRoutine(PopupType::Win), &resumed));
    EXPECT_TRUE(win->IsShowed()) << "shown as the routine starts";
    RunSeconds(1);
    EXPECT_FALSE(resumed);
    // Declining doesn't resume the routine on the spot; it notices at its next check, one frame
    // later.
    win->Decline();
    EXPECT_FALSE(resumed);
    RunFrames(1);
    EXPECT_TRUE(resumed) << "the next frame";

    // Through the view: not before it has faded out.
    resumed = false;
    context->Root().StartRoutine(Resume(popups->ShowPopupRoutine(PopupType::Win), &resumed));
    winView->Hide();
    // Waits for the routine instead of a fixed time, then checks that the view and the popup had
    // both finished by that moment.
    ASSERT_TRUE(RunUntil([&] { return resumed; }));
    EXPECT_FALSE(IsOnScreen(*winView));
    EXPECT_FALSE(win->IsShowed());
}

TEST_F(Popups, RestartHidesEveryShownPopupAndStopsItsRoutines)
{
    const PopupCloseTask winClose = popups->ShowPopupAsync(PopupType::Win);
    const PopupCloseTask reviveClose = popups->ShowPopupAsync(PopupType::Revive);
    // Puts the third popup in a different state from the other two: requested, but still half a
    // second from showing its view when the restart comes.
    offer->showDelay = 1;
    popups->ShowPopup(PopupType::LimitedOffer);
    RunSeconds(0.5f);
    ASSERT_TRUE(win->counter.Routine.IsRunning());
    ASSERT_TRUE(IsOnScreen(*winView) && IsOnScreen(*reviveView));

    context->DispatchEvent(LevelEvents::Restart);
    for (const auto* popup : std::initializer_list<const Corvix::Essence::CorvixRoutine*>{
             &win->counter, &revive->counter, &offer->counter})
        EXPECT_FALSE(popup->Routine.IsRunning());
    // A counter that had survived the restart would raise this number during the next second.
    const int frames = win->frames;
    // Takes the offer to about 1.5 seconds since its request, past its delay of 1, so a delayed
    // call still alive would have shown the view by now.
    RunSeconds(1);
    EXPECT_EQ(win->frames, frames);
    for (const PopupCloseTask& task : {winClose, reviveClose}) {
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.Result()) << "a restart closes as a hide does";
    }
    EXPECT_FALSE(win->IsShowed());
    EXPECT_FALSE(revive->IsShowed());
    EXPECT_FALSE(IsOnScreen(*winView));
    EXPECT_FALSE(IsOnScreen(*reviveView));
    EXPECT_FALSE(IsOnScreen(*offerView)) << "its show delay was stopped, and it never appears";
}

TEST_F(Popups, TheBackdropTakesThePressesMeantForWhatLiesBehind)
{
    const Vec2 centre = RectOf(*behind).ScreenRect().Center();
    Tap(centre);
    ASSERT_EQ(behindClicks, 1) << "the button behind answers while no popup is shown";

    popups->ShowPopup(PopupType::Win);
    // One frame in, the popup is still fading and not yet interactable, but its backdrop must
    // already hold presses back.
    RunFrames(1);
    Tap(centre);
    RunSeconds(0.5f);
    Tap(centre);
    EXPECT_EQ(behindClicks, 1) << "not through the popup, fading in or shown";

    const Vec2 button = RectOf(*claim).ScreenRect().Center();
    Tap(button);
    EXPECT_EQ(claimClicks, 1) << "the popup's own button answers";

    winView->Hide();
    // Long enough for the fade-out to end, after which the backdrop no longer covers the button.
    RunSeconds(0.5f);
    Tap(centre);
    EXPECT_EQ(behindClicks, 2);
}

TEST_F(Popups, ASampleLooksWholeAt9x16And3x4)
{
    struct Case {
        const char* name;
        Vec2 screen;
    };
    for (const auto& [name, screen] : {Case{"9x16", {1080, 1920}}, {"3x4", {1080, 1440}}}) {
        SetScreen(screen);
        popups->ShowPopup(PopupType::Win);
        RunSeconds(0.5f);
        const Picture picture = Shoot(std::string("popup-") + name);

        const Rect panel = RectOf(winView->Panel()).ScreenRect();
        // Half a pixel of slack on each side absorbs rounding in the layout.
        const auto inside = [](Rect outer, Rect inner) {
            return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
                   inner.Max().x <= outer.Max().x + 0.5f && inner.Max().y <= outer.Max().y + 0.5f;
        };
        EXPECT_TRUE(inside({{0, 0}, screen}, panel)) << name;
        for (const auto& child : winView->Panel().Children())
            EXPECT_TRUE(inside(panel, RectOf(*child).ScreenRect())) << name << " " << child->Name();
        // Covers the button captions as well as the title and body, as it searches the whole view.
        for (Text* text : winView->GetEntity().FindAllInChildren<Text>())
            EXPECT_TRUE(text->LastLayout().fits) << name << " " << text->GetText();
        // The sky is darkened around the panel, and the panel is not.
        const Color dimmed = picture.At({screen.x * 0.05f, panel.min.y * 0.5f});
        const Color sky = Color::Rgb(0x7EC8F2);
        // The backdrop leaves 40% of the sky's colour: its blue is 242 / 255, about 0.95, so about
        // 0.38 is expected.
        EXPECT_NEAR(dimmed.b, sky.b * 0.4f, 0.03f) << name;
        // Samples 40 pixels in from the panel's edge. The title and the decline button both start
        // 70 units from theirs, so the point should hit bare cream, whose red is full.
        EXPECT_GT(picture.At({panel.Center().x, panel.Max().y - 40}).r, 0.9f) << name;

        // Closes the popup before the next screen size, so each case begins with a fresh showing.
        winView->Hide();
        RunSeconds(0.5f);
    }
}

} // namespace
