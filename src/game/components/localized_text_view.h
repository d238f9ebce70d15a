#pragma once

#include "engine/canvas/text.h"

#include <optional>

namespace Game::Components {

/// A label whose text comes from the localization table under `_id`; the localization applier walks
/// these views and sets their texts. The label is the Text on the same entity, found on first use.
class LocalizedTextView : public Engine::Component {
public:
    LocalizedTextView(Engine::Entity& entity, std::string id, bool toUpperCase = false);

    const std::string& Id() const { return _id; }
    /// The label's present text; nothing without a label.
    std::optional<std::string> Text();
    /// In capitals when the view asks for them.
    void SetText(const std::string& text);

private:
    Engine::Ui::Text* Label();

    std::string _id;
    bool _toUpperCase;
    Engine::Ui::Text* _text = nullptr;
    bool _isInitialized = false;
};

} // namespace Game::Components
