#pragma once

#include "framework/essence/controller.h"

namespace Corvix::Essence {

/// The root of a context's tree. Only the context makes one.
class InternalRootController final : public Controller {};

} // namespace Corvix::Essence
