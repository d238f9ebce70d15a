#pragma once

#include "engine/core/routine.h"

#include <map>
#include <string>

namespace Game::Features::Infra::Services {

/// The two remote A/B switches. Initialize fetches them through the publisher's remote variables and
/// ends when they have come, or after 3 s of unscaled time with the defaults (both off) in force.
class ABTestUtil {
public:
    static constexpr double Timeout = 3.0;

    static inline bool LimitedOffer = false;
    static inline bool NoInternetBlocker = false;
    static inline const std::map<std::string, int> DefaultValues = {{"LimitedOffer", 0},
                                                                    {"NoInternetBlocker", 0}};

    static Engine::Routine Initialize();
};

} // namespace Game::Features::Infra::Services
