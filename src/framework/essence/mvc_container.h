#pragma once

#include "framework/dependency/di_container.h"

namespace Corvix::Essence {

/// A context's container. Besides the bindings of its own it sees those that any live context has made
/// cross-context, it leaves the controllers bound non-lazy to the parents that create them, and it makes
/// mediators: controllers that serve one view each.
class MvcContainer final : public Dependency::DIContainer {
public:
    ~MvcContainer() override;

    /// After the non-lazy objects are made and the container is locked, publishes its cross-context
    /// bindings; fails for a type that another context has published.
    void Initialize() override;
    /// Withdraws the published bindings first.
    void Dispose() override;

    using DIContainer::HasBinding;
    bool HasBinding(std::type_index type) const override;
    /// Cross-context bindings first.
    Dependency::BindInfoBase& GetBindInfo(std::type_index type) override;

    /// Through the controller's constructor: a parameter of the view's type receives the view, and every
    /// other one is resolved here.
    template <class TController, class TView>
    std::shared_ptr<TController> CreateMediator(TView& view)
    {
        auto resolve = [this, &view]<class U>() -> U& {
            if constexpr (std::is_same_v<U, TView>)
                return view;
            else
                return this->template Inject<U>();
        };
        return std::shared_ptr<TController>(Dependency::Constructor::Construct<TController>(resolve));
    }

private:
    void NonLazyInitialization(Dependency::BindInfoBase& bindInfo) override;

    std::vector<std::type_index> _published;
};

} // namespace Corvix::Essence
