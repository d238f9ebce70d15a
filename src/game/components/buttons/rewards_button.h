#pragma once

#include "game/components/buttons/cta_button.h"

namespace Game::Components::Buttons {

struct RewardsButtonParts {
    Engine::Ui::Text& _rewardsText;
};

/// A watch-a-video button that also shows what it gives.
class RewardsButton : public Engine::WithParts<RewardsButtonParts, CtaButton> {
public:
    using WithParts::WithParts;

    void SetRewards(const std::string& text) { _rewardsText.SetText(text); }
};

} // namespace Game::Components::Buttons
