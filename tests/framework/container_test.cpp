/*
 * Exercises DIContainer with small types whose constructors write to the journal, so a test can
 * read back what was built, how often and in what order. The fixture binds the journal first,
 * since Model, Service and User take it as a parameter. A test then adds its bindings, calls
 * Initialize, which locks the container against new ones, and asks for instances. Failing calls
 * are checked by the text that ErrorOf returns.
 */
#include "framework/dependency/di_container.h"
#include "framework_test.h"

using namespace Corvix::Dependency;
using namespace Corvix::Essence;
using namespace Engine;
using namespace Testing;

namespace ContainerDemo {

/// Notes when each is made, so the order of construction shows.
struct Model {
    explicit Model(Journal& journal) : journal(journal) { journal.Note("model"); }
    Journal& journal;
};

struct Service {
    explicit Service(Journal& journal) { journal.Note("service"); }
};

struct User {
    User(Journal& journal, const Service& service, Model& model) : service(service), model(model)
    {
        journal.Note("user");
    }
    const Service& service;
    Model& model;
};

/// Two bases, so that a pointer taken through the wrong one would be off.
struct Named {
    virtual ~Named() = default;
    std::string name = "named";
};
struct IShape {
    virtual ~IShape() = default;
    virtual int Corners() const = 0;
};
struct Square : Named, IShape {
    int Corners() const override { return 4; }
};

// Each needs the other in its constructor, so neither can be built first. Asking for one has to
// end in an error, not in endless recursion.
struct Pong;
struct Ping {
    explicit Ping(Pong&) {}
};
struct Pong {
    explicit Pong(Ping&) {}
};
struct Broken {
    explicit Broken(User&) {}
};

} // namespace ContainerDemo

namespace {

using namespace ContainerDemo;

class Container : public FrameworkTest {
protected:
    Container() { container.BindInstance(journal); }

    DIContainer container;
};

TEST_F(Container, TypeBindingsAreLazyAndSingleUnlessToldOtherwise)
{
    container.Bind<Model>();
    container.Bind<Service>().AsMultiply();
    // The one non-lazy binding: Initialize builds a User and, through its parameters, a Service
    // and the Model.
    container.Bind<User>().AsMultiply().NonLazy();
    container.Initialize();
    EXPECT_EQ(journal.Take(), (Texts{"service", "model", "user"})) << "parameters are resolved in order";

    EXPECT_EQ(container.GetInstance<Model>(), container.GetInstance<Model>());
    // Both results are still alive while they are compared, so a reused address can't make two
    // objects look like one.
    EXPECT_NE(container.GetInstance<Service>(), container.GetInstance<Service>());
    const auto user = container.GetInstance<User>();
    EXPECT_EQ(&user->model, container.GetInstance<Model>().get());
    // The first two notes come from the comparison above, the other two from the new User and its
    // own Service. Model adds none, as it was cached during Initialize.
    EXPECT_EQ(journal.Take(), (Texts{"service", "service", "service", "user"}));
}

TEST_F(Container, AUniqueBindingHasOneHolderAtATime)
{
    container.Bind<Model>().ForUniqueHolder();
    container.Bind<Service>().AsMultiply().ForUniqueHolder();
    container.Initialize();
    const auto first = container.GetInstance<Model>();
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Model>(); }),
              "Service type ContainerDemo.Model is locked.");
    // Releasing ends the hold but keeps the cached object, so the next request gets the same
    // Model.
    container.ReleaseInstance(*first);
    EXPECT_EQ(container.GetInstance<Model>(), first);
    container.GetInstance<Service>();
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Service>(); }), "") << "many instances are never unique";
}

TEST_F(Container, AHoldTakenForAFailedConstructionStays)
{
    // The hold is taken before the parameters are resolved, and the failure doesn't give it back.
    // So the first request reports the missing User, while the second gets no further than the
    // lock.
    container.Bind<Broken>().ForUniqueHolder();
    container.Initialize();
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Broken>(); }), "No bindings for ContainerDemo.User");
    EXPECT_EQ(ErrorOf([&] { container.GetInstance<Broken>(); }),
              "Service type ContainerDemo.Broken is locked.");
}

TEST_F(Container, InstancesAreKeyedByTheirRunTimeClassUnlessTheServiceIsNamed)
{
    Square square;
    Square other;
    IShape& shape = square;
    container.BindInstance(shape);
    container.BindInstance<IShape, Square>(other);
    container.Initialize();
    // The instance went in through an IShape reference, whose address lies past the Named part.
    // Getting &square back shows that the pointer was turned into one to the whole object.
    EXPECT_EQ(container.GetInstance<Square>().get(), &square);
    EXPECT_EQ(container.GetInstance<Square>()->name, "named");
    EXPECT_EQ(container.GetInstance<IShape>().get(), static_cast<IShape*>(&other));
    EXPECT_EQ(container.GetInstance<IShape>()->Corners(), 4);
}

TEST_F(Container, MisuseFailsWithItsOwnTextAndChangesNothing)
{
    struct Case {
        std::function<void()> misuse;
        std::string error;
    };
    container.Bind<Model>();
    container.Bind<Ping>();
    container.Bind<Pong>();
    container.BindUntypedInstance(std::make_shared<Service>(journal));
    const size_t count = container.Bindings().size();
    // The Initialize case must stay last: it locks the container, and the cases that bind need it
    // open.
    for (const auto& [misuse, error] :
         {Case{[&] { container.Bind<Model>(); }, "Service with type ContainerDemo.Model is already binded."},
          {[&] { container.BindUntypedInstance(std::make_shared<Service>(journal)); },
           "Service with type ContainerDemo.Service is already binded."},
          {[&] { container.Bind<User>().ForUniqueHolder().CrossContext(); },
           "Unique binding can't be cross-context."},
          {[&] { container.Bind<Square>().CrossContext().ForUniqueHolder(); },
           "Cross-context binding can't be unique."},
          {[&] { container.GetInstance<Named>(); }, "No bindings for ContainerDemo.Named"},
          {[&] { container.GetInstance<Ping>(); }, "Service with type ContainerDemo.Ping depends on itself."},
          {[&] { container.Initialize(), container.Bind<Named>(); },
           "DIContainer is locked, you can't add new bindings."}})
        EXPECT_EQ(ErrorOf(misuse), error);
    // Bind has already registered the type when the setting chained to it throws, so these two
    // bindings stay.
    EXPECT_EQ(container.Bindings().size(), count + 2) << "User and Square";
    // Both notes come from the Service objects made in this test, for the accepted and the refused
    // instance. Model stays lazy even through Initialize.
    EXPECT_EQ(journal.Take(), (Texts{"service", "service"}));
}

TEST_F(Container, ABinderUsedAfterLockingOnlyWarns)
{
    DIBinder binder = container.Bind<Model>();
    container.Initialize();
    binder.AsMultiply().NonLazy();
    EXPECT_EQ(TakeWarnings(),
              Texts(2, "You can't change any settings in BindInfo when DIContainer is locked."));
    EXPECT_TRUE(container.GetBindInfo(typeid(Model)).IsSingleton());
}

TEST_F(Container, CrossContextBindingsReachEveryLiveContext)
{
    MvcContainer first;
    MvcContainer second;
    MvcContainer third;
    first.BindInstance(journal);
    first.Bind<Model>().CrossContext();
    first.Initialize();
    EXPECT_TRUE(second.HasBinding<Model>());
    EXPECT_EQ(second.GetInstance<Model>(), first.GetInstance<Model>());

    third.Bind<Model>().CrossContext();
    // The clash comes out at Initialize, not at Bind, because only then is the type entered among
    // the shared ones.
    EXPECT_EQ(ErrorOf([&] { third.Initialize(); }), "Type Model already added to cross-context.");
    first.Dispose();
    EXPECT_FALSE(second.HasBinding<Model>());
}

TEST_F(Container, NonLazyControllersAreLeftToTheirParents)
{
    MvcContainer mvc;
    mvc.BindInstance(journal);
    mvc.Bind<Probe<'a'>>().NonLazy();
    mvc.Bind<Model>().NonLazy();
    mvc.Initialize();
    // Model is built by Initialize itself; the controller leaves no line, although it is NonLazy
    // too and was bound first.
    EXPECT_EQ(journal.Take(), Texts{"model"});
}

} // namespace
