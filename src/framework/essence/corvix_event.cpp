#include "framework/essence/corvix_event.h"

namespace Corvix::Essence {
namespace {

int NextHash()
{
    // Keys are made by static initializers, in whatever order; the counter is ready before the first.
    static int last = 0;
    return ++last;
}

} // namespace

CorvixEventBase::CorvixEventBase() : _hash(NextHash()) {}

} // namespace Corvix::Essence
