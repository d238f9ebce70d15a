#pragma once

#include "framework/essence/controller.h"
#include "game/components/localized_text_view.h"
#include "game/data/localization_settings.h"

#include <vector>

namespace Game::Features::Infra::Controllers {

/// Prepares the texts and chooses the language once for the game scene: Chinese in the Chinese
/// edition, the system's language in the other. When the tree is built, it fills every localized label
/// of the scene; a label whose id has no text keeps its own and leaves its canvas, with its parent.
/// Labels made later, and controllers, ask the settings record themselves.
class LocalizationController : public Corvix::Essence::Controller {
public:
    LocalizationController(std::vector<Components::LocalizedTextView*>& textViews,
                           Configs::LocalizationSettings& settings);

    /// The language that the game speaks: Chinese in the Chinese edition, otherwise the system's.
    static Engine::SystemLanguage GameLanguage();

protected:
    void OnInitialized() override;

private:
    std::vector<Components::LocalizedTextView*>& _textViews;
    Configs::LocalizationSettings& _settings;
};

} // namespace Game::Features::Infra::Controllers
