/*
 * Reads and writes the text of a label on the same entity. Both directions go through Label, and
 * without a label reading gives nothing and writing does nothing.
 */
#include "game/components/localized_text_view.h"

#include "engine/canvas/utf8.h"
#include "engine/scene/entity.h"

namespace Game::Components {

LocalizedTextView::LocalizedTextView(Engine::Entity& entity, std::string id, bool toUpperCase)
    : Component(entity), _id(std::move(id)), _toUpperCase(toUpperCase)
{}

Engine::Ui::Text* LocalizedTextView::Label()
{
    // The flag is set on the first call even if no label is found, so the search is not repeated
    // and a label added later is not noticed.
    if (!std::exchange(_isInitialized, true))
        _text = GetEntity().Get<Engine::Ui::Text>();
    return _text;
}

std::optional<std::string> LocalizedTextView::Text()
{
    if (Engine::Ui::Text* label = Label())
        return label->GetText();
    return std::nullopt;
}

void LocalizedTextView::SetText(const std::string& text)
{
    if (Engine::Ui::Text* label = Label())
        label->SetText(_toUpperCase ? Engine::Utf8::ToUpper(text) : text);
}

} // namespace Game::Components
