#pragma once

#include "engine/scene/entity.h"
#include "framework/essence/controller.h"
#include "game/data/level_events.h"
#include "game/data/popups_manager.h"
#include "ui/popups/base_popup_view.h"

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Game::Controllers::Popups {

/// What the popup manager holds of each of its popups.
class IBasePopupController {
public:
    virtual ~IBasePopupController() = default;

    virtual void RequestShowing(std::shared_ptr<const DataTypes::BasePopupData> popupData) = 0;
    /// Completes when the popup next closes. While one is pending, every call gets that one.
    virtual Services::PopupCloseTask WaitForCloseTask() = 0;
    virtual bool IsShowed() const = 0;
};

/// The base of the popup manager's popups, whose payload is a T. A request marks the popup shown and
/// calls OnShowPopup, which starts the popup's own showing; it stays shown, whatever its animations do,
/// until its view raises PopupHidden (closed with true) or it calls Cancel (closed with false). On
/// LevelEvents.Restart it stops its routines and hides a view that is active. A popup stops its own
/// routines when it hides by its own hand.
///
///     class SettingsPopupController : public BasePopupController<> {
///     public:
///         SettingsPopupController(SettingsPopupView& view, SettingsPopupSettings& settings)
///             : BasePopupController(view), _settings(settings) {}
///
///     private:
///         void OnShowPopup() override { DelayedCall(_settings.ShowDelay, [this] { _view.Show(); }); }
///
///         SettingsPopupSettings& _settings;
///     };
template <class T = DataTypes::BasePopupData>
class BasePopupController : public Corvix::Essence::Controller, public IBasePopupController {
    static_assert(std::is_base_of_v<DataTypes::BasePopupData, T>);

public:
    explicit BasePopupController(Views::Popups::BasePopupView& view) : _view(view)
    {
        view.PopupHidden.AddListener(this, &BasePopupController::OnPopupHidden);
        AddListener(Constants::LevelEvents::Restart, &BasePopupController::OnLevelRestart);
    }

    /// A payload of another type than T is a programming error: std::bad_cast, and nothing is shown.
    void RequestShowing(std::shared_ptr<const DataTypes::BasePopupData> popupData) override
    {
        std::shared_ptr<const T> data = std::dynamic_pointer_cast<const T>(popupData);
        if (popupData && !data)
            throw std::bad_cast();
        _isShowed = true;
        PopupData = std::move(data);
        OnShowPopup();
    }

    Services::PopupCloseTask WaitForCloseTask() override
    {
        if (!_taskCompletionSource)
            _taskCompletionSource = std::make_unique<Services::PopupCloseSource>();
        return _taskCompletionSource->Task();
    }

    bool IsShowed() const override { return _isShowed; }

protected:
    /// Starts the popup's own showing: its delays, animations and the view's Show.
    virtual void OnShowPopup() = 0;

    /// Declines to show: closes with false and leaves the view as it is.
    void Cancel() { HideInternal(false); }

    Views::Popups::BasePopupView& _view;
    /// Of the present showing; null when it was asked for without one.
    std::shared_ptr<const T> PopupData;

private:
    void OnPopupHidden() { HideInternal(true); }

    void HideInternal(bool result)
    {
        if (const std::unique_ptr<Services::PopupCloseSource> source = std::move(_taskCompletionSource))
            source->SetResult(result);
        _isShowed = false;
    }

    void OnLevelRestart()
    {
        StopAllRoutines();
        if (_view.GetEntity().IsActiveSelf())
            _view.Hide();
    }

    bool _isShowed = false;
    std::unique_ptr<Services::PopupCloseSource> _taskCompletionSource;
};

} // namespace Game::Controllers::Popups
