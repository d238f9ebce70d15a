/*
 * Fills the scene's localized labels in two stages that share one settings record. The constructor
 * prepares that record and sets its language, and OnInitialized then looks up each label's id in
 * it, so the lookups rely on the constructor having run.
 */
#include "platform/regional/localization_controller.h"

#include "engine/core/device.h"
#include "engine/scene/entity.h"
#include "game/data/game_flags.h"
#include "sdk/core_manager.h"

namespace Game::Features::Infra::Controllers {

LocalizationController::LocalizationController(std::vector<Components::LocalizedTextView*>& textViews,
                                               Configs::LocalizationSettings& settings)
    : _textViews(textViews), _settings(settings)
{
    // Without a core the channel passed on is an empty string, and initialization still runs.
    Mivo::CoreManager* core = Mivo::CoreManager::Instance();
    _settings.Initialize(core ? core->GetChannel() : std::string());
    _settings.SetLanguage(GameLanguage());
}

Engine::SystemLanguage LocalizationController::GameLanguage()
{
    return DataTypes::GameFlags::IsChineseVersion ? Engine::SystemLanguage::Chinese
                                                  : Engine::Device::Get().language;
}

void LocalizationController::OnInitialized()
{
    for (Components::LocalizedTextView* view : _textViews) {
        const std::optional<std::string> text = _settings.GetLocalizedText(view->Id());
        // An empty text counts as missing, just like an absent one.
        if (text && !text->empty()) {
            view->SetText(*text);
            continue;
        }
        LogError("There is no localized text for id \"{}\". Default text is \"{}\"", view->Id(),
                 view->Text().value_or(""));
        // Detaching the parent takes the label along with it; a label without a parent stays where
        // it is.
        if (Engine::Entity* parent = view->GetEntity().Parent())
            parent->SetParent(nullptr);
    }
}

} // namespace Game::Features::Infra::Controllers
