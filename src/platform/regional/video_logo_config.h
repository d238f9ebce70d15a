#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

struct VideoLogoConfigParts {
    /// The video mark; none leaves the component with nothing to do.
    Engine::Entity* logo = nullptr;
    /// Shows the mark again a frame later, over whatever its button did to it in between.
    bool delay = false;
    bool useScale = false;
};

/// Shows or hides a rewarded button's video mark by the publisher's switch "vlogo": every time the
/// object becomes active the mark shows, unless the switch reads "0". Any other answer, an empty one
/// too, shows it.
class VideoLogoConfig : public Engine::WithParts<VideoLogoConfigParts> {
public:
    using WithParts::WithParts;

    static constexpr const char* SwitchKey = "vlogo";

protected:
    void Activated() override;

private:
    Engine::Routine ShowAgain(bool hidden);
};
