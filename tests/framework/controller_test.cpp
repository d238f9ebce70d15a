/*
 * Pins down how a tree of controllers behaves, partly with probes made by hand, whose hooks write
 * to the journal, and partly with controllers that a started context creates from its bindings.
 * The expected journals fix the order in which initialization, frames, quit and disposal walk the
 * tree, and what activity, moves and disposal change in later walks. Take empties the journal, so
 * a comparison covers only what happened since the one before.
 */
#include "framework/essence/data_controller.h"
#include "framework_test.h"

using namespace Corvix::Essence;
using namespace Engine;
using namespace Testing;

namespace {

using A = Probe<'a'>;
using B = Probe<'b'>;
using C = Probe<'c'>;
using D = Probe<'d'>;

class Controllers : public FrameworkTest {
protected:
    // Makes a controller outside any context. It can be placed in a tree and driven by hand, but
    // it can't create children of its own.
    template <class T>
    std::shared_ptr<T> Make()
    {
        return std::make_shared<T>(journal);
    }
};

struct RoadData {
    int steps = 0;
};

class RoadController : public DataController<RoadData> {
public:
    // Data still has its default here, because the value passed to CreateController arrives
    // between construction and initialization. Passing 7 therefore notes 0 here and 7 in
    // OnInitialized.
    explicit RoadController(Journal& journal) : _journal(journal)
    {
        _journal.Note(fmt::format("constructed with {}", Data.steps));
    }

private:
    void OnInitialized() override { _journal.Note(fmt::format("initialized with {}", Data.steps)); }
    Journal& _journal;
};

TEST_F(Controllers, IdsCountFromOneThroughTheRun)
{
    const auto first = Make<A>();
    const auto second = Make<B>();
    MakeContext(nullptr);
    const auto third = Make<A>();
    EXPECT_EQ(first->GetHashCode(), 1);
    EXPECT_EQ(second->GetHashCode(), 2);
    EXPECT_EQ(third->GetHashCode(), 4) << "the context's root took 3";

    // A restart sets the counter back, so an id is unique only within one run.
    Restart();
    EXPECT_EQ(Make<A>()->GetHashCode(), 1);
}

TEST_F(Controllers, InitializeRunsParentFirstAfterEveryConstructor)
{
    const auto a = Make<A>();
    const auto b = Make<B>();
    const auto c = Make<C>();
    a->AddChild(b);
    b->AddChild(c);
    a->AddChild(Make<D>());
    a->Initialize();
    a->Initialize();
    // Depth first: c, below b, comes before b's sibling d. A controller is also enabled before its
    // children are initialized, and the second Initialize adds nothing.
    EXPECT_EQ(journal.Take(), (Texts{"a initialized", "a enabled", "b initialized", "b enabled",
                                     "c initialized", "c enabled", "d initialized", "d enabled"}));
}

TEST_F(Controllers, EnableHooksRunOnlyOnARealChange)
{
    const auto a = Make<A>();
    // A new controller is active already, so this changes nothing and leaves no line.
    a->SetActive(true);
    a->SetActive(false);
    a->SetActive(false);
    // Initialized while inactive, so the enable hook waits for the SetActive(true) that follows.
    a->Initialize();
    a->SetActive(true);
    a->SetActive(true);
    EXPECT_EQ(journal.Take(), (Texts{"a disabled", "a initialized", "a enabled"}));
}

TEST_F(Controllers, AnInactiveControllerStopsEveryWalkButQuitAtItself)
{
    const auto a = Make<A>();
    const auto b = Make<B>();
    a->AddChild(b);
    b->AddChild(Make<C>());
    a->AddChild(Make<D>());
    // Only b is switched off, yet c below it gets no frames either, as a walk doesn't go past b.
    // Quit passes through to both.
    b->SetActive(false);
    journal.Take();

    a->Tick(0.5f);
    a->LateTick(0.25f);
    a->PhysicsTick();
    a->ApplicationQuit();
    EXPECT_EQ(journal.Take(), (Texts{"a update 0.5", "d update 0.5", "a late 0.25", "d late 0.25",
                                     "a physics", "d physics", "a quit", "b quit", "c quit", "d quit"}));
}

TEST_F(Controllers, AddControllerInitializesAtOnceOnlyBelowAnInitializedParent)
{
    const auto a = Make<A>();
    a->AddController(Make<B>());
    EXPECT_EQ(journal.Take(), Texts());
    a->Initialize();
    journal.Take();
    a->AddController(Make<C>());
    EXPECT_EQ(journal.Take(), (Texts{"c initialized", "c enabled"}));

    // One that a parent attaches from its own OnInitialized waits for the parent's walk.
    const auto d = Make<D>();
    const auto late = Make<C>();
    d->onInitialized = [&] { d->AddController(late); };
    d->Initialize();
    // Had c been initialized inside the hook, its lines would stand before "d enabled".
    EXPECT_EQ(journal.Take(), (Texts{"d initialized", "d enabled", "c initialized", "c enabled"}));
}

TEST_F(Controllers, MovingAChildTakesItFromItsOldParent)
{
    const auto a = Make<A>();
    const auto b = Make<B>();
    const auto c = Make<C>();
    a->AddChild(c);
    b->AddChild(c);
    // Adding it again under the same parent must not list it twice.
    b->AddChild(c);
    EXPECT_TRUE(a->Children().empty());
    EXPECT_EQ(b->Children().size(), 1u);
    EXPECT_EQ(c->parent(), b.get());

    b->AddChild(Make<D>(), 0);
    EXPECT_EQ(b->Children().front()->parent(), b.get());
    EXPECT_EQ(b->Children().back(), c);
    // The place is checked before anything moves, so a is still without a parent at the end.
    EXPECT_EQ(ErrorOf([&] { b->AddChild(a, 5); }), "There is no place 5 among the children of Probe.");
    // Here b is the parent of c, so this would close a ring in which a walk down the tree never
    // ends.
    EXPECT_EQ(ErrorOf([&] { c->AddChild(b); }), "Can't add Probe below itself.");
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(Controllers, DisposeRunsOnceParentFirstAndEmptiesTheTree)
{
    const auto a = Make<A>();
    const auto b = Make<B>();
    const auto c = Make<C>();
    a->AddChild(b);
    b->AddChild(c);
    b->AddChild(Make<D>());
    // Disposing b takes the tree below it apart and also removes b from a.
    b->Dispose();
    b->Dispose();
    EXPECT_EQ(journal.Take(), (Texts{"b disposed", "c disposed", "d disposed"}));
    EXPECT_TRUE(a->Children().empty());
    EXPECT_TRUE(b->Children().empty());
    EXPECT_EQ(b->parent(), nullptr);
    // The pointers held in this test keep the objects alive, so their state can be read after
    // disposal.
    EXPECT_EQ(c->parent(), nullptr);
    EXPECT_TRUE(c->IsDisposed());
}

TEST_F(Controllers, DisposingItselfInAnUpdateCostsTheNextSiblingThatFrame)
{
    const auto root = Make<A>();
    const auto b = Make<B>();
    root->AddChild(b);
    root->AddChild(Make<C>());
    // Takes b out of the list that the root is walking. C slides into b's place, the walk moves on
    // to the next place, and c is passed over until the second tick.
    b->onUpdate = [&] { b->Dispose(); };
    root->Tick(1);
    root->Tick(2);
    EXPECT_EQ(journal.Take(), (Texts{"a update 1", "b update 1", "b disposed", "a update 2", "c update 2"}));
}

TEST_F(Controllers, ContextsCreateBoundControllers)
{
    TestContext& context = StartContext([](TestContext& context) {
        // NonLazy keeps the context from creating these controllers at the start, so the root
        // begins with no children.
        context.BindController<A>().NonLazy();
        context.BindController<B>().NonLazy();
        context.BindController<RoadController>().NonLazy();
        context.Bind<RoadData>();
    });
    journal.Take();
    Controller& root = context.Root();
    root.CreateController<A>();
    root.CreateControllerAt<B>(0);
    EXPECT_EQ(journal.Take(), (Texts{"a initialized", "a enabled", "b initialized", "b enabled"}));
    ASSERT_EQ(root.Children().size(), 2u);
    EXPECT_EQ(root.Children().front()->GetHashCode(), context.Find<B>().GetHashCode());

    root.CreateController<RoadController>(RoadData{7});
    EXPECT_EQ(journal.Take(), (Texts{"constructed with 0", "initialized with 7"}));

    struct Case {
        std::function<void()> misuse;
        std::string error;
    };
    const auto detached = Make<C>();
    // A was created above and is still held, so the last case meets the lock. The template and the
    // typeid form word a missing binding differently, and the latter prints 'c' as its character
    // code, 99.
    for (const auto& [misuse, error] :
         {Case{[&] { root.CreateController<C>(); }, "There is no bindigns for Probe."},
          {[&] { root.CreateController(typeid(RoadData)); }, "Type RoadData is not Controller."},
          {[&] { root.CreateController(typeid(C)); }, "No bindings for Testing.Probe<(char)99>"},
          {[&] { detached->CreateController<A>(); },
           "Can't create child controllers for Probe before initialization."},
          {[&] { root.AddChild(detached); }, "Can't add controller with different context."},
          {[&] { root.CreateController<A>(); }, "Service type Testing.Probe<(char)97> is locked."}})
        EXPECT_EQ(ErrorOf(misuse), error);
    // The two probes and the road controller; no failed call has attached anything.
    EXPECT_EQ(root.Children().size(), 3u);
}

TEST_F(Controllers, DisposingReleasesTheUniqueHoldExceptForTheRoot)
{
    TestContext& context = StartContext([](TestContext& context) { context.BindController<A>().NonLazy(); });
    A& a = context.Root().CreateController<A>();
    a.Dispose();
    EXPECT_EQ(&context.Root().CreateController<A>(), &a) << "the same cached object, held again";

    // Disposes A along with the root but leaves its hold in place, unlike A's own Dispose above.
    context.Root().Dispose();
    EXPECT_EQ(ErrorOf([&] { context.Container().GetInstance<A>(); }),
              "Service type Testing.Probe<(char)97> is locked.");
}

TEST_F(Controllers, LogLinesCarryTheClassName)
{
    struct Logger : Controller {
        void Write()
        {
            LogInfo("ready");
            LogWarning("Popup with type \"{}\" is not registered", "SkinShop");
            LogError("broken");
        }
    };
    // Logs without a context and without being initialized; the class name alone makes the prefix.
    std::make_shared<Logger>()->Write();
    EXPECT_EQ(TakeInfos(), Texts{"[Logger] ready"});
    EXPECT_EQ(TakeWarnings(),
              Texts{"<color=yellow>[Logger] Popup with type \"SkinShop\" is not registered</color>"});
    EXPECT_EQ(TakeErrors(), Texts{"<color=red>[Logger] broken</color>"});
}

} // namespace
