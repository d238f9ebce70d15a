/*
 * Shows text it is given and handles Close by itself, while Clear is only passed on as a signal,
 * because the collected text belongs to the controller.
 */
#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/scene/entity.h"

namespace Game::Views::Debug {

struct DebugConsoleViewParts {
    // Showing and hiding switch this entity and not the view's own.
    Engine::Entity& _content;
    Engine::Ui::Text& _text;
    Engine::Ui::Button& _closeButton;
    Engine::Ui::Button& _clearButton;
};

/// The on-screen console: the collected log over the game, with Close and Clear. It starts hidden.
class DebugConsoleView : public Engine::WithParts<DebugConsoleViewParts> {
public:
    using WithParts::WithParts;

    Engine::Signal<> ClearClicked;

    void Show() { _content.SetActive(true); }
    void Hide() { _content.SetActive(false); }
    bool IsShown() const { return _content.IsActiveSelf(); }
    void SetText(const std::string& text) { _text.SetText(text); }
    const std::string& Text() const { return _text.GetText(); }

protected:
    void Created() override
    {
        // Done at creation, so the console starts hidden even if its content was left active in
        // the scene.
        _content.SetActive(false);
        _closeButton.Clicked.AddListener(this, [this] { Hide(); });
        _clearButton.Clicked.AddListener(this, [this] { ClearClicked.Invoke(); });
    }
};

} // namespace Game::Views::Debug
