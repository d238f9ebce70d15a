#pragma once

#include "engine/scene/component.h"

namespace Engine::Ui {

/// Fades an entity and everything below it together, and decides whether they take pointers. Alphas
/// of nested groups multiply; a group that ignores its parents starts afresh. While a group is not
/// interactable the controls below it do not answer; while it does not block raycasts, pointers pass
/// through everything below it to what lies underneath.
class CanvasGroup : public Component {
public:
    using Component::Component;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

/// What the groups from an entity up to its canvas allow, multiplied together.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

GroupState GroupStateOf(const Entity& entity);

} // namespace Engine::Ui
