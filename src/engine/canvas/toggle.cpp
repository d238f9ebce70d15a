/*
 * Keeps state, graphic and listeners in step: a click goes through SetChecked, which applies the
 * group's rule, updates the graphic and then tells the listeners, those of toggles turned off
 * before its own.
 */
#include "engine/canvas/toggle.h"

#include "engine/scene/entity.h"

#include <utility>

namespace Engine::Ui {

void Toggle::SetChecked(bool isOn)
{
    if (_group && !isOn && _isOn)
        return; // the one that is on stays on
    // The new state is stored before listeners run, so one that sets the same value again returns
    // here.
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    Show();
    if (_group && isOn)
        for (const Weak<Toggle>& other : _group->_toggles)
            if (other && other.Get() != this && other->_isOn) {
                other->SetCheckedWithoutNotify(false);
                other->ValueChanged.Invoke(false);
            }
    ValueChanged.Invoke(isOn);
}

void Toggle::SetCheckedWithoutNotify(bool isOn)
{
    _isOn = isOn;
    Show();
}

void Toggle::SetGroup(ToggleGroup* group)
{
    _group = Weak(group);
    if (group)
        group->_toggles.emplace_back(this);
}

void Toggle::PointerClick(const PointerEvent&)
{
    if (IsInteractable())
        SetChecked(!_isOn);
}

void Toggle::Show()
{
    if (graphic)
        graphic->GetEntity().SetActive(_isOn);
}

} // namespace Engine::Ui
