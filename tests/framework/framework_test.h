/*
 * Gives framework tests a context whose bindings come from a lambda, and probe controllers that
 * write their lifecycle hooks to one shared journal. A test starts a context through the fixture,
 * runs frames, and compares the journal's lines with the expected order. The fixture owns the
 * journal, and context and probes only refer to it, so it has to outlive them.
 */
#pragma once

#include "framework/essence/context_base.h"
#include "support/engine_test.h"

#include <functional>
#include <string>

namespace Testing {

/// What the probes below have seen, in order.
struct Journal {
    Texts lines;
    void Note(std::string line) { lines.push_back(std::move(line)); }
    // Leaves the journal empty, so the next check sees only the lines noted after this one.
    Texts Take() { return std::exchange(lines, {}); }
};

/// A controller that notes each of its hooks as "<name> <hook>", and runs what a test hands it there.
template <char Name>
class Probe : public Corvix::Essence::Controller {
public:
    // The journal arrives by reference, so the container can supply the instance that MakeContext
    // binds.
    explicit Probe(Journal& journal) : journal(journal) {}

    Journal& journal;
    std::function<void()> onUpdate;
    std::function<void()> onInitialized;

    // The name is a template argument, which makes Probe<'A'> and Probe<'B'> separate types that
    // can be bound side by side; their lines begin with "A " and "B ".
    void Note(const std::string& what) { journal.Note(std::string(1, Name) + " " + what); }

protected:
    void OnInitialized() override
    {
        // Noted before the test's function runs, so lines written by that function follow this
        // one.
        Note("initialized");
        if (onInitialized)
            onInitialized();
    }
    void OnEnabled() override { Note("enabled"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDispose() override { Note("disposed"); }
    void OnApplicationQuit() override { Note("quit"); }
    void OnUpdate(float deltaTime) override
    {
        // The float prints in its shortest form: a step of 0.5 gives "update 0.5".
        Note(fmt::format("update {}", deltaTime));
        if (onUpdate)
            onUpdate();
    }
    void OnLateUpdate(float deltaTime) override { Note(fmt::format("late {}", deltaTime)); }
    void OnFixedUpdate() override { Note("physics"); }
};

/// A context whose bindings the test declares; it creates its lazy controllers as the game's do.
class TestContext : public Corvix::Essence::ContextBase {
public:
    using Install = std::function<void(TestContext&)>;

    TestContext(Engine::Entity& entity, Install install, bool isAutoInitialize = true)
        : ContextBase(entity), _install(std::move(install))
    {
        // The flag belongs to the base class, so it can't be set in the initializer list; it is
        // set here, before the context initializes in a later frame.
        _isAutoInitialize = isAutoInitialize;
    }

    using ContextBase::Bind;
    using ContextBase::BindController;
    using ContextBase::BindEmptyList;
    using ContextBase::BindFactory;
    using ContextBase::BindFromHierarchy;
    using ContextBase::BindInstance;
    using ContextBase::BindListFromHierarchy;
    using ContextBase::BindMediator;

    Corvix::Essence::Controller& Root() const { return *RootController(); }

    std::function<void()> onStart;
    std::function<void()> onDispose;

    /// Resolves, which takes the hold of a unique binding.
    template <class T>
    T& Get()
    {
        return *Container().GetInstance<T>();
    }

    /// The first T in the tree, parent first.
    template <class T>
    T& Find() const
    {
        // Throws when nothing matches, so a test gets a reference and needs no null check.
        T* found = Find<T>(Root());
        if (!found)
            throw std::logic_error("Nothing of that type is in the tree.");
        return *found;
    }

private:
    template <class T>
    static T* Find(Corvix::Essence::Controller& controller)
    {
        // The cast also accepts types derived from T. The search goes depth first: a grandchild
        // under the first child is found before the second child.
        if (T* found = dynamic_cast<T*>(&controller))
            return found;
        for (const auto& child : controller.Children())
            if (T* found = Find<T>(*child))
                return found;
        return nullptr;
    }

    void InstallBindings() override
    {
        // A context may have no bindings of its own, as with StartContext(nullptr).
        if (_install)
            _install(*this);
    }
    // Without this call, controllers bound as lazy singletons would not be created on
    // initialization.
    void OnInitialized() override { CreateLazySingletonControllers(); }
    void OnStart() override
    {
        if (onStart)
            onStart();
    }
    void OnDispose() override
    {
        if (onDispose)
            onDispose();
    }

    Install _install;
};

class FrameworkTest : public EngineTest {
protected:
    /// Binds the journal first; the context initializes with the next frame.
    TestContext& MakeContext(TestContext::Install install, bool isAutoInitialize = true,
                             Engine::Entity* entity = nullptr)
    {
        Engine::Entity& owner = entity ? *entity : Engine::Entity::Create("Context");
        return owner.Add<TestContext>(
            [this, install = std::move(install)](TestContext& context) {
                // Bound ahead of the test's own bindings, so anything they create can already take
                // a Journal&.
                context.BindInstance(journal);
                if (install)
                    install(context);
            },
            isAutoInitialize);
    }

    /// Made and initialized.
    TestContext& StartContext(TestContext::Install install)
    {
        TestContext& context = MakeContext(std::move(install));
        // Initialization waits for a frame, so the check below would fail without this one.
        RunFrames(1);
        EXPECT_TRUE(context.IsInitialized());
        return context;
    }

    Journal journal;
};

} // namespace Testing
