#pragma once

#include "engine/canvas/text.h"
#include "engine/scene/entity.h"

/// The keys held for the chest room, on the HUD beside a key icon.
namespace Game::Features::ChestRoom::Views {

class IChestRoomKeysCounterView {
public:
    virtual ~IChestRoomKeysCounterView() = default;
    virtual void SetKeysAmount(int amount) = 0;
    /// Off while the chest room shows its own key bar.
    virtual void SetVisible(bool isVisible) = 0;
};

struct ChestRoomKeysCounterViewParts {
    Engine::Ui::Text& _amountText;
};

/// Shows the number as plain text.
class ChestRoomKeysCounterView : public Engine::WithParts<ChestRoomKeysCounterViewParts>,
                                 public IChestRoomKeysCounterView {
public:
    using WithParts::WithParts;

    void SetKeysAmount(int amount) override { _amountText.SetText(std::to_string(amount)); }
    void SetVisible(bool isVisible) override { GetEntity().SetActive(isVisible); }
};

} // namespace Game::Features::ChestRoom::Views
