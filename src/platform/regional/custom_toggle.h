#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/toggle.h"

#include <memory>

struct CustomToggleParts {
    /// The label's picture and the background's: each shows its selected or unselected sprite.
    Engine::Ui::Image* lable = nullptr;
    Engine::Ui::Image* selectBg = nullptr;
    std::shared_ptr<Engine::Ui::Sprite> selectSprite;
    std::shared_ptr<Engine::Ui::Sprite> unselectSprite;
    std::shared_ptr<Engine::Ui::Sprite> selectSpriteBg;
    std::shared_ptr<Engine::Ui::Sprite> unselectSpriteBg;
};

/// A toggle drawn by swapping two pairs of sprites: from its start, each change of its value shows the
/// selected pair when it turns on and the unselected pair when it turns off, on whichever of the two
/// images the scene gave it.
class CustomToggle : public Engine::WithParts<CustomToggleParts, Engine::Ui::Toggle> {
public:
    using WithParts::WithParts;

protected:
    void Started() override;

private:
    void OnValueChanged(bool isOn);
};
