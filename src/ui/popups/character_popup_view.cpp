/*
 * Fills in and fades the character offer, and passes its button presses on as signals. Show sets
 * texts and picture, resets the parts that an earlier offer may have changed, then starts the fade
 * and, for a video offer, the wait for the close button. Hide switches the view off at once, with
 * no fade.
 */
#include "ui/popups/character_popup_view.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"
#include "framework/animation/tweener.h"
#include "sdk/core_manager.h"

#include <charconv>

namespace Game::Views::Canvas {

using namespace Corvix::Animation;

void CharacterPopupView::Created()
{
    _rewardButton.Clicked.AddListener(this, [this] { RewardPressed.Invoke(); });
    _byteCloseButton.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
    _closeButton.Clicked.AddListener(this, [this] { ClosePressed.Invoke(); });
}

bool CharacterPopupView::IsShown() const
{
    return GetEntity().IsActiveSelf();
}

// Falls back to the id itself, both without a text source and when the source has no such text.
std::string CharacterPopupView::Localized(const std::string& id) const
{
    return _texts ? _texts->GetLocalizedText(id).value_or(id) : id;
}

void CharacterPopupView::Show(const std::string& name, const std::string& desc, const std::string& videoName,
                              bool isNeedVideo)
{
    _txtName.SetText(Localized(name));
    _txtDesc.SetText(Localized(desc));
    int picture = 0;
    const auto [end, error] = std::from_chars(videoName.data(), videoName.data() + videoName.size(), picture);
    // The name must be a whole number counted from 1: "3" picks index 2, while "3a", "0" and an
    // empty name fail. A failure is logged and the old picture stays, but the offer still opens.
    if (error == std::errc() && end == videoName.data() + videoName.size() && picture >= 1 &&
        static_cast<size_t>(picture) <= _spSkins.size())
        _imgSkin.SetSprite(_spSkins[static_cast<size_t>(picture - 1)]);
    else
        Engine::Log::Error(
            "RedeemPopupSettings: SpecialSkinInfo \"{}\" has VideoName \"{}\", which is not the "
            "number of one of its {} pictures",
            name, videoName, _spSkins.size());

    GetEntity().SetActive(true);
    _byteCloseButton.GetEntity().SetActive(false);
    _closeButton.GetEntity().SetActive(false);
    _imgVideo.SetActive(true);
    _objTips.SetActive(true);
    if (isNeedVideo) {
        Mivo::CoreManager* core = Mivo::CoreManager::Instance();
        // The video mark shows unless the switch is exactly "0"; without a core manager it shows
        // too.
        _imgVideo.SetActive(!core || core->GetCustomSwitch("vlogo") != "0");
        StartRoutine(ShowCloseButtonLater());
    } else {
        // A free character can only be taken.
        _imgVideo.SetActive(false);
        _objTips.SetActive(false);
    }
    _canvasGroup.alpha = 0;
    _canvasGroup.interactable = false;
    // Runs beside ShowCloseButtonLater, so the close button's delay counts from Show and not from
    // the end of the fade.
    StartRoutine(FadeIn());
}

Engine::Routine CharacterPopupView::FadeIn()
{
    co_await Tweener::TweenAlphaToOne(_canvasGroup, _showTime);
    // Controls under the group answer only once the fade is over.
    _canvasGroup.interactable = true;
}

Engine::Routine CharacterPopupView::ShowCloseButtonLater()
{
    co_await Engine::WaitSeconds(CloseButtonDelay);
    _closeButton.GetEntity().SetActive(true);
}

void CharacterPopupView::Hide()
{
    _canvasGroup.interactable = false;
    GetEntity().SetActive(false);
}

} // namespace Game::Views::Canvas
