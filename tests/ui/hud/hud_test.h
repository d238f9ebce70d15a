#pragma once

#include "framework/framework_test.h"

namespace Testing {

/// Raises an event through the test context's tree, as the level's own controllers would.
template <class... Payload>
void Send(TestContext& context, const Corvix::Essence::CorvixEvent<Payload...>& key,
          const std::type_identity_t<Payload>&... value)
{
    context.Root().DispatchEvent(key, value...);
}

} // namespace Testing
