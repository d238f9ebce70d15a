/*
 * Folds the switched-on groups from an entity up to its root canvas into one state, the nearest
 * first: nested alphas of 0.5 and 0.5 give 0.25, and a flag that one group turns off stays off.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/entity.h"

namespace Engine::Ui {

GroupState GroupStateOf(const Entity& entity)
{
    GroupState state;
    for (const Entity* at = &entity; at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->IsOn())
                continue;
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            // This group's own values are already folded in; the return leaves out what stands
            // higher up.
            if (group->ignoreParentGroups)
                return state;
        }
        const Canvas* canvas = at->Get<Canvas>();
        if (canvas && canvas->IsRoot())
            break;
    }
    return state;
}

} // namespace Engine::Ui
