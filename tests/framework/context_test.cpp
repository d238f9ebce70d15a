/*
 * Runs whole contexts in a simulated engine: a test builds entities, adds a TestContext with an
 * install function, steps frames and compares the journal with the lines it expects. Settings and
 * scene lookups feed the bindings, the bindings feed a tree of controllers under Root, and that
 * tree then receives frames, events, quit and disposal. Entities, settings and scene components
 * have to be in place before the first frame, because a context initializes itself then unless
 * told not to, and it does so only once.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "framework_test.h"

#include <algorithm>

using namespace Corvix::Essence;
using namespace Engine;
using namespace Testing;

namespace ContextDemo {

// The scene side of a button. The tests fire Clicked by hand, and the label tells one view from
// another in the journal.
class ButtonView : public Component {
public:
    using Component::Component;
    std::string label;
    Signal<> Clicked;
};

class Clock : public Component {
public:
    using Component::Component;
};

struct GameSettings {
    // Differs from the 2 that a test supplies, so the manager's note shows whether the given
    // object or a fresh one was injected.
    float speed = 1;
};

/// Serves one button.
class ButtonController : public Controller {
public:
    // The view has to outlive this controller, which keeps a reference to it and uses its label in
    // both notes.
    ButtonController(Journal& journal, ButtonView& view) : _journal(journal), _view(view)
    {
        _view.Clicked.AddListener(this, &ButtonController::OnClicked);
    }

private:
    void OnClicked() { _journal.Note(_view.label + " clicked"); }
    void OnInitialized() override { _journal.Note(_view.label + " initialized"); }

    Journal& _journal;
    ButtonView& _view;
};

struct IManager {
    virtual ~IManager() = default;
};

// Bound under IManager, which says nothing of controllers, so the context has to look at the
// implementing class to see that it belongs in the tree.
class Manager : public Controller, public IManager {
public:
    explicit Manager(Journal& journal, GameSettings& settings)
    {
        journal.Note(fmt::format("manager {}", settings.speed));
    }
};

// Keeps references to the lists it is given, so a test can check by address that they are the
// container's own vectors and not copies.
struct Shelf {
    Shelf(std::vector<ButtonView*>& buttons, std::vector<GameSettings*>& empty)
        : buttons(buttons), empty(empty)
    {}
    std::vector<ButtonView*>& buttons;
    std::vector<GameSettings*>& empty;
};

// Two empty classes, so that Find can tell the editor's controller from the game's by type alone.
class EditorController : public Controller {};
class GameController : public Controller {};

} // namespace ContextDemo

namespace {

using namespace ContextDemo;
using A = Probe<'a'>;
using B = Probe<'b'>;
using C = Probe<'c'>;

class Contexts : public FrameworkTest {};

TEST_F(Contexts, WithoutAutomaticInitializationOnlyOnStartRuns)
{
    // The false turns automatic initialization off, so three frames pass without A being created.
    TestContext& context = MakeContext([](TestContext& context) { context.BindController<A>(); }, false);
    context.onStart = [&] { journal.Note("start"); };
    RunFrames(3);
    EXPECT_EQ(journal.Take(), Texts{"start"});
    EXPECT_TRUE(context.Root().Children().empty());

    // Creates A below the root. From here on a second Initialize and late settings are refused
    // with the same text.
    context.Initialize();
    EXPECT_EQ(context.Root().Children().size(), 1u);
    EXPECT_EQ(ErrorOf([&] { context.Initialize(); }), "Context already initialized!");
    EXPECT_EQ(ErrorOf([&] { context.AddSettings(std::make_shared<GameSettings>()); }),
              "Context already initialized!");
}

TEST_F(Contexts, EveryContextIsAnnouncedWhenCreated)
{
    std::vector<ContextBase*> created;
    ContextBase::ContextCreated().AddListener([&](ContextBase& context) { created.push_back(&context); });
    Entity& inactive = Entity::Create("Later");
    // A context on an inactive entity isn't announced until the entity is switched on, so the one
    // made first here comes second in the list.
    inactive.SetActive(false);
    TestContext& later = MakeContext(nullptr, true, &inactive);
    TestContext& first = MakeContext(nullptr);
    EXPECT_EQ(created, std::vector<ContextBase*>{&first});
    inactive.SetActive(true);
    EXPECT_EQ(created, (std::vector<ContextBase*>{&first, &later}));
}

TEST_F(Contexts, TheTreeGetsTheFrameWithItsDeltaCapped)
{
    MakeContext([](TestContext& context) { context.BindController<A>(); });
    // The first frame also initializes the tree; its lines are dropped so that the cases see plain
    // frames only.
    RunFrames(1);
    journal.Take();
    struct Case {
        float frame;
        float delta;
    };
    // A frame of 0.2 s reaches the tree as 0.05, the cap, while 0.01 lies below it and passes
    // unchanged.
    for (const auto& [frame, delta] : {Case{0.2f, 0.05f}, {0.01f, 0.01f}}) {
        RunFrames(1, frame);
        const Texts lines = journal.Take();
        // Counting the line, and not comparing the whole journal, keeps the case independent of
        // how many physics steps the frame holds.
        EXPECT_EQ(std::ranges::count(lines, fmt::format("a update {}", delta)), 1) << frame;
        EXPECT_EQ(std::ranges::count(lines, fmt::format("a late {}", delta)), 1) << frame;
    }
    Time::SetScale(0);
    RunFrames(1);
    EXPECT_EQ(journal.Take(), (Texts{"a update 0", "a late 0"})) << "no physics step at time scale 0";
}

TEST_F(Contexts, LosingFocusOrPausingStopsTheFramesButNotEventsOrRoutines)
{
    const CorvixEvent<> ping;
    struct Case {
        bool isAuthoringTool;
        bool pause;
        bool stops;
    };
    // Losing focus stops the frames except in the authoring tool, while pausing stops them in
    // both.
    for (const auto& [isAuthoringTool, pause, stops] :
         {Case{false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}}) {
        device.isAuthoringTool = isAuthoringTool;
        Restart();
        TestContext& context = StartContext([](TestContext& context) { context.BindController<A>(); });
        A& a = context.Find<A>();
        a.AddListener(ping, [&] { journal.Note("ping"); });
        pause ? application->SetPaused(true) : application->SetFocus(false);
        // Queued after the focus or pause change, so its note shows that routines go on in a frame
        // that the tree may not get.
        a.DelayedCall(0, [&] { journal.Note("routine"); });
        journal.Take();
        RunFrames(1);
        a.DispatchEvent(ping);
        // When frames run, the routine falls between update and late update. The ping comes last
        // in both lists because it is dispatched by hand after the frame.
        const Texts expected =
            stops ? Texts{"routine", "ping"}
                  : Texts{"a physics", "a update 0.016666668", "routine", "a late 0.016666668", "ping"};
        EXPECT_EQ(journal.Take(), expected) << isAuthoringTool << pause;
        pause ? application->SetPaused(false) : application->SetFocus(true);
        RunFrames(1);
        EXPECT_EQ(journal.Take().size(), 3u) << "physics, update and late update again";
    }
}

TEST_F(Contexts, MediatorsAreTheRootsFirstChildrenInTheOrderOfTheirViews)
{
    Entity& entity = Entity::Create("Context");
    for (const char* label : {"left", "right"}) {
        Entity& button = entity.AddChild(label);
        button.Add<ButtonView>().label = label;
        // The right view is inactive but gets its mediator all the same, which makes three
        // children together with A.
        button.SetActive(std::string(label) == "left");
    }
    TestContext& context = MakeContext(
        [](TestContext& context) {
            context.BindController<A>();
            context.BindMediator<ButtonController, ButtonView>();
        },
        true, &entity);
    RunFrames(1);
    EXPECT_EQ(journal.Take()[0], "left initialized");
    ASSERT_EQ(context.Root().Children().size(), 3u);
    // The first journal line rules out A at place 0 and this cast rules it out at place 1, so A
    // comes after both mediators even though it was bound first.
    EXPECT_NE(dynamic_cast<ButtonController*>(context.Root().Children()[1].get()), nullptr);
    // Fires one view's own signal, so only the mediator made for that view answers, not its twin.
    entity.FindInChildren<ButtonView>()->Clicked.Invoke();
    EXPECT_EQ(journal.Take(), Texts{"left clicked"});
}

TEST_F(Contexts, SettingsHierarchyAndListsAreBoundBeforeTheBindings)
{
    Entity& entity = Entity::Create("Context");
    entity.AddChild("Hidden").Add<ButtonView>().label = "hidden";
    entity.Find("Hidden")->SetActive(false);
    entity.AddChild("Shown").Add<ButtonView>().label = "shown";
    TestContext& context = MakeContext(
        [](TestContext& context) {
            // The single form takes the first view in the hierarchy, inactive or not, which is why
            // the label below is "hidden". The list form takes both views in hierarchy order.
            context.BindFromHierarchy<ButtonView>();
            context.BindListFromHierarchy<ButtonView>();
            context.BindEmptyList<GameSettings>();
            context.Bind<Shelf>();
            context.Bind<IManager, Manager>();
        },
        true, &entity);
    // The context initializes in the frame below, so settings and scene components can still be
    // added after it was made.
    context.AddSettings(std::make_shared<GameSettings>(GameSettings{2}));
    Component& clock = entity.Add<Clock>();
    context.AddSceneComponent(clock);
    RunFrames(1);
    EXPECT_EQ(&context.Get<Clock>(), &clock);
    EXPECT_EQ(journal.Take(), Texts{"manager 2"}) << "a controller bound under an interface is created too";
    EXPECT_EQ(context.Get<ButtonView>().label, "hidden");
    const Shelf& shelf = context.Get<Shelf>();
    ASSERT_EQ(shelf.buttons.size(), 2u);
    EXPECT_EQ(shelf.buttons[1]->label, "shown");
    EXPECT_EQ(&shelf.empty, &context.Get<std::vector<GameSettings*>>());
    // The cast goes across from the IManager base to the full object, and so proves that the
    // controller in the tree and the instance under the interface are one.
    EXPECT_EQ(&context.Find<Manager>(), dynamic_cast<Manager*>(&context.Get<IManager>()));
}

TEST_F(Contexts, AFailedInitializationLeavesTheContextUninitialized)
{
    struct Case {
        TestContext::Install install;
        int settings;
        std::string error;
    };
    // Two settings objects of one class collide when the second is bound. The other two cases look
    // for a view on an entity that has none.
    for (const auto& [install, settings, error] :
         {Case{nullptr, 2, "Service with type ContextDemo.GameSettings is already binded."},
          {[](TestContext& context) { context.BindFromHierarchy<ButtonView>(); }, 0,
           "Can't find component ContextDemo.ButtonView in hierarchy."},
          {[](TestContext& context) { context.BindMediator<ButtonController, ButtonView>(); }, 0,
           "Can't find any components of type ContextDemo.ButtonView in hierarchy."}}) {
        TestContext& context = MakeContext(install);
        for (int i = 0; i < settings; ++i)
            context.AddSettings(std::make_shared<GameSettings>());
        RunFrames(1);
        EXPECT_FALSE(context.IsInitialized());
        // The failure is logged and doesn't leave the frame as an exception, so it is read from
        // the log and not through ErrorOf.
        EXPECT_EQ(TakeErrors(), Texts{error});
        // Removed at once, so that the frames and errors of one case don't mix with those of the
        // next.
        context.GetEntity().DestroyNow();
    }
}

TEST_F(Contexts, LazySingleControllersAreCreatedInBindingOrder)
{
    TestContext& context = StartContext([](TestContext& context) {
        context.BindController<B>();
        // C is NonLazy and the 'd' probe is bound as multiple, so the context creates neither. B
        // and A are left and keep the order of their bindings; plain Bind is enough for a
        // controller.
        context.BindController<C>().NonLazy();
        context.Bind<Probe<'d'>>().AsMultiply();
        context.Bind<A>();
    });
    // Holds the initialization and the first frame. Each controller is initialized and enabled
    // before the next one, but then each phase of the frame visits both before the next phase
    // starts.
    EXPECT_EQ(journal.Take(), (Texts{"b initialized", "b enabled", "a initialized", "a enabled", "b physics",
                                     "a physics", "b update 0.016666668", "a update 0.016666668",
                                     "b late 0.016666668", "a late 0.016666668"}));
    EXPECT_EQ(context.Root().Children().size(), 2u);
}

TEST_F(Contexts, DestructionDisposesTheTreeThenTheContainerAndQuitReachesAll)
{
    TestContext& context = StartContext([](TestContext& context) {
        context.BindController<A>();
        context.BindController<B>();
    });
    // An inactive controller gets no frames but still hears quit and is disposed, so b appears
    // twice in the list below.
    context.Find<B>().SetActive(false);
    context.onDispose = [&] {
        // Counts when the hook runs, not when it is set. The 0 shows that the container has been
        // emptied by then.
        journal.Note(fmt::format("context disposed, {} bindings", context.Container().Bindings().size()));
    };
    journal.Take();
    Restart();
    EXPECT_EQ(journal.Take(),
              (Texts{"a quit", "b quit", "a disposed", "b disposed", "context disposed, 0 bindings"}));
}

TEST_F(Contexts, AContextAdoptsTheContextsOfTheScenesThatItLoads)
{
    const CorvixEvent<> local;
    // Sent from any one context, this event reaches listeners in the others as well, while the
    // local one stays in the context of its sender.
    const CorvixEvent<std::string> shared = CorvixEvent<std::string>().CrossContext();
    Scenes::Register("Main", [this](Entity& root) {
        root.AddChild("Game").Add<TestContext>([this](TestContext& game) {
            game.BindInstance(journal);
            game.BindController<GameController>();
        });
        root.AddChild("Inactive").SetActive(false);
        // This context sits on an inactive entity and isn't adopted: the count for the scene below
        // is 1, not 2.
        root.Find("Inactive")->Add<TestContext>(nullptr);
    });
    TestContext& editor =
        StartContext([](TestContext& context) { context.BindController<EditorController>(); });
    EditorController& tool = editor.Find<EditorController>();
    tool.AddListener(shared, [&](const std::string& text) { journal.Note("editor hears " + text); });
    tool.AddListener(local, [&] { journal.Note("editor hears local"); });

    // The load is started through the tool, and so the tool's context becomes the parent of what
    // the scene brings in.
    const CorvixRoutine load = tool.StartRoutine(tool.LoadSceneAsync("Main"));
    ASSERT_TRUE(RunUntil([&] { return !load.Routine.IsRunning(); }));
    auto& game = *Scenes::Find("Main")->Root().Find("Game")->Get<TestContext>();
    EXPECT_TRUE(game.IsInitialized());
    EXPECT_EQ(game.ParentContext(), &editor);
    EXPECT_EQ(editor.GetSceneContexts("Main").size(), 1u);
    GameController& player = game.Find<GameController>();
    player.AddListener(shared, [&](const std::string& text) { journal.Note("game hears " + text); });
    player.AddListener(local, [&] { journal.Note("game hears local"); });
    game.onDispose = [&] { journal.Note("game disposed"); };

    player.DispatchEvent(shared, "level");
    player.DispatchEvent(local);
    tool.DispatchEvent(local);
    EXPECT_EQ(journal.Take(),
              (Texts{"editor hears level", "game hears level", "game hears local", "editor hears local"}));

    // Both calls are still waiting when the game goes. The journal after the unload has neither,
    // so disposal cancels them.
    player.DelayedCall(0.1f, [&] { journal.Note("game's delayed call"); });
    player.NextFrameCall([&] { journal.Note("game's next frame"); });
    // The start of the routine runs inside this call, so the link to the parent is already gone on
    // the next line, with no frame between.
    const CorvixRoutine unload = tool.StartRoutine(tool.UnloadSceneAsync("Main"));
    EXPECT_EQ(game.ParentContext(), nullptr) << "let go before the scene is deactivated";
    EXPECT_TRUE(editor.GetSceneContexts("Main").empty());
    ASSERT_TRUE(RunUntil([&] { return !unload.Routine.IsRunning(); }));
    EXPECT_EQ(Scenes::Find("Main"), nullptr);
    EXPECT_EQ(journal.Take(), Texts{"game disposed"});
    // The game's listener went with its context, so only the editor answers.
    tool.DispatchEvent(shared, "again");
    EXPECT_EQ(journal.Take(), Texts{"editor hears again"});
}

} // namespace
