#pragma once

#include "engine/canvas/button.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/components/buttons/cta_button.h"

namespace Game::Views::Canvas {

struct GdprPopupViewParts {
    Engine::Ui::Button& _checkBoxButton;
    Engine::Ui::Button& _policyButton;
    Components::Buttons::CtaButton& _playButton;
    Engine::Entity& _checkBoxChecked;
    Engine::Entity& _checkBoxUnchecked;
};

/// The consent question before the first game: a check box to accept the privacy policy, a link to
/// the policy, and the play button, which answers only while the box is ticked. It shows and hides at
/// once. The box starts unticked.
class GdprPopupView : public Engine::WithParts<GdprPopupViewParts> {
public:
    using WithParts::WithParts;

    /// With the box's new state.
    Engine::Signal<bool> CheckBoxClicked;
    Engine::Signal<> PolicyClicked;
    Engine::Signal<> PlayClicked;

    bool IsShown() const;
    bool IsCheckBoxToggled() const { return _isCheckBoxToggled; }
    void Show();
    void Hide();
    void SetPlayEnabled(bool value);

protected:
    void Created() override;

private:
    void ToggleCheckBox();

    bool _isCheckBoxToggled = false;
};

} // namespace Game::Views::Canvas
