/*
 * Pins down how events travel through a tree of controllers, and how signals treat listeners that
 * come and go during a call. Each Listener writes what it hears into the fixture's journal, and a
 * test compares the journal's texts with the exact order it expects. Changes in mid-delivery are
 * made through the onStarted hook, which runs inside the listener's own handler. Taking the
 * journal also empties it, so each comparison covers what was heard since the last one.
 */
#include "framework/signals/signal.h"
#include "framework_test.h"

using namespace Corvix::Essence;
using namespace Engine;
using namespace Testing;

namespace {

/// A key class of its own, as the game's tables have.
struct IntEvent : CorvixEvent<int> {};

// Keys are told apart by their hash, not by payload type: Scored and Level both carry an int yet
// are separate events. Unsent is there for its hash alone.
struct Events {
    static inline const CorvixEvent<> Started;
    static inline const CorvixEvent<int> Scored;
    static inline const CorvixEvent<int, float> Unsent;
    static inline const IntEvent Level;
};

/// Hears the events as "<name> <event>", and runs what a test hands it on them.
class Listener : public Controller {
public:
    Listener(Journal& journal, std::string name) : journal(journal), name(std::move(name))
    {
        // Registered on construction, so OnStarted comes before whatever a test adds for Started
        // later. The cases about removal and order depend on that.
        AddListener(Events::Started, &Listener::OnStarted);
        AddListener(Events::Scored, &Listener::OnScored);
    }

    void OnStarted()
    {
        // The note comes before the hook, so everything the hook sets off appears after "<name>
        // started" in the journal.
        journal.Note(name + " started");
        if (onStarted)
            onStarted();
    }
    void OnScored(int points) { journal.Note(fmt::format("{} scored {}", name, points)); }
    void OnAgain() { journal.Note(name + " again"); }

    Journal& journal;
    std::string name;
    std::function<void()> onStarted;
};

class EventsTest : public FrameworkTest {
protected:
    TestContext& context = StartContext(nullptr);

    /// Attached below the parent, or below the root.
    Listener& Add(std::string name, Controller* parent = nullptr, int index = -1)
    {
        // This shared_ptr ends with the method, so the returned reference counts on the tree to
        // keep the listener alive.
        auto listener = std::make_shared<Listener>(journal, std::move(name));
        (parent ? *parent : context.Root()).AddController(listener, index);
        return *listener;
    }

    // Needs at least one child below the root. Which child dispatches does not matter, as delivery
    // covers the whole tree from its top.
    void Start() { context.Root().Children().front()->DispatchEvent(Events::Started); }
};

TEST_F(EventsTest, KeysHaveDistinctIdentities)
{
    EXPECT_NE(Events::Started.Hash(), Events::Scored.Hash());
    EXPECT_NE(Events::Scored.Hash(), Events::Unsent.Hash());
    // A copied key keeps its hash, so it still names the same event.
    const CorvixEvent<int> copy = Events::Scored;
    EXPECT_EQ(copy.Hash(), Events::Scored.Hash());
    EXPECT_FALSE(copy.IsCrossContext());
    EXPECT_TRUE(CorvixEvent<>().CrossContext().IsCrossContext());
}

TEST_F(EventsTest, AListenerMayTakeThePayloadOrLeaveItOut)
{
    Listener& a = Add("a");
    a.AddListener(Events::Level, [&](int level) { journal.Note(fmt::format("level {}", level)); });
    a.AddListener(Events::Level, &Listener::OnAgain);
    a.DispatchEvent(Events::Level, 5);
    // Dispatching on the context reaches the same listeners as dispatching on a controller.
    context.DispatchEvent(Events::Level, 6);
    EXPECT_EQ(journal.Take(), (Texts{"level 5", "a again", "level 6", "a again"}));
    // OnAgain was never added for Scored; removing it is accepted without an error.
    EXPECT_EQ(ErrorOf([&] { a.RemoveListener(Events::Scored, &Listener::OnAgain); }), "");
}

TEST_F(EventsTest, DeliveryIsDepthFirstParentBeforeChildren)
{
    Listener& a = Add("a");
    Add("a1", &a);
    Add("b");
    // Index 0 puts it ahead of "a", although it is added last.
    Add("first", nullptr, 0);
    // A dispatch made inside a handler runs through the whole tree before the outer one goes on.
    // Both scores therefore reach everyone before "a lambda" and before a1 and b hear the start.
    a.onStarted = [&] {
        a.DispatchEvent(Events::Scored, 3);
        a.DispatchEvent(Events::Scored, 4);
    };
    a.AddListener(Events::Started, [&] { a.journal.Note("a lambda"); });
    Start();
    EXPECT_EQ(journal.Take(), (Texts{"first started", "a started", "first scored 3", "a scored 3",
                                     "a1 scored 3", "b scored 3", "first scored 4", "a scored 4",
                                     "a1 scored 4", "b scored 4", "a lambda", "a1 started", "b started"}));
}

TEST_F(EventsTest, ListenersAddedDuringADeliveryJoinItOnlyAhead)
{
    Listener& a = Add("a");
    Listener& b = Add("b");
    // When the hook runs, a has been passed and b is still being served. The listener added to b
    // is thus heard in this delivery, the one added to a only from the next.
    b.onStarted = [&] {
        b.AddListener(Events::Started, &Listener::OnAgain);
        a.AddListener(Events::Started, &Listener::OnAgain);
    };
    Start();
    EXPECT_EQ(journal.Take(), (Texts{"a started", "b started", "b again"}));
    b.onStarted = nullptr;
    Start();
    EXPECT_EQ(journal.Take(), (Texts{"a started", "a again", "b started", "b again"}));
}

TEST_F(EventsTest, ChangesToTheTreeDuringADelivery)
{
    struct Case {
        std::string name;
        std::function<void(Listener& a, Listener& b)> change;
        Texts heard;
    };
    // Each change runs in a's first listener, with a's OnAgain still to come. Deactivating or
    // disposing b silences b1 below it as well. When a disposes itself or removes the running
    // listener, "a again" is lost, but the delivery goes on to b and c.
    const Case cases[] = {
        {"a deactivates the next one",
         [](Listener&, Listener& b) { b.SetActive(false); },
         {"a started", "a again", "c started"}},
        {"a disposes itself",
         [](Listener& a, Listener&) { a.Dispose(); },
         {"a started", "b started", "b1 started", "c started"}},
        {"a disposes the next one",
         [](Listener&, Listener& b) { b.Dispose(); },
         {"a started", "a again", "c started"}},
        {"a removes its own listener",
         [](Listener& a, Listener&) { a.RemoveListener(Events::Started, &Listener::OnStarted); },
         {"a started", "b started", "b1 started", "c started"}},
    };
    for (const auto& [name, change, heard] : cases) {
        Listener& a = Add("a");
        Listener& b = Add("b");
        Add("b1", &b);
        Add("c");
        a.onStarted = [&a, &b, &change] { change(a, b); };
        a.AddListener(Events::Started, &Listener::OnAgain);
        Start();
        EXPECT_EQ(journal.Take(), heard) << name;
        // Empties the root so that the next case builds its tree afresh. The loop ends because
        // disposing a controller takes it out of its parent's children.
        while (!context.Root().Children().empty())
            context.Root().Children().front()->Dispose();
    }
}

TEST_F(EventsTest, ARemovedListenerCostsTheNextOneOnTheSameSignalThatDelivery)
{
    Listener& a = Add("a");
    a.AddListener(Events::Started, &Listener::OnAgain);
    // Removing the running listener makes this delivery pass over the one after it, OnAgain. The
    // second start shows that OnAgain was still registered.
    a.onStarted = [&] { a.RemoveListener(Events::Started, &Listener::OnStarted); };
    Start();
    EXPECT_EQ(journal.Take(), Texts{"a started"});
    Start();
    EXPECT_EQ(journal.Take(), Texts{"a again"});
}

TEST_F(EventsTest, ADuplicateListenerIsIgnored)
{
    Listener& a = Add("a");
    // The constructor has already added this pair. One note for the first start, and silence after
    // a single removal, show that it was held once.
    a.AddListener(Events::Started, &Listener::OnStarted);
    Start();
    a.RemoveListener(Events::Started, &Listener::OnStarted);
    Start();
    EXPECT_EQ(journal.Take(), Texts{"a started"});
}

TEST_F(EventsTest, ADisposedControllerHearsNothing)
{
    Listener& a = Add("a");
    Listener& b = Add("b");
    Signal<> clicked;
    clicked.AddListener(&b, &Listener::OnAgain);
    // Disposal ends both kinds of listening: to events sent through the tree and to a signal that
    // b was tied to as owner.
    b.Dispose();
    Start();
    clicked.Invoke();
    a.DispatchEvent(Events::Scored, 1);
    EXPECT_EQ(journal.Take(), (Texts{"a started", "a scored 1"}));
}

TEST_F(EventsTest, PausingDoesNotStopEvents)
{
    Add("a");
    context.SetEnabled(false);
    application->SetPaused(true);
    Start();
    EXPECT_EQ(journal.Take(), Texts{"a started"});
}

TEST_F(EventsTest, DelayedDispatchWaitsOnScaledTime)
{
    Listener& a = Add("a");
    a.DispatchEventWithDelay(0.5f, Events::Scored, 2);
    // 0.4 s falls short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s and passes
    // it.
    RunSeconds(0.4f);
    EXPECT_EQ(journal.Take(), Texts());
    RunSeconds(0.2f);
    EXPECT_EQ(journal.Take(), Texts{"a scored 2"});
}

TEST(Signals, OnceListenersAndRemovalDuringTheCall)
{
    struct Owner : Tracked {
        void Note(int value) { notes.push_back(value); }
        void Other() { notes.push_back(-1); }
        std::vector<int> notes;
    };
    Owner owner;
    Corvix::Signals::Signal<int> signal;
    // The second registration of Note is dropped as a duplicate and does not turn the
    // once-listener into a lasting one. The first call therefore gives 1 and -1, the second only
    // -1. Dropping the spent listener does not cost Other its turn.
    signal.AddOnce(&owner, &Owner::Note);
    signal.AddListener(&owner, &Owner::Note);
    signal.AddListener(&owner, &Owner::Other);
    signal.Invoke(1);
    signal.Invoke(2);
    EXPECT_EQ(owner.notes, (std::vector<int>{1, -1, -1}))
        << "the once-listener stayed once, and nothing was skipped";

    owner.notes.clear();
    // Other runs first and notes -1, then this listener removes it and notes 30. Removing a
    // listener that has already run shifts the rest, so the last one is passed over and 99 is
    // missing.
    signal.AddListener(&owner, [&](int value) {
        signal.RemoveListener(&owner, &Owner::Other);
        owner.Note(value * 10);
    });
    signal.AddListener(&owner, [&] { owner.Note(99); });
    signal.Invoke(3);
    EXPECT_EQ(owner.notes, (std::vector<int>{-1, 30}));
}

} // namespace
