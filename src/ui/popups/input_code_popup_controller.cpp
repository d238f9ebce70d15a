/*
 * Runs the entry of redeem codes: pressed digits build a string kept in the view, and redeeming
 * parses it, checks it against the settings and unlocks one slot of the shop model's EggsStates.
 * _isFromBtn remembers how the popup was opened, and closing and success both depend on it. A
 * refusal shows a localized message and leaves the popup open with the input as typed.
 */
#include "ui/popups/input_code_popup_controller.h"

#include "game/data/events.h"
#include "game/data/level_events.h"
#include "sdk/ad_manager.h"
#include "sdk/game_manager.h"

#include <charconv>

namespace Game::Controllers::Canvas {

using namespace Constants;
using ItemState = Features::SkinShop::DataTypes::SkinShopItemState;

InputCodePopupController::InputCodePopupController(
    Views::Canvas::InputCodePopupView& view, Models::GameModel& model,
    Features::SkinShop::SkinShopModel& shopModel, Configs::RedeemPopupSettings& settings,
    Features::Infra::Services::RewardedVideoService& adsService,
    Configs::LocalizationSettings& localizationSettings)
    : _view(view), _model(model), _shopModel(shopModel), _settings(settings), _adsService(adsService),
      _localizationSettings(localizationSettings)
{
    // This only ever switches the entity on; in gem rush mode it is left as it was. The start of a
    // level switches it off in either mode.
    const auto showButton = [this] {
        if (!_model.IsGemRushMode())
            _view.GetEntity().SetActive(true);
    };
    AddListener(LevelEvents::Loaded, showButton);
    AddListener(LevelEvents::Restart, showButton);
    AddListener(LevelEvents::Started, [this] { _view.GetEntity().SetActive(false); });
    AddListener(Events::PopupInputCode, [this] { Open(false); });
    _view.ShowPressed.AddListener(this, [this] { Open(true); });
    // Each listener captures its digit by value; a reference would outlive the loop variable.
    for (int digit = 0; digit < 10; ++digit)
        _view.NumberPressed[static_cast<size_t>(digit)].AddListener(
            this, [this, digit] { OnNumberPressed(digit); });
    _view.ReinputPressed.AddListener(this, &InputCodePopupController::OnReinputPressed);
    _view.RedeemPressed.AddListener(this, &InputCodePopupController::OnRedeemPressed);
    _view.ClosePressed.AddListener(this, &InputCodePopupController::OnClosePressed);
}

void InputCodePopupController::Open(bool isFromBtn)
{
    _isFromBtn = isFromBtn;
    const bool secondAdLogic = GameManager::SecondAdLogic();
    // The advert is asked for 1.25 s after opening, while the content below is shown without
    // waiting for it.
    if (secondAdLogic)
        DelayedCall(1.25f, [] {
            if (Mivo::ADManager* ads = Mivo::ADManager::Instance())
                ads->OpenAd("game_out");
        });
    _view.ShowContent(secondAdLogic);
    DispatchEvent(Events::HideMiniVideo);
}

void InputCodePopupController::OnNumberPressed(int digit)
{
    DispatchEvent(Events::ButtonClicked);
    const std::string& input = _view.InputNumbers();
    // Checked before appending, so a press at the limit is answered with a message and its digit
    // is dropped.
    if (input.size() >= MaxDigits) {
        ShowMessage(TooLongTextID);
        return;
    }
    // Digits are joined as text, so leading zeros stay in view: 0 and then 7 gives "07", which
    // redeeming reads as 7.
    _view.SetInputNumbers(input + std::to_string(digit));
}

void InputCodePopupController::OnReinputPressed()
{
    DispatchEvent(Events::ButtonClicked);
    _view.SetInputNumbers("");
}

void InputCodePopupController::OnRedeemPressed()
{
    const std::string& input = _view.InputNumbers();
    int code = 0;
    // from_chars stops at the first character that does not fit and reports overflow through its
    // error. Testing both results accepts only input that is a number from end to end and fits an
    // int: "12a" yields 12 but stops before the "a", so it is refused. EqualCode comes last and
    // sees only a fully parsed code.
    const auto [end, error] = std::from_chars(input.data(), input.data() + input.size(), code);
    if (input.empty() || error != std::errc{} || end != input.data() + input.size() ||
        !_settings.EqualCode(code)) {
        ShowMessage(WrongCodeTextID);
        return;
    }
    const int slot = _settings.GetCodeIndex(code);
    std::vector<ItemState>& states = _shopModel.EggsStates;
    // Only a locked slot can be redeemed. One in another state, or an index past the end of the
    // list, falls through to the used-code message.
    if (slot < static_cast<int>(states.size()) && states[static_cast<size_t>(slot)] == ItemState::Locked) {
        states[static_cast<size_t>(slot)] = ItemState::Unlocked;
        // Kept at once: the next level load reads the stored model over the shared one.
        _shopModel.SavePlayerState();
        DispatchEvent(Events::UnlockEggs, slot);
        DispatchEvent(Events::RedeemSuccPanel, _isFromBtn);
        _view.HideContent();
        return;
    }
    ShowMessage(UsedCodeTextID);
}

void InputCodePopupController::OnClosePressed()
{
    DispatchEvent(Events::ButtonClicked);
    // Opening raised HideMiniVideo in both cases; only a popup opened by its button raises
    // ShowMiniVideo here, while the other way in is told through CloseRedeemPopup.
    if (_isFromBtn)
        DispatchEvent(Events::ShowMiniVideo);
    else
        DispatchEvent(Events::CloseRedeemPopup);
    _view.HideContent();
}

void InputCodePopupController::ShowMessage(const char* id)
{
    // A text missing from the table is replaced by its id, so the message is still raised.
    DispatchEvent(Events::ShowMessage, _localizationSettings.GetLocalizedText(id).value_or(id));
}

} // namespace Game::Controllers::Canvas
