#pragma once

#include "framework/essence/controller.h"

namespace Corvix::Essence {

/// A controller that carries a record, set by the parent that creates it after its constructor has run;
/// OnInitialized sees it.
template <class T>
class DataController : public Controller {
public:
    void SetGenericData(T data) { Data = std::move(data); }

    T Data{};
};

} // namespace Corvix::Essence
