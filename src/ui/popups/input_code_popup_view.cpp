/*
 * Turns the keypad's button presses into signals and shows or hides its panel. Created wires the
 * buttons, ShowContent activates the panel and starts its fade, and HideContent takes it down
 * again. The entered digits are kept in the input field's text alone, which is also where
 * listeners read and change them.
 */
#include "ui/popups/input_code_popup_view.h"

#include "engine/core/tracked.h"
#include "engine/scene/entity.h"
#include "sdk/game_manager.h"
#include "ui/popups/popup_fade.h"

#include <charconv>

namespace Game::Views::Canvas {

void InputCodePopupView::Created()
{
    for (const auto& owned : _numbers.Children()) {
        Engine::Entity* child = owned.get();
        auto* button = child->Get<Engine::Ui::Button>();
        int digit = -1;
        const std::string& name = child->Name();
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), digit);
        // The whole name has to parse to a number from 0 to 9: "7" gives 7, while "12", "7a" or
        // "Label" is skipped. The range check also keeps the index within NumberPressed's ten
        // signals.
        if (!button || error != std::errc{} || end != name.data() + name.size() || digit < 0 || digit > 9)
            continue;
        if (Engine::Ui::Text* label = child->FindInChildren<Engine::Ui::Text>())
            label->SetText(name);
        button->Clicked.AddListener(this,
                                    [this, digit] { NumberPressed[static_cast<size_t>(digit)].Invoke(); });
    }
    _btnPopup.Clicked.AddListener(this, [this] { ShowPressed.Invoke(); });
    _btnRedeem.Clicked.AddListener(this, [this] { RedeemPressed.Invoke(); });
    _btnInput.Clicked.AddListener(this, [this] { ReinputPressed.Invoke(); });
    _btnClose.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
}

void InputCodePopupView::ShowContent(bool delaysCloseButton)
{
    _popupContent.SetActive(true);
    FadeInOnGameManager(*this, _canvasGroup, _showTime);
    GameManager* manager = GameManager::Instance();
    // Without a game manager nothing could bring the button back later, so it shows at once. With
    // one, the delay runs from this call and not from the fade's end: after the default 0.25 s
    // fade, about 1.25 s remain.
    _btnClose.GetEntity().SetActive(!delaysCloseButton || !manager);
    if (delaysCloseButton && manager)
        manager->DelayFunc(CloseButtonDelay, Engine::Guarded(&_btnClose.GetEntity(), [this] {
                               _btnClose.GetEntity().SetActive(true);
                           }));
}

void InputCodePopupView::HideContent()
{
    _popupContent.SetActive(false);
    _canvasGroup.interactable = false;
    SetInputNumbers("");
}

bool InputCodePopupView::IsContentShown() const
{
    return _popupContent.IsActiveInHierarchy();
}

} // namespace Game::Views::Canvas
