#pragma once

#include <stdexcept>

namespace Corvix {

/// A misuse of the framework, such as binding into a locked container or resolving a type that has no
/// binding. Its text names what went wrong; play does not go on from it as if nothing happened.
class FrameworkError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace Corvix
