#pragma once

#include "engine/core/signal.h"

/// Views talk to their controllers through the engine's signals: ordered listeners, a repeated method of
/// one owner ignored, once-listeners dropped after their call, and a walk by index that listeners may
/// join or leave while it runs.
namespace Corvix::Signals {

template <class... Payload>
using Signal = Engine::Signal<Payload...>;

} // namespace Corvix::Signals
