#include "autoplay.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"
#include "game/world/big_boss/big_boss_view.h"
#include "game/world/mobs/mob_view.h"
#include "scenes/loader/loader_scene.h"
#include "scenes/main/gameplay_context.h"

#include <algorithm>
#include <functional>
#include <iterator>

using namespace Engine;

namespace Autoplay {

namespace {

bool IsUnder(const Entity& entity, std::string_view ancestor)
{
    for (const Entity* at = &entity; at; at = at->Parent())
        if (at->Name() == ancestor)
            return true;
    return false;
}

bool IsShown(const Ui::Button& button, Vec2 screenSize)
{
    if (!button.GetEntity().IsActiveInHierarchy() || !button.IsInteractable())
        return false;
    const Vec2 centre = Ui::RectOf(button.GetEntity()).ScreenRect().Center();
    return centre.x > 0 && centre.y > 0 && centre.x < screenSize.x && centre.y < screenSize.y;
}

} // namespace

Ui::Button* Sight::FindButton(std::initializer_list<std::string_view> words) const
{
    for (const std::string_view word : words)
        for (Ui::Button* button : buttons)
            if (button->GetEntity().Name().find(word) != std::string::npos)
                return button;
    return nullptr;
}

Sight Look(Vec2 screenSize)
{
    Sight sight;
    sight.screenSize = screenSize;
    sight.isLoading = Scenes::Find(GameScenes::LoaderSceneName) != nullptr;
    // The level's live mobs, as the context lists them: walking the whole scene for them every frame
    // would cost more than the game's own frame.
    std::shared_ptr<std::vector<Game::Views::Gameplay::MobView*>> mobs;
    for (Game::GameplayContext* context : Scenes::FindAll<Game::GameplayContext>())
        if (context->IsInitialized()) {
            sight.model = context->Container().GetInstance<Game::Models::GameModel>().get();
            mobs = context->Container().GetInstance<std::vector<Game::Views::Gameplay::MobView*>>();
            if (const auto boss = context->Container().GetInstance<Game::Views::Gameplay::BigBossView>();
                boss && boss->GetEntity().IsActiveInHierarchy())
                sight.bigBossYaw = ToEuler(boss->GetEntity().Rotation()).y;
        }
    if (sight.model && mobs) {
        const Vec3 hero = sight.model->HeroPosition;
        for (Game::Views::Gameplay::MobView* mob : *mobs) {
            if (!mob->GetEntity().IsActiveInHierarchy())
                continue;
            if (mob->IsCollapseMode())
                continue;
            const Vec3 at = mob->GetEntity().Position() - hero;
            if (at.z < -1 || at.z > 30)
                continue;
            (mob->Color() == sight.model->HeroColor ? sight.friends : sight.foes)
                .push_back({at.x + hero.x, at.z});
        }
    }
    for (Ui::Button* button : Scenes::FindAll<Ui::Button>())
        if (IsShown(*button, screenSize)) {
            sight.buttons.push_back(button);
            sight.isAdvertShown |= IsUnder(button->GetEntity(), "AdvertCards");
            sight.isPopupOpen |= IsUnder(button->GetEntity(), "Popups") || sight.isAdvertShown;
        }
    // The advert cards and popups lie above the interface: their buttons come first.
    const auto isInFront = [](Ui::Button* button) {
        return IsUnder(button->GetEntity(), "Popups") || IsUnder(button->GetEntity(), "AdvertCards");
    };
    std::vector<Ui::Button*> ordered;
    std::ranges::copy_if(sight.buttons, std::back_inserter(ordered), isInFront);
    std::ranges::copy_if(sight.buttons, std::back_inserter(ordered), std::not_fn(isInFront));
    sight.buttons = std::move(ordered);
    return sight;
}

} // namespace Autoplay
