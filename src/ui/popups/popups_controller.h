#pragma once

#include "framework/essence/controller.h"
#include "game/data/popups_manager.h"
#include "ui/popups/base_popup_controller.h"

#include <map>
#include <stdexcept>

namespace Game::Controllers::Popups {

/// The popup manager: it creates its popups as its own children, one to a type, in the order they
/// register (the order in which they hear events), and shows them on request. The children belong to
/// the controller tree; the map only finds them. Asking for a type that has no popup logs a warning and
/// shows nothing.
///
///     popups.ShowPopup(PopupType::Revive, std::make_shared<RevivePopupData>(FailType::Wall));
///     co_await popups.ShowPopupRoutine(PopupType::Win);
class PopupsController : public Corvix::Essence::Controller, public Services::IPopupsManager {
public:
    PopupsController() = default;

    void ShowPopup(Constants::PopupType type,
                   std::shared_ptr<const DataTypes::BasePopupData> popupData = nullptr) override;
    /// The close is asked for before the request, so a popup that declines at once reports false.
    Services::PopupCloseTask
    ShowPopupAsync(Constants::PopupType type,
                   std::shared_ptr<const DataTypes::BasePopupData> popupData = nullptr) override;
    Engine::Routine
    ShowPopupRoutine(Constants::PopupType type,
                     std::shared_ptr<const DataTypes::BasePopupData> popupData = nullptr) override;

    /// Creates a T from the container as the last child. A type registered twice is a programming error.
    template <class T>
    void RegisterPopup(Constants::PopupType type)
    {
        static_assert(std::is_base_of_v<IBasePopupController, T>);
        if (_popupsByType.contains(type))
            throw std::invalid_argument("A popup with type \"" + TypeName(type) +
                                        "\" is already registered.");
        _popupsByType.emplace(type, &dynamic_cast<T&>(CreateController(typeid(T))));
    }

protected:
    void OnInitialized() override;

private:
    static std::string TypeName(Constants::PopupType type);
    /// Null, after the warning, for a type that has no popup.
    IBasePopupController* Find(Constants::PopupType type) const;
    IBasePopupController* ShowPopupInternal(Constants::PopupType type,
                                            std::shared_ptr<const DataTypes::BasePopupData> popupData);
    static Engine::Routine ShowAndWait(Engine::Weak<PopupsController> self, Constants::PopupType type,
                                       std::shared_ptr<const DataTypes::BasePopupData> popupData);

    std::map<Constants::PopupType, IBasePopupController*> _popupsByType;
};

} // namespace Game::Controllers::Popups
